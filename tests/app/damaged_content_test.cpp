// The game started with a content file missing or cut short, one file at a time, and
// without an audio device: it must reach the title, deal and play a free-play level and
// quit through its menus without crashing. Notices are allowed; a crash, a hang or a
// table that never plays is not.
//
// Each start runs in a child process of its own, so no catalogue or cache of an earlier
// start can hide a missing file.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/globals.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "frame/options.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "progress/level_end_screen.h"
#include "screens/main_menu.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kFrameMs = 66;
constexpr unsigned kSeedClock = 1000;  // deals stage 1, level 5 in free play
constexpr int kMaxFrames = 2500;       // far more than a start, a move and a quit take
constexpr int kMovesWanted = 1;

// Exit codes of a child start.
enum Outcome { kPlayed = 0, kNoTitle = 10, kNoPlay = 11, kHung = 12, kBadExit = 13 };

// Plays like a hurried player: free play from the title, one move on the table, then
// back to the title through the in-game menu, and Escape to quit.
class BriefPlayer {
 public:
  bool sawTitle = false;
  bool sawTable = false;
  int moves = 0;

  void onFrame() {
    ++frame_;
    advanceFakeClock(kFrameMs);
    if (frame_ > kMaxFrames) {
      std::fprintf(stderr, "the start did not end after %d frames\n", kMaxFrames);
      std::_Exit(kHung);
    }
    if (clicks_.busy()) return;

    const std::string where = str::upper(globals().controllerResult);
    if (where == "MAIN-MENU") {
      sawTitle = true;
      ++titleFrames_;
      // Once: free play. Back from the table (or from a level that could not be dealt, or
      // with no button to click): Escape, and yes, quit.
      if (popUp().isOpen()) {
        // Yes by its button; without the pop-up's layout, by Enter.
        if (const harness::ItemPoint yes = harness::popUpChoice(0); yes.found)
          clickAt(yes.x, yes.y);
        else if (popUp().alpha == 1 && titleFrames_ % 5 == 0)
          press(key::ENTER);
      } else if (!askedForPlay_ && mainMenu().menuA == 1 && mainMenu().fade == 0) {
        const harness::ItemPoint freePlay = harness::itemCentre(mainMenu().Gui.get(), "freeplay");
        if (freePlay.found) clickAt(freePlay.x, freePlay.y);
        askedForPlay_ = true;
      } else if (askedForPlay_ && mainMenu().menuA == 1 && titleFrames_ % 5 == 0) {
        press(key::ESCAPE);
      }
      return;
    }
    titleFrames_ = 0;
    TMainGame& game = mainGame();
    if (options().isOpen()) {
      if (options().alpha < 1) return;
      // Back to the title; without the menu's layout there is no way back but closing.
      const harness::ItemPoint title = harness::itemCentre(options().Gui.get(), "mainMenu");
      if (title.found)
        clickAt(title.x, title.y);
      else
        injectQuit();
      return;
    }
    if (levelEndScreen().isOpen()) {
      if (levelEndScreen().state == "WAIT" && frame_ % 20 == 0) press(key::ENTER);
      return;
    }
    if (game.state != "NORMAL" || !flights().empty() || !game.level) return;
    sawTable = true;
    if (moves >= kMovesWanted) {
      if (!leaving_ || frame_ % 30 == 0) press(key::ESCAPE);
      leaving_ = true;
      return;
    }
    ++moves;
    for (auto it = game.level->cards.rbegin(); it != game.level->cards.rend(); ++it) {
      const CardPtr& card = *it;
      if (card->odkryta && card->side == 1 && card->cd && game.isPlayable(*card->cd)) {
        clickAt(card->x, card->y);
        return;
      }
    }
    clickAt(game.level->deckHolderX + 50 + (game.deckHolderW - 240) / 2,
            game.level->deckHolderY + 25 + (game.deckHolderH - 45) / 2);
  }

 private:
  int frame_ = 0;
  int titleFrames_ = 0;
  harness::ScriptedClicks clicks_{2, 4};
  bool askedForPlay_ = false;
  bool leaving_ = false;

  void clickAt(float x, float y) { clicks_.clickAt(x, y); }
  static void press(int code) { harness::ScriptedClicks::press(code); }
};

// Starts the game from `folder` in a child process and plays briefly; the child's exit
// code is its outcome.
int startInChild(const std::string& folder, bool noAudioDevice) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    fs::current_path(folder);
    forceNoAudioDevice(noAudioDevice);
    setFakeClock(kSeedClock);
    BriefPlayer player;
    frameObserver() = [&player] { player.onFrame(); };
    // The title's opening zoom is not what this looks at: the board is up at once.
    mainMenu().firstTime = 0;
    const int code = runGame();
    int outcome = kPlayed;
    if (code != 0)
      outcome = kBadExit;
    else if (!player.sawTitle)
      outcome = kNoTitle;
    else if (!player.sawTable || player.moves < kMovesWanted)
      outcome = kNoPlay;
    std::fflush(nullptr);
    std::_Exit(outcome);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string describe(int outcome) {
  switch (outcome) {
    case kPlayed: return "played";
    case kNoTitle: return "never reached the title";
    case kNoPlay: return "never played a level";
    case kHung: return "hung";
    case kBadExit: return "ended with an error code";
    default: return outcome > 128 ? "crashed with signal " + std::to_string(outcome - 128)
                                   : "failed (" + std::to_string(outcome) + ")";
  }
}

// Without these no level can be dealt, or (the title's buttons) asked for: the game may stay
// on the title instead.
const std::set<std::string> kNeededToDeal = {"data/cards.dat", "data/stages.dat",
                                             "data/levels/stage-01-level-05.lvl",
                                             "gfx/gui/screen-title/title.gui"};

// A private copy of the installation folder (without the executable), made once.
class DamagedContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    copy_ = new std::string(harness::makeTempFolder("damaged-content") + "/game");
    const fs::path from = harness::gameFolder();
    fs::create_directories(*copy_);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
      const fs::path to = fs::path(*copy_) / fs::relative(entry.path(), from);
      if (entry.is_directory()) {
        fs::create_directories(to);
      } else if (entry.path().filename() != "tarnwick") {
        fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
      }
    }
    // The logo screens are not what this looks at (a broken logo picture is skipped like a
    // missing one, which their own tests cover): without them the many starts are shorter.
    harness::writeFile(*copy_ + "/noLogo.txt", "");
  }
  static void TearDownTestSuite() {
    delete copy_;
    copy_ = nullptr;
  }

  // Every content file but pictures, sounds and the quest's levels, with the dealt level; of
  // the pictures, those alone in gfx/ and one of each folder, and one sound of each folder.
  // A missing or damaged picture or sound reaches its screen as none, whatever the file
  // (the decoders have tests and fuzz targets of their own), so one per kind of use covers
  // the game's side of it.
  static std::vector<std::string> contentFiles() {
    std::vector<std::string> files;
    std::set<std::string> mediaFolders;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*copy_)) {
      if (entry.is_regular_file())
        files.push_back(fs::relative(entry.path(), *copy_).string());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> chosen;
    for (const std::string& rel : files) {
      const std::string ext = fs::path(rel).extension().string();
      const std::string folder = fs::path(rel).parent_path().string();
      if (rel.rfind("data/levels/stage-", 0) == 0 && rel != kDealtLevel) continue;
      const bool pictureOrSound = ext == ".png" || ext == ".jpg" || ext == ".ogg";
      if (pictureOrSound && folder != "gfx" && !mediaFolders.insert(folder).second) continue;
      chosen.push_back(rel);
    }
    return chosen;
  }

  // TARNWICK_DAMAGED_SAMPLE=n narrows a sweep to n of its files, spread evenly from the
  // first to the last: the sanitizer pass runs such a sample, the normal pass every file.
  static std::vector<std::string> sample(const std::vector<std::string>& files) {
    const char* given = std::getenv("TARNWICK_DAMAGED_SAMPLE");
    const int n = given ? str::toInt(given) : 0;
    if (n <= 0 || static_cast<std::size_t>(n) >= files.size()) return files;
    std::vector<std::string> chosen;
    for (int k = 0; k < n; ++k)
      chosen.push_back(files[n == 1 ? 0 : static_cast<std::size_t>(k) * (files.size() - 1) / static_cast<std::size_t>(n - 1)]);
    std::printf("A sample of %d of the sweep's %zu files (TARNWICK_DAMAGED_SAMPLE)\n", n, files.size());
    return chosen;
  }

  // Starts with the file missing, then cut to half its length; the file is put back.
  static void startWithEachDamaged(const std::vector<std::string>& all) {
    for (const std::string& rel : sample(all)) {
      const std::string path = *copy_ + "/" + rel;
      const std::string bytes = harness::readFile(path);
      for (const bool truncated : {false, true}) {
        SCOPED_TRACE(rel + (truncated ? " cut to half" : " missing"));
        if (truncated)
          harness::writeFile(path, bytes.substr(0, bytes.size() / 2));
        else
          fs::remove(path);
        const int outcome = startInChild(*copy_, false);
        harness::writeFile(path, bytes);
        if (outcome == kNoPlay && kNeededToDeal.count(rel)) continue;
        EXPECT_EQ(describe(outcome), describe(kPlayed));
      }
    }
  }

  static bool isPicture(const std::string& rel) {
    const std::string ext = fs::path(rel).extension().string();
    return ext == ".png" || ext == ".jpg";
  }

  static constexpr const char* kDealtLevel = "data/levels/stage-01-level-05.lvl";
  static std::string* copy_;
};

std::string* DamagedContent::copy_ = nullptr;

TEST_F(DamagedContent, TheWholePackPlaysWithoutAnAudioDevice) {
  EXPECT_EQ(describe(startInChild(*copy_, true)), describe(kPlayed));
}

TEST_F(DamagedContent, EachDataFileMissingOrCutShortStillPlays) {
  std::vector<std::string> files;
  for (const std::string& rel : contentFiles())
    if (rel.rfind("data/", 0) == 0) files.push_back(rel);
  ASSERT_GT(files.size(), 10u) << "the installation folder looks empty";
  startWithEachDamaged(files);
}

// Texts, layouts, themes and sounds.
TEST_F(DamagedContent, EachOtherFileMissingOrCutShortStillPlays) {
  std::vector<std::string> files;
  for (const std::string& rel : contentFiles())
    if (rel.rfind("data/", 0) != 0 && !isPicture(rel)) files.push_back(rel);
  ASSERT_GT(files.size(), 5u) << "the installation folder looks empty";
  startWithEachDamaged(files);
}

TEST_F(DamagedContent, EachKindOfPictureMissingOrCutShortStillPlays) {
  std::vector<std::string> files;
  for (const std::string& rel : contentFiles())
    if (isPicture(rel)) files.push_back(rel);
  ASSERT_GT(files.size(), 8u) << "the installation folder looks empty";
  startWithEachDamaged(files);
}

}  // namespace
