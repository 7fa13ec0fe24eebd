// The controller's quest steps on the current profile: a new quest, the next level, a
// lost stage, a restart, and a quest resumed after the game was closed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../progress/game_content_fixture.h"
#include "app/control.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "engine/random.h"
#include "game/card_data.h"
#include "game/level_manager.h"
#include "game/main_game.h"
#include "progress/album_screens.h"
#include "progress/level_end_screen.h"
#include "progress/profile_manager.h"
#include "support/harness.h"

namespace {

class QuestFlow : public WithGameContent {
 protected:
  void SetUp() override {
    WithGameContent::SetUp();
    profileManager().createNewProfile2("Wren");
  }
};

TEST_F(QuestFlow, ANewQuestDealsItsFirstLevelAndAdvances) {
  TProfile& p = currentProfile();
  p.score = 500;
  p.stageID = 4;
  p.tryb = "FREE-PLAY";  // the last game was free play
  magicTable() = {{1, 2}};
  EXPECT_EQ(Control::NEW_Quest(), "STORY");
  ASSERT_TRUE(p.questLevel);
  EXPECT_EQ(p.questLevel->COUNT_magicCards(), 2) << "dealt as a quest level, with its magic cards";
  EXPECT_EQ(p.tryb, "QUEST");
  EXPECT_EQ(p.stageID, 1);
  EXPECT_EQ(p.levelID, 1);
  EXPECT_EQ(p.score, 0);
  ASSERT_TRUE(p.questLevel);
  EXPECT_EQ(mainGame().level, p.questLevel);

  EXPECT_EQ(Control::QUEST_getNextLevel(), "MAIN-GAME");
  EXPECT_EQ(p.levelID, 2);
  EXPECT_EQ(mainGame().level, p.questLevel) << "the next level is on the table";

  // A restart deals the same level afresh.
  const LevelPtr before = p.questLevel;
  EXPECT_EQ(Control::RESTART_Level(), "MAIN-GAME");
  EXPECT_NE(p.questLevel, before);
  EXPECT_EQ(p.levelID, 2);
  EXPECT_EQ(mainGame().level, p.questLevel);

  p.tryb = "FREE-PLAY";
  EXPECT_EQ(Control::QUEST_getNextLevel(), "MAIN-MENU");
  EXPECT_EQ(p.levelID, 2) << "free play never moves the quest";
}

TEST_F(QuestFlow, ALostStageStartsAgainFromItsFirstLevel) {
  TProfile& p = currentProfile();
  Control::NEW_Quest();
  p.stageID = 2;
  p.levelID = 10;
  auto record = std::make_shared<TStageData>();
  record->id = 2;
  p.stages.push_back(record);
  EXPECT_EQ(Control::STAGE_LOST(), "MAPA");
  EXPECT_EQ(p.stageID, 2);
  EXPECT_EQ(p.levelID, 1);
  EXPECT_FALSE(p.getStageData(2)) << "the stage's results are gone";
  ASSERT_TRUE(p.questLevel);
  EXPECT_EQ(mainGame().level, p.questLevel);
}

// Closed half-way through a level: the next start resumes it as it was left.
TEST_F(QuestFlow, AQuestLevelLeftHalfWayResumesAfterARestart) {
  Control::NEW_Quest();
  TProfile& p = currentProfile();
  p.where = "MAIN-GAME";
  LevelPtr level = p.questLevel;
  ASSERT_TRUE(level && !level->cards.empty() && !level->deck.empty());
  // Some play: a card off the table, a deck card onto the spot, points.
  level->cards.pop_back();
  level->spot.push_back(level->deck.front());
  level->deck.pop_front();
  level->score = 120;
  ASSERT_TRUE(profileManager().save());

  profileManager() = TProfileManager{};  // the process ends
  mainGame().level = nullptr;
  profileManager().loadProfiles2();
  profileManager().loadProfiles();
  ASSERT_TRUE(profileManager().profile);
  TProfile& again = currentProfile();
  EXPECT_EQ(again.name, "Wren");
  ASSERT_TRUE(again.canResumeQuest());
  EXPECT_EQ(Control::RESUME_Quest(), "MAIN-GAME");
  const LevelPtr& resumed = mainGame().level;
  ASSERT_TRUE(resumed);
  EXPECT_EQ(resumed->cards.size(), level->cards.size());
  EXPECT_EQ(resumed->deck, level->deck);
  EXPECT_EQ(resumed->spot, level->spot);
  EXPECT_FLOAT_EQ(resumed->score, 120);
}

TEST_F(QuestFlow, AProfileWithoutAPlaceToResumeStartsANewQuest) {
  TProfile& p = currentProfile();
  Control::NEW_Quest();
  p.where.clear();
  EXPECT_EQ(Control::RESUME_Quest(), "NEW-QUEST");
  p.questLevel = nullptr;
  p.where = "MAIN-GAME";
  EXPECT_EQ(Control::RESUME_Quest(), "NEW-QUEST");
}

}  // namespace

// The last level of a stage, from the table's end through the level end board to the
// controller: objectives met lead to the next stage's first level, missed ones to the same
// stage from its first level, its results gone.
class QuestStageEnd : public WithGameScreens {
 protected:
  void SetUp() override {
    WithGameScreens::SetUp();
    levelEndScreen().setup();
    popUp().setup();
    objectivesDone().setup();
    useFakeClock(true);
    setFakeClock(3'000'000);
    profileManager().createNewProfile2("Wren");
  }
  void TearDown() override {
    useFakeClock(false);
    WithGameScreens::TearDown();
  }

  // The table's end state: the level end board, where the player goes on at every board.
  static std::string endTheLevel() {
    int frames = 0;
    frameObserver() = [&frames] {
      advanceFakeClock(17);
      if (++frames == 3000) injectQuit();
      const bool scrollWaits = objectivesDone().isOpen() && objectivesDone().state == "WAIT" && objectivesDone().crossA == 1;
      const bool boardWaits = levelEndScreen().state == "WAIT" && levelEndScreen().dFade == 0;
      if (scrollWaits || boardWaits || (popUp().isOpen() && popUp().alpha == 1)) {
        injectKey(key::ENTER, true);
        injectKey(key::ENTER, false);
      }
    };
    mainGame()._update_STATE_end();
    frameObserver() = nullptr;
    appTerminate();
    EXPECT_LT(frames, 3000);
    return mainGame().wynik;
  }
};

TEST_F(QuestStageEnd, TheLastLevelLeadsOnOrBackToTheStagesFirstLevel) {
  struct Case {
    const char* what;
    int stageScore;
    const char* tableResult;
    int stageAfter;
    bool stageRecordKept;
  } const cases[] = {
      {"objectives met", 5000, "GET-NEXT-LEVEL", 2, true},
      {"objectives missed", 100, "LOSE-STAGE", 1, false},
  };
  const StagePtr stage = levelManager().getStageById(1);
  ASSERT_TRUE(stage);
  stage->objectives = {{TObjective::SCORE, 4000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TProfile& p = currentProfile();
    Control::NEW_Quest();
    p.lekcjeTutoriala.clear();  // no tips waiting on the boards
    p.levelID = stage->levelCount();
    p.loadMyLevel();
    auto data = std::make_shared<TStageData>();
    data->id = 1;
    auto earlier = std::make_shared<TLevelData>();
    earlier->id = 1;
    earlier->scores = c.stageScore;
    data->levels.push_back(earlier);
    p.stages = {data};
    mainGame().actStage = stage;
    mainGame().level->score = 0;

    const std::string result = endTheLevel();
    EXPECT_EQ(result, c.tableResult);
    EXPECT_EQ(Control::dispatch(result), "MAPA");
    EXPECT_EQ(p.stageID, c.stageAfter);
    EXPECT_EQ(p.levelID, 1);
    EXPECT_EQ(p.getStageData(1) != nullptr, c.stageRecordKept);
    ASSERT_TRUE(p.questLevel);
    EXPECT_EQ(mainGame().level, p.questLevel) << "the next level to play is dealt";
    EXPECT_EQ(p.questLevel->sourcePath(), levelManager().getStageById(c.stageAfter)->getLevel(1)->sourcePath());
  }
}
