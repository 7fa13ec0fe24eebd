#include "app/loading_screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <malloc.h>

#include "core/globals.h"
#include "core/startup_figures.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "data/texts.h"
#include "effects/background.h"
#include "effects/captions.h"
#include "effects/particles.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/text.h"
#include "extras/launcher_update.h"
#include "extras/more_games.h"
#include "frame/credits.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "frame/popup.h"
#include "game/card_data.h"
#include "game/level_manager.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"
#include "gui/digit_font.h"
#include "progress/album_screens.h"
#include "progress/awards.h"
#include "progress/enter_text.h"
#include "progress/level_end_screen.h"
#include "progress/newsletter.h"
#include "progress/profile_manager.h"
#include "progress/shop.h"
#include "progress/stats_screen.h"
#include "progress/tutorial.h"
#include "gui/theme.h"
#include "screens/main_menu.h"
#include "screens/map.h"
#include "screens/quest_continue.h"
#include "screens/story.h"
#include "sound/global_snd.h"

namespace {

constexpr const char* kDir = "gfx/gui/screen-loading/";
// The first player's name when the title's texts do not name one.
constexpr const char* kDefaultPlayerName = "PLAYER";
constexpr float kBarY = 675, kTextY = 720;
constexpr double kFrameGapMs = 40;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::string root() { return globals().contentRoot; }

}  // namespace

TLoadingScreen& loadingScreen() {
  static TLoadingScreen* const instance = new TLoadingScreen;  // lives as long as the process
  return *instance;
}

TLoadingScreen::TLoadingScreen() { id = "LOADING"; }

void TLoadingScreen::open() {
  back = loadImage(root() + kDir + "background.jpg", 0);
  Img = loadImage(root() + kDir + "loading.png");
  font = getFont(root() + "gfx/fonts/font.ttf", 28);
  txtLoading = str::trim(getText(loadTextFile(root() + "txt/#LANG#/loading.txt"), 1));
  shown = true;
}

void TLoadingScreen::item(const char* name, void (*load)()) { queue_.emplace_back(name, load); }

void TLoadingScreen::begin() {
  if (!queue_.empty()) return;
  times.clear();
  p = 0;
  next_ = 0;
  PART1();
  PART2();
  PART3();
  PART4();
  PART5();
}

bool TLoadingScreen::loadNext() {
  if (next_ >= queue_.size()) return false;
  const auto& [name, load] = queue_[next_++];
  const Clock::time_point start = Clock::now();
  load();
  times.emplace_back(name, msSince(start));
  progress();
  return true;
}

bool TLoadingScreen::loadAhead(double budgetMs) {
  begin();
  const Clock::time_point start = Clock::now();
  do {
    if (!loadNext()) return true;
  } while (msSince(start) < budgetMs);
  return next_ >= queue_.size();
}

void TLoadingScreen::progress() {
  p = std::min(p + 1, maxProgress);
  // A frame costs as much as a middling item: the bar moves at most every few hundredths
  // of a second, and always shows full.
  // The gap runs from the end of the last frame and is never shorter than a frame takes
  // to draw: on a slow renderer the loading, not the bar, gets most of the time.
  if (!shown || (p < maxProgress && msSince(lastFrame_) < std::max(kFrameGapMs, 2 * lastFrameCostMs_))) return;
  drawNormal();
}

void TLoadingScreen::_drawBack() {
  setBlend(BLEND_ALPHA);
  if (back) drawImage(back, 0, 0);
}

void TLoadingScreen::_drawProgress() {
  if (!Img) return;
  const float f = static_cast<float>(p) / static_cast<float>(maxProgress);
  const int w = Img->width, h = Img->height;
  const float x = static_cast<float>(512 - w / 2), y = kBarY - static_cast<float>(h / 2);
  setAlpha(0.3f);
  drawImage(Img, x, y);
  setAlpha(1);
  // The bar fills from the left: the picture's left part, at its own size.
  const int filled = static_cast<int>(f * static_cast<float>(w));
  if (filled <= 0) return;
  int vx = 0, vy = 0, vw = 0, vh = 0;
  getViewport(vx, vy, vw, vh);
  // The clip is in the window's virtual pixels: the design area's offset comes first.
  const VirtualDisplayState& display = virtualDisplayState();
  setViewport(static_cast<int>(display.offsetX + x), static_cast<int>(display.offsetY + y), filled, h);
  drawImage(Img, x, y);
  setViewport(vx, vy, vw, vh);
}

void TLoadingScreen::_drawText() {
  setColor(255, 255, 255);
  setScale(1, 1);
  setBlend(BLEND_ALPHA);
  setRotation(0);
  setAlpha(1);
  setImageFont(font);
  drawText(txtLoading, static_cast<float>(512 - textWidth(txtLoading) / 2), kTextY);
  setImageFont(nullptr);
}

void TLoadingScreen::draw() {
  _drawBack();
  _drawProgress();
  _drawText();
}

void TLoadingScreen::drawNormal() {
  const Clock::time_point start = Clock::now();
  cls();
  drawStandards();
  draw();
  flipFrame(1);
  pollSystem();
  lastFrame_ = Clock::now();
  lastFrameCostMs_ = msSince(start);
}

void TLoadingScreen::fadeUp() {
  for (int i = 0; i < 4; ++i) _prepareDelta();
  fade = 0;
  dFade = 1;
  while (fade < 1 && !appTerminatePending()) {
    cls();
    standardFrameUpdate();
    _updateFade();
    drawStandards();
    draw();
    _drawFade();
    flipFrame();
  }
}

void TLoadingScreen::PART1() {
  // The game's frames for windows and bars that name no theme of their own.
  item("theme", [] { loadTheme("temat1", root() + "gfx/gui/window/temat1.txt"); });
  item("sounds", [] { globalSnd().setup(); });
  item("cards", [] { loadCardCatalogue(); });
  item("swords", [] { loadSwordCatalogue(); });
  item("tokens", [] { loadResourceCatalogue(); });
}

void TLoadingScreen::PART2() {
  item("stages", [] { levelManager().setup(); });
  item("backgrounds", [] {
    loadBushes();
    loadBackgroundCatalogue();
  });
  item("particles", [] { loadParticleImages(); });
  item("captions", [] { loadCaptionImages(); });
  item("digits", [] { CyfryFont::setup(); });
  item("white", [] {
    // The flashes grow it from the middle of the screen.
    globals().whiteImage = loadImage(root() + "gfx/white.png");
    if (globals().whiteImage) midHandleImage(globals().whiteImage);
  });
}

void TLoadingScreen::PART3() {
  item("table", [] { mainGame().setup(); });
  item("level end", [] { levelEndScreen().setup(); });
  // Awards, the shop's goods and the tips before the profiles, which keep only what the
  // catalogues know.
  item("awards", [] { loadAwards(); });
  item("tutorial", [] { tutorial().setup(); });
  item("shop", [] { sklep().setup(); });
  item("buy pop-up", [] { buyPopUp().setup(); });
  item("award pop-up", [] { giveAward().setup(); });
}

void TLoadingScreen::PART4() {
  item("pop-up", [] { popUp().setup(); });
  item("name entry", [] { enterText().setup(); });
  item("saved quest", [] { questContinue().setup(); });
  item("profile manager", [] { profileManager().setup(); });
  item("magic cards", [] { magicCardsScreen().setup(); });
  item("objectives", [] { objectivesDone().setup(); });
  item("awards board", [] { awardsScreen().setup(); });
  item("statistics board", [] { statsScreen().setup(); });
  item("options", [] { options().setup(); });
  item("cursor", [] {
    if (TMouse* mouse = gMouse()) mouse->loadCursor("normal", root() + "gfx/kursor.png", 14, 6, 1, 0);
  });
  item("cursor over", [] {
    if (TMouse* mouse = gMouse()) {
      mouse->loadCursor("over", root() + "gfx/kursor2.png", 14, 6, 1, 0);
      mouse->setCursor("normal");
    }
  });
}

void TLoadingScreen::PART5() {
  item("title", [] { mainMenu().setup(); });
  item("map", [] { mapa().setup(); });
  item("story", [] { story().setup(); });
  item("closing story", [] { outro().setup(); });
  item("credits", [] {
    credits().setup();
    moreGames().setup();
  });
  item("pointer", [] { globals().pointerImage = loadImage(root() + "gfx/point.png"); });
  item("pause text", [] {
    globals().pauseText = getText(loadTextFile(root() + "txt/#LANG#/gameTexts.txt"), 1);
    globals().pauseFont = loadImageFont("incbin::font.ttf", 72, FONT_SMOOTH);
  });
  item("title music", [] { globalSnd()._setupExctMusic(1); });
  item("story music", [] { globalSnd()._setupExctMusic(7); });
  // Now that the catalogues exist the profiles are read whole; play always has a player.
  item("profiles", [] {
    TProfileManager& profiles = profileManager();
    profiles.loadProfiles();
    if (!profiles.profile) {
      const std::string& named = mainMenu().txtPlayer;
      profiles.createNewProfile2(named.empty() ? kDefaultPlayerName : named);
    }
  });
}

void TLoadingScreen::loadAll(bool onScreen) {
  const Clock::time_point start = Clock::now();
  const double windowMs = msSinceProcessStart();
  begin();
  const std::size_t loadedAhead = next_;
  if (onScreen) open();
  shown = onScreen;
  if (shown) drawNormal();  // the bar as far as it has come
  const double firstFrameMs = msSinceProcessStart();
  while (loadNext()) {
  }
  queue_.clear();
  next_ = 0;
  flushMouse();
  flushKeys();
  const double loadedMs = msSince(start);
  if (onScreen) fadeUp();
  shown = false;
  // Never shown again: its pictures go.
  back = Img = nullptr;
  // Pictures of screens not shown yet wait as their sizes and masks, and come back from
  // their files when first drawn.
  releaseUndrawnPixels();
  // Loading leaves freed file buffers and decoding scratch scattered through the heap;
  // the pages they held go back to the system.
  malloc_trim(0);
  newsletter().loadState();
  // However the process ends from here on (the window closed mid-level included), the
  // player's progress is written; a profile not yet read whole never is. So is the play
  // time toward the newsletter's offer. The launcher's package update gets a moment to stop.
  [[maybe_unused]] static const bool saveAtExit = std::atexit([] {
    profileManager().save();
    newsletter().saveState();
    launcherUpdate().stop(2000);
  }) == 0;
  if (!std::getenv("TARNWICK_STARTUP_TIMES")) return;
  std::vector<std::pair<std::string, double>> slowest = times;
  std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  double itemsMs = 0;
  for (const auto& t : times) itemsMs += t.second;
  std::fprintf(stderr,
               "start-up: loading screen %.0f ms, its first frame %.0f ms, %zu of %zu items loaded behind the logos,"
               " the rest %.0f ms (%.0f ms loading in all), title %.0f ms after start; resident %.0f MiB\n",
               windowMs, firstFrameMs, loadedAhead, times.size(), loadedMs, itemsMs, msSinceProcessStart(), residentMiB());
  std::fprintf(stderr, "slowest:");
  for (std::size_t i = 0; i < std::min<std::size_t>(6, slowest.size()); ++i)
    std::fprintf(stderr, " %s %.0f ms%s", slowest[i].first.c_str(), slowest[i].second, i + 1 < 6 ? "," : "");
  std::fprintf(stderr, "\n");
}

void loadGameContent() { loadingScreen().loadAll(false); }
