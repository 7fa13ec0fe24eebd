#include "app/startup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/control.h"
#include "app/loading_screen.h"
#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/record_file.h"
#include "data/texts.h"
#include "effects/background.h"
#include "effects/bushes.h"
#include "effects/captions.h"
#include "effects/particles.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/folder_copy.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/text.h"
#include "extras/branding.h"
#include "extras/editor.h"
#include "extras/launcher.h"
#include "extras/more_games.h"
#include "frame/credits.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "frame/popup.h"
#include "game/card_data.h"
#include "game/events.h"
#include "game/flight.h"
#include "game/level.h"
#include "game/level_manager.h"
#include "game/magic.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"
#include "gui/digit_font.h"
#include "screens/level_preview.h"
#include "screens/main_menu.h"
#include "screens/map.h"
#include "screens/story.h"
#include "screens/quest_continue.h"
#include "progress/album_screens.h"
#include "progress/awards.h"
#include "progress/enter_text.h"
#include "progress/level_end_screen.h"
#include "progress/newsletter.h"
#include "progress/profile_manager.h"
#include "progress/shop.h"
#include "progress/stats_screen.h"
#include "progress/tutorial.h"
#include "sound/global_snd.h"

namespace fs = std::filesystem;

namespace {

// How the team's launcher and its web pages name this game.
constexpr const char* kLauncherAppId = "tarnwick";

// How long the loading may hold a standing logo between two of its frames.
constexpr double kLoadAheadMs = 40;

// Left in the data folder when moving the old folder's files failed; the next start
// tries again.
constexpr const char* kMigrationMarker = "/.migration-pending";

// Moves what the staged copy has into the data folder, never over a file written since.
void mergeInto(const fs::path& staged, const fs::path& target) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(staged, ec)) {
    const fs::path dest = target / entry.path().filename();
    if (!fs::exists(fs::symlink_status(dest, ec))) {
      fs::rename(entry.path(), dest, ec);
    } else if (entry.is_directory(ec) && fs::is_directory(dest, ec)) {
      mergeInto(entry.path(), dest);
    }
  }
}

// Copies the old folder beside the data folder first and moves it into place only when
// the copy is complete, so a failed copy never leaves half a migration behind.
void migrate(const std::string& oldFolder, const std::string& dataFolder, bool dataExists) {
  const std::string staging = dataFolder + ".incoming";
  std::error_code ec;
  fs::remove_all(staging, ec);
  if (!copyFolderTree(oldFolder, staging)) {
    std::fprintf(stderr, "Could not copy %s; trying again at the next start\n", oldFolder.c_str());
    fs::remove_all(staging, ec);
    createFolder(dataFolder);
    saveText("", dataFolder + kMigrationMarker);
    return;
  }
  if (!dataExists) {
    fs::rename(staging, dataFolder, ec);
    if (!ec) return;
    createFolder(dataFolder);
  }
  mergeInto(staging, dataFolder);
  fs::remove_all(staging, ec);
  deleteFile(dataFolder + kMigrationMarker);
}

std::string firstLine(const std::string& text) {
  const size_t end = text.find('\n');
  return end == std::string::npos ? text : text.substr(0, end);
}

void readMarkers() {
  TGameGlobals& g = globals();
  g.cheats = fileType("cheats.txt") != 0;
  g.noTutorial = fileType("noTutorial.txt") != 0;
  g.noLogo = fileType("noLogo.txt") != 0;
}

void readLanguage() {
  try {
    gameLanguage() = str::trim(firstLine(loadText("txt/lang.txt")));
  } catch (const FileError&) {
    std::fprintf(stderr, "txt/lang.txt is missing; using English\n");
  }
  if (gameLanguage().empty()) gameLanguage() = "en";
}

// The single instances and shared lists, in the order the game makes them, from the
// ground up. Each lives as long as the process: none is ever destroyed, so no destructor
// runs at exit in an order nobody chose (the operating system takes the memory back).
// Screens and managers that are not built yet join here as they arrive.
void createInstances() {
  globals();
  loadingScreen();
  frameTimer();
  new TMouse;  // the global mouse (a new mouse registers itself as the global one)
  globalSnd();
  options();
  popUp();
  backgroundCatalogue();
  cardImages();
  standardCardCatalogue();
  specialCardCatalogue();
  magicCardCatalogue();
  swordCatalogue();
  resourceCatalogue();
  magicTable();
  levelManager();
  profileManager();
  // The table and its live lists.
  flights();
  spotFlights();
  undoEvents();
  resourcesInPlay();
  swordPlay();
  mainGame();
  tutorial();
  newsletter();
  // Effects hold still while the game is in the background; registered once per process.
  [[maybe_unused]] static const bool effectsPause = (addPauseHandler(
                                        [] {
                                          TParticle::pauseAll();
                                          TEmitter::pauseAll();
                                        },
                                        [] {
                                          TParticle::resumeAll();
                                          TEmitter::resumeAll();
                                        }),
                                    true);
  // So does a picture story: its parts and captions run on the clock.
  [[maybe_unused]] static const bool storyPause = (addPauseHandler(pauseShows, resumeShows), true);
  liveParticles();
  liveEmitters();
  liveCaptions();
  captionImages();
  bushKinds();
  // The screens around the table.
  mainMenu();
  mapa();
  story();
  outro();
  credits();
  levelPreview();
  levelEndScreen();
  awardList();
  giveAward();
  shopItemCatalogue();
  sklep();
  buyPopUp();
  enterText();
  questContinue();
  magicCardsScreen();
  objectivesDone();
  awardsScreen();
  statsScreen();
  editor();
  branding();
  moreGames();
  launcher();
}

void setupDataFolders() {
  TGameGlobals& g = globals();
  g.dataFolder = setupDataFolder(appDataFolder(), g.productFolder);
  g.makerFolder = appDataFolder() + "/Orvanta";
  g.oldDataFolder = appDataFolder() + "/" + g.productFolder;
  // Saves cut short by a crash or a kill leave their temporary files; the real files are whole.
  clearStaleSaveFiles(g.dataFolder);
}

void initialise() {
  TGameGlobals& g = globals();
  profileManager().loadProfiles2();
  options().loadOptions();
  options().openScreen();
  setWindowTitle(g.windowTitle);
  // The launcher's package is read whether the screen shows or not; its pictures need the
  // display. The screen comes before the logos and the loading, as the first thing seen.
  launcher().init(kLauncherAppId);
  if (g.launcher) launcher().showAndUpdate();
  launcher().releasePictures();
  options().setupMouse();
  TPixmap icon;
  bool iconAlpha = false;
  if (loadPixmap(g.contentRoot + "gfx/icon.png", icon, iconAlpha)) setWindowIcon(icon);
  seedRnd(static_cast<int>(millisecs()));
  if (!g.noLogo) {
    flushMouse();
    if (TMouse* mouse = gMouse()) mouse->update();
    branding().setup();
    // The content loads while the logos stand: an item between two frames while one fades,
    // a few while it stands still (a click to skip it waits at most that long).
    if (branding().begin())
      while (branding().showFrame()) loadingScreen().loadAhead(branding().standingStill() ? kLoadAheadMs : 0);
  }
  loadingScreen().loadAll(true);
}

}  // namespace

std::string setupDataFolder(const std::string& appData, const std::string& product) {
  const std::string oldFolder = str::replaceAll(appData + "/" + product, "\\", "/");
  const std::string maker = appData + "/Orvanta";
  createFolder(maker);
  const std::string data = str::replaceAll(maker + "/" + product, "\\", "/");
  const bool dataExists = fileType(data) == 2;
  const bool oldExists = fileType(oldFolder) == 2;
  if (!dataExists && oldExists)
    migrate(oldFolder, data, false);
  else if (dataExists && oldExists && fileType(data + kMigrationMarker) == 1)
    migrate(oldFolder, data, true);
  createFolder(data);
  grantAccess(data);
  createFolder(data + "/Data");
  grantAccess(data + "/Data");
  createFolder(data + "/Profiles");
  grantAccess(data + "/Profiles");
  return data;
}

int runGame() {
  TGameGlobals& g = globals();
  readMarkers();
  readLanguage();
  createInstances();
  g.newsletter = fileType(g.contentRoot + "gfx/newsletter") != 0;
  g.launcher = fileType(g.contentRoot + "data/launcher.txt") != 0;
  g.guiReload = 1;
  // Nothing to show the game on: said why, and out (no data folder is touched).
  if (!startVideo()) return 1;
  g.desktopWidth = desktopWidth();
  g.desktopHeight = desktopHeight();
  g.windowTitle = str::trim(getText(loadTextFile("txt/" + gameLanguage() + "/names.txt"), 1));
  g.productFolder = "Tarnwick";
  setupDataFolders();
  // A settings file that cannot be read moves the game to a sibling data folder.
  if (fileType(TOptions::settingsPath()) != 0) {
    try {
      loadText(TOptions::settingsPath());
    } catch (const FileError&) {
      g.productFolder = "Tarnwick-Ok";
      setupDataFolders();
    }
  }
  initialise();
  mainMenu()._prepareDelta();
  Control::start();
  Control::mainLoop();
  Control::shutDown();
  closeGraphics();
  closeAudio();
  return 0;
}
