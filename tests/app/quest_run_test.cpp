// A new player by clicks only: a new quest from the title through its story (skipped) and
// the map, the first level's tips read and closed, a few cards of it, back to the title
// through the in-game menu, quit; then the game starts again and the quest is resumed on
// the same table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "frame/options.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "progress/profile_manager.h"
#include "progress/tutorial.h"
#include "screens/main_menu.h"
#include "screens/map.h"
#include "screens/quest_continue.h"
#include "screens/story.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

namespace {

constexpr unsigned kFrameMs = 33;
constexpr int kCardsToPlay = 3;

// What the player saw of the level when leaving it, or on coming back.
struct TableSeen {
  int tableCards = -1;
  int deckCards = -1;
  int spotTop = -1;
  int score = -1;
};

TableSeen seenNow() {
  const TMainGame& game = mainGame();
  TableSeen seen;
  seen.tableCards = static_cast<int>(game.level->cards.size());
  seen.deckCards = static_cast<int>(game.level->deck.size());
  seen.spotTop = game.level->spot.empty() || !game.level->spot.back() ? 0 : game.level->spot.back()->id;
  seen.score = static_cast<int>(game.level->score);
  return seen;
}

class QuestPlayer {
 public:
  explicit QuestPlayer(bool resuming) : resuming_(resuming) {}

  bool continueOffered = false;
  bool sawStory = false;
  bool sawMap = false;
  int tipsRead = 0;
  bool leftTheTable = false;
  int cardsPlayed = 0;
  TableSeen atTable;  // on leaving (first start) or on arriving (second start)

  void onFrame() {
    ++frame_;
    advanceFakeClock(kFrameMs);
    if (frame_ > 20000) {
      ADD_FAILURE() << "the scripted game did not end";
      injectQuit();
      return;
    }
    if (clicks_.busy()) return;
    const std::string where = str::upper(globals().controllerResult);
    if (questContinue().isOpen()) {
      // Continue the saved quest.
      const harness::ItemPoint resume = harness::itemCentre(questContinue().Gui.get(), "resume");
      if (questContinue().alpha == 1 && resume.found) clicks_.clickAt(resume.x, resume.y);
      return;
    }
    if (popUp().isOpen()) {
      // Yes, quit.
      if (const harness::ItemPoint yes = harness::popUpChoice(0); yes.found) clicks_.clickAt(yes.x, yes.y);
      return;
    }
    if (where == "MAIN-MENU") {
      if (mainMenu().menuA < 1) return;
      if (leftTheTable) {
        if (++titleFrames_ % 20 == 0) harness::ScriptedClicks::press(key::ESCAPE);  // quit
        return;
      }
      continueOffered = currentProfile().canResumeQuest();
      const harness::ItemPoint play = harness::itemCentre(mainMenu().Gui.get(), "PLAY");
      clicks_.clickAt(play.x, play.y);
      return;
    }
    if (where == "STORY") {
      sawStory = true;
      // Once the story has opened, the player skips it.
      const harness::ItemPoint skip = harness::itemCentre(story().Gui.get(), "skip");
      if (story().fade == 0 && story().dFade == 0) {
        if (skip.found) clicks_.clickAt(skip.x, skip.y);
        else harness::ScriptedClicks::press(key::ESCAPE);
      }
      return;
    }
    if (const TipPtr& tip = tutorial().actTip) {
      // A new player reads each tip and closes it.
      ++tipsRead;
      const char* const close[3] = {"ok", "ok1", "ok2"};
      const harness::ItemPoint ok = harness::itemCentre(tutorial().gui.get(), close[tip->nrPanelu]);
      if (tip->alpha == 1 && ok.found) clicks_.clickAt(ok.x, ok.y);
      return;
    }
    if (where == "MAPA") {
      sawMap = true;
      const harness::ItemPoint play = harness::itemCentre(mapa().Gui.get(), "play");
      if (mapa().alpha == 1 && mapa().dFade == 0) clicks_.clickAt(play.x, play.y);
      return;
    }
    titleFrames_ = 0;
    TMainGame& game = mainGame();
    if (options().isOpen()) {
      const harness::ItemPoint title = harness::itemCentre(options().Gui.get(), "mainMenu");
      EXPECT_TRUE(title.found);
      if (options().alpha == 1) clicks_.clickAt(title.x, title.y);
      return;
    }
    if (leftTheTable || game.state != "NORMAL" || !flights().empty() || !game.level) return;
    const int wanted = resuming_ ? 0 : kCardsToPlay;
    if (cardsPlayed >= wanted) {
      atTable = seenNow();
      leftTheTable = true;
      harness::ScriptedClicks::press(key::ESCAPE);  // the in-game menu
      return;
    }
    for (auto it = game.level->cards.rbegin(); it != game.level->cards.rend(); ++it) {
      const CardPtr& card = *it;
      if (card->odkryta && card->side == 1 && card->cd && game.isPlayable(*card->cd)) {
        clicks_.clickAt(card->x, card->y);
        ++cardsPlayed;
        return;
      }
    }
    // Nothing fits: a card from the deck.
    clicks_.clickAt(game.level->deckHolderX + 50 + (game.deckHolderW - 240) / 2,
                    game.level->deckHolderY + 25 + (game.deckHolderH - 45) / 2);
    ++cardsPlayed;
  }

 private:
  bool resuming_;
  int frame_ = 0;
  int titleFrames_ = 0;
  harness::ScriptedClicks clicks_{2, 4};
};

// One start of the game, played by the given player.
int runWith(QuestPlayer& player) {
  frameObserver() = [&player] { player.onFrame(); };
  const int code = runGame();
  frameObserver() = nullptr;
  return code;
}

TEST(QuestRun, ANewPlayerLeavesTheFirstLevelAndResumesItAfterARestart) {
  const std::string game = harness::gameFolder();
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(game);
  // A machine of its own: no player has played here yet.
  const char* oldData = std::getenv("XDG_DATA_HOME");
  const std::string savedData = oldData ? oldData : "";
  setenv("XDG_DATA_HOME", harness::makeTempFolder("fresh-machine").c_str(), 1);
  profileManager() = TProfileManager{};

  QuestPlayer first(false);
  setFakeClock(5000);
  EXPECT_EQ(runWith(first), 0);
  EXPECT_FALSE(first.continueOffered) << "a new player has no quest to continue";
  EXPECT_TRUE(first.sawStory) << "a new quest opens with its story";
  EXPECT_TRUE(first.sawMap) << "then its map";
  EXPECT_GT(first.tipsRead, 0) << "the first level explains itself";
  EXPECT_TRUE(first.leftTheTable);
  EXPECT_EQ(first.cardsPlayed, kCardsToPlay);
  ASSERT_GE(first.atTable.tableCards, 0);
  EXPECT_GT(first.atTable.score, 0) << "cards were played before leaving";

  // The process ends: nothing of the first run stays in memory.
  profileManager() = TProfileManager{};
  mainGame().level = nullptr;

  QuestPlayer second(true);
  setFakeClock(90000);  // another deal seed: the level must come from the save
  EXPECT_EQ(runWith(second), 0);
  EXPECT_TRUE(second.continueOffered);
  ASSERT_TRUE(second.leftTheTable) << "the quest's table came back";
  EXPECT_EQ(second.atTable.tableCards, first.atTable.tableCards);
  EXPECT_EQ(second.atTable.deckCards, first.atTable.deckCards);
  EXPECT_EQ(second.atTable.spotTop, first.atTable.spotTop);
  EXPECT_EQ(second.atTable.score, first.atTable.score);

  profileManager() = TProfileManager{};
  if (oldData) setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  std::filesystem::current_path(previous);
}

}  // namespace
