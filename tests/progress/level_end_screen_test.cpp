// The level end screen: the level's result and what it credits, the board in each mode,
// the objective lines, and a stage won or lost at its last level.

#include "progress/level_end_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game_content_fixture.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/random.h"
#include "frame/frame.h"
#include "game/card_data.h"
#include "game/level_manager.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "gui/gui_text.h"
#include "frame/popup.h"
#include "progress/album_screens.h"
#include "progress/profile_manager.h"
#include "support/harness.h"
#include "support/layout_check.h"

namespace {

class LevelEndScreen : public WithGameScreens {
 protected:
  void SetUp() override {
    WithGameScreens::SetUp();
    screen().setup();
    popUp().setup();
    objectivesDone().setup();
    ASSERT_TRUE(screen().Gui) << "the board's GUI file loads";
  }

  static TLevelEndScreen& screen() { return levelEndScreen(); }
  // Frames the objectives scroll was waiting for the player, since the test began.
  static int& objectivesShown() {
    static int frames = 0;
    return frames;
  }

  // A played level on the table: its score, cards still on it, its multiplier.
  static void playedLevel(float score, int cardsLeft, float multiplier) {
    auto level = std::make_shared<TLevel>();
    level->score = score;
    level->driveMN = multiplier;
    for (int i = 0; i < cardsLeft; ++i) {
      auto card = std::make_shared<TCard>();
      card->cd = getCardDataById(1 + i);
      level->cards.push_back(card);
    }
    mainGame().level = level;
  }

  static std::string text(const char* item) {
    const auto t = screen().Gui->get<TText>(item);
    return t ? t->_txt : "(none)";
  }
  static bool shown(const char* item) {
    const GuiObjectPtr o = screen().Gui->getItem(item);
    return o && o->_v;
  }

  // Runs the screen until the player presses Enter on the ready board.
  static std::string runAndGoOn(const char* keepAs = nullptr) {
    int frames = 0;
    frameObserver() = [&frames, keepAs] {
      advanceFakeClock(17);
      ++frames;
      // The scroll of objectives met, once it has struck them through: the player goes on.
      if (objectivesDone().isOpen() && objectivesDone().state == "WAIT" && objectivesDone().crossA == 1) {
        if (++objectivesShown() == 1) {
          if (const char* dir = std::getenv("TARNWICK_KEEP_SCREENSHOTS"); dir && keepAs) {
            cls();
            objectivesDone().draw();
            saveBackBuffer(std::string(dir) + "/objectives-done.png");
            cls();
          }
        }
        injectKey(key::ENTER, true);
        injectKey(key::ENTER, false);
      }
      if (screen().state == "WAIT" && screen().dFade == 0) {
        if (const char* dir = std::getenv("TARNWICK_KEEP_SCREENSHOTS"); dir && keepAs) {
          cls();
          screen().draw();
          saveBackBuffer(std::string(dir) + "/" + keepAs);
          cls();
        }
        injectKey(key::ENTER, true);
        injectKey(key::ENTER, false);
      }
      if (frames == 3000) injectQuit();
    };
    const std::string result = screen().mainLoop();
    frameObserver() = nullptr;
    appTerminate();  // a quit the watch injected is not left for later loops
    EXPECT_LT(frames, 3000) << "the board lets the player go on";
    return result;
  }

};

TEST_F(LevelEndScreen, TheLevelTotalAndWhatItCredits) {
  struct Case {
    float score;
    int left;
    float multiplier;
    bool kasa;
    int bonus, bonusScore, total;
  } const cases[] = {
      {1000, 1, 2.0f, false, 250, 0, 2500},
      {1000, 1, 2.0f, true, 250, 62, 2624},  // truncate(1250 x 0.05) = 62
      {100, 0, 1.5f, false, 500, 0, 900},
      {100, 0, 1.5f, true, 500, 30, 945},    // the board's own +5 %: of score and bonus
      {10.9f, 4, 1.25f, false, 50, 0, 75},   // truncate(60 x 1.25)
      {77, 5, 1.0f, false, 0, 0, 77},        // five or more cards: no bonus
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.score << " with " << k.left << " left, x" << k.multiplier
                                    << (k.kasa ? " and +5 %" : ""));
    TProfile& p = currentProfile();
    p.stages.clear();
    p.score = 1000;
    p.stageID = 1;
    p.levelID = 4;
    if (k.kasa) ownItems({"KASA+5"}); else ownItems({});
    playedLevel(k.score, k.left, k.multiplier);
    screen()._prepareStats(1);
    EXPECT_EQ(screen()._additional, k.bonus);
    EXPECT_EQ(screen()._bonusScore, k.bonusScore);
    EXPECT_EQ(screen()._totalScore, k.total);
    EXPECT_EQ(p.score, 1000 + k.total) << "credited to the player's coins";
    ASSERT_TRUE(currentLevelRecord());
    EXPECT_EQ(currentLevelRecord()->scores, k.total);
    EXPECT_EQ(screen()._allStageScores, k.total) << "the stage's sum includes this level";
    EXPECT_EQ(text("quest_levelTotal"), k.kasa ? "Level total (+5%)" : "Level total");
  }
}

TEST_F(LevelEndScreen, MultipliersShowOneDecimalCut) {
  struct Case {
    float multiplier;
    const char* shown;
  } const cases[] = {{2.5f, "2.5"}, {12, "12.0"}, {1.25f, "1.2"}, {1, "1.0"}, {1.3f, "1.3"}, {2.3f, "2.3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    playedLevel(100, 0, c.multiplier);
    screen()._prepareStats(1);
    screen()._prepareGuiStats_FREEPLAY();
    EXPECT_EQ(text("free_multiplier_value"), c.shown);
  }
}

TEST_F(LevelEndScreen, EachModeShowsItsOwnBoard) {
  struct Case {
    const char* mode;
    int left;
    const char* title;  // the one bonus title shown, or null
    float goX, goY;
  } const cases[] = {
      {"QUEST", 0, "quest_bonustitle0", 705, 645},
      {"QUEST", 3, "quest_bonustitle3", 705, 645},
      {"FREE-PLAY", 0, "free_bonustitle0", 682, 600},
      {"FREE-PLAY", 7, nullptr, 682, 600},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.mode << ", " << k.left << " left");
    currentProfile().tryb = k.mode;
    playedLevel(300, k.left, 1);
    screen().prepare();
    const bool quest = std::string(k.mode) == "QUEST";
    for (int n = 0; n <= 4; ++n) {
      for (const char* prefix : {"quest_bonustitle", "free_bonustitle"}) {
        const std::string item = prefix + std::to_string(n);
        EXPECT_EQ(shown(item.c_str()), k.title && item == k.title) << item;
      }
    }
    EXPECT_EQ(shown("quest_levelScore_value"), quest);
    EXPECT_EQ(shown("free_levelScore_value"), !quest);
    EXPECT_EQ(shown("line1"), quest);
    EXPECT_EQ(shown("shop"), quest) << "the shop opens from the quest's board only";
    EXPECT_EQ(text(quest ? "quest_levelScore_value" : "free_levelScore_value"), "300");
    const GuiObjectPtr go = screen().Gui->getItem("go");
    ASSERT_TRUE(go);
    EXPECT_NEAR(go->dim->x, k.goX, 1);
    EXPECT_NEAR(go->dim->y, k.goY, 1);
  }
}

// A hand ended with cards on the table is no level completed, and the board says how many
// are left also where no bonus row names them.
TEST_F(LevelEndScreen, AHandEndedWithCardsLeftSaysSoAndCountsThem) {
  struct Case {
    const char* mode;
    int left;
    const char* title;
    const char* count;  // the cards-left line of the mode, or null when hidden
  } const cases[] = {
      {"QUEST", 0, "Level complete", nullptr},
      {"QUEST", 3, "Hand over", nullptr},
      {"QUEST", 7, "Hand over", "7 cards left"},
      {"FREE-PLAY", 0, "Level complete", nullptr},
      {"FREE-PLAY", 12, "Hand over", "12 cards left"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.mode << ", " << k.left << " left");
    currentProfile().tryb = k.mode;
    playedLevel(0, k.left, 1);
    screen().prepare();
    const std::string mode = std::string(k.mode) == "QUEST" ? "quest" : "free";
    EXPECT_EQ(text((mode + "_title").c_str()), k.title);
    for (const char* other : {"quest_cardsLeft", "free_cardsLeft"})
      EXPECT_EQ(shown(other), k.count && mode + "_cardsLeft" == other) << other;
    if (k.count) {
      EXPECT_EQ(text((mode + "_cardsLeft").c_str()), k.count);
    }
  }
}

// The hints a level used are told under the board's title, and only when it used any.
TEST_F(LevelEndScreen, TheBoardSaysHowManyHintsTheLevelUsed) {
  struct Case {
    const char* mode;
    int hints;
    const char* line;  // null: no line
  } const cases[] = {
      {"QUEST", 0, nullptr},         {"QUEST", 1, "1 hint used"},         {"QUEST", 3, "3 hints used"},
      {"FREE-PLAY", 0, nullptr}, {"FREE-PLAY", 12, "12 hints used"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.mode << ", " << k.hints << " hints");
    currentProfile().tryb = k.mode;
    playedLevel(90, 2, 1);
    mainGame().hintsUsed = k.hints;
    screen().prepare();
    const std::string mode = std::string(k.mode) == "QUEST" ? "quest" : "free";
    for (const char* item : {"quest_hints", "free_hints"})
      EXPECT_EQ(shown(item), k.line && mode + "_hints" == item) << item;
    if (k.line) {
      EXPECT_EQ(text((mode + "_hints").c_str()), k.line);
      // The board as the player sees it, kept with TARNWICK_KEEP_SCREENSHOTS.
      if (std::getenv("TARNWICK_KEEP_SCREENSHOTS")) runAndGoOn(("level-end-hints-" + mode + ".png").c_str());
    }
  }
  mainGame().hintsUsed = 0;
}

TEST_F(LevelEndScreen, ObjectiveLinesNameTheirTargets) {
  const StagePtr stage = levelManager().getStageById(1);
  ASSERT_TRUE(stage);
  stage->objectives = {{TObjective::SCORE, 4850}, {TObjective::PERFECTS, 3}, {TObjective::PERFECTS, 1},
                       {TObjective::CARDS_LEFT, 12}};
  currentProfile().stageID = 1;
  playedLevel(0, 2, 1);
  screen()._prepareObjectives();
  std::vector<std::string> lines;
  for (const TObjectiveText& t : screen().objectivesList) lines.push_back(t.txt);
  EXPECT_EQ(lines, (std::vector<std::string>{"Score 4850 points in this stage", "Clear 3 levels without cards left",
                                             "Clear 1 level without cards left",
                                             "Leave at most 12 cards in this stage"}));
  EXPECT_EQ(screen().cardsObj, 12);
}

// The last level of a stage: with the objectives met the quest goes on; with one missed the
// stage is lost, the magic cards are those held when it began, and it starts again.
// The ready board keeps its texts in place with the largest figures a level can give: the
// quest's board on every stage's last level (its objectives listed), won and lost, and free
// play's, cleared and with cards left.
TEST_F(LevelEndScreen, TheReadyBoardKeepsItsTextsInPlace) {
  struct Case {
    const char* mode;
    int stage, cardsLeft;
  } const cases[] = {{"QUEST", 1, 0}, {"QUEST", 6, 9}, {"QUEST", 12, 0}, {"QUEST", 12, 14},
                     {"FREE-PLAY", 3, 0}, {"FREE-PLAY", 12, 21}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.mode << " stage " << k.stage << ", " << k.cardsLeft << " left");
    TProfile& p = currentProfile();
    p.tryb = k.mode;
    p.stageID = k.stage;
    p.levelID = 10;
    p.stages.clear();
    playedLevel(999999, k.cardsLeft, 7);
    std::string faults = "the board never stood ready";
    int frames = 0;
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (objectivesDone().isOpen() && objectivesDone().state == "WAIT" && objectivesDone().crossA == 1) {
        injectKey(key::ENTER, true);
        injectKey(key::ENTER, false);
      }
      if (screen().state == "WAIT" && screen().dFade == 0) {
        faults = layout::faultsOf(screen().Gui.get(), [] { screen().draw(); });
        injectKey(key::ENTER, true);
        injectKey(key::ENTER, false);
      }
      if (++frames == 3000) injectQuit();
    };
    screen().mainLoop();
    frameObserver() = nullptr;
    appTerminate();
    EXPECT_EQ(faults, "");
  }
}

TEST_F(LevelEndScreen, AStageIsWonOrLostAtItsLastLevel) {
  struct Case {
    const char* what;
    int levelId;
    float stageScoreBefore;
    const char* result;
  } const cases[] = {
      {"objectives met", 10, 4000, ""},
      {"objectives missed", 10, 100, "LOSE-STAGE"},
      {"missed, but not the last level", 9, 100, ""},
  };
  const StagePtr stage = levelManager().getStageById(1);
  ASSERT_TRUE(stage);
  ASSERT_EQ(stage->levelCount(), 10);
  stage->objectives = {{TObjective::SCORE, 4000}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TProfile& p = currentProfile();
    p.tryb = "QUEST";
    p.stageID = 1;
    p.levelID = k.levelId;
    p.stages.clear();
    auto data = std::make_shared<TStageData>();
    data->id = 1;
    auto earlier = std::make_shared<TLevelData>();
    earlier->id = 1;
    earlier->scores = static_cast<int>(k.stageScoreBefore);
    data->levels.push_back(earlier);
    p.stages.push_back(data);
    p.stageCards = {getCardDataById(301)};
    p.magicCards = {getCardDataById(301), getCardDataById(302)};
    p.awaitingMagicCards = {getCardDataById(303)};
    playedLevel(0, 6, 1);  // this level adds nothing
    mainGame().actStage = stage;
    EXPECT_EQ(runAndGoOn(k.levelId == 10 && k.result[0] ? "level-end-quest.png" : nullptr), k.result);
    if (std::string(k.result) == "LOSE-STAGE") {
      // The board records the step; taking it (the controller does) starts the stage again.
      EXPECT_EQ(p.pendingStep, "LOSE-STAGE");
      EXPECT_EQ(p.takePendingStep(), "MAPA");
      EXPECT_EQ(p.magicCards, p.stageCards);
      EXPECT_TRUE(p.awaitingMagicCards.empty());
      ASSERT_TRUE(p.questLevel) << "the stage's first level is dealt";
      EXPECT_EQ(p.levelID, 1);
    } else {
      EXPECT_EQ(p.pendingStep, "GET-NEXT-LEVEL");
      EXPECT_EQ(p.magicCards.size(), 2u);
    }
    p.pendingStep.clear();
  }
}

// An objective this level met drops in on a scroll and is struck through; one met before
// the level starts struck through and brings no scroll.
TEST_F(LevelEndScreen, AnObjectiveMetJustNowIsStruckThroughOnAScroll) {
  const StagePtr stage = levelManager().getStageById(1);
  ASSERT_TRUE(stage);
  stage->objectives = {{TObjective::SCORE, 4000}, {TObjective::SCORE, 900000}};
  struct Case {
    const char* what;
    std::vector<int> atStart;
    bool scroll;
  } const cases[] = {{"met by this level", {0, 0}, true}, {"met before it", {1, 0}, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TProfile& p = currentProfile();
    p.tryb = "QUEST";
    p.stageID = 1;
    p.levelID = 3;
    p.stages.clear();
    auto data = std::make_shared<TStageData>();
    data->id = 1;
    auto earlier = std::make_shared<TLevelData>();
    earlier->id = 1;
    earlier->scores = 4000;
    data->levels.push_back(earlier);
    p.stages.push_back(data);
    playedLevel(0, 6, 1);
    mainGame().actStage = stage;
    mainGame().objectiveAchieved = k.atStart;
    objectivesShown() = 0;
    objectivesDone().cele.clear();
    EXPECT_EQ(runAndGoOn(k.scroll ? "level-end-objectives.png" : nullptr), "");
    EXPECT_EQ(objectivesShown() > 0, k.scroll);
    if (!k.scroll) continue;
    EXPECT_EQ(objectivesDone().cele, (std::vector<std::string>{"0"}));
    ASSERT_EQ(objectivesDone().objectivesList.size(), 2u);
    EXPECT_EQ(objectivesDone().objectivesList.front().win, 1) << "struck through";
    EXPECT_EQ(objectivesDone().objectivesList.back().win, 0);
    EXPECT_EQ(objectivesDone().allObjectivesDone, 0);
  }
}

}  // namespace
