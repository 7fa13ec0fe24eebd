// The controller's quest steps on the current profile: a new quest, the next level, a
// lost stage, a restart, and a quest resumed after the game was closed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../progress/game_content_fixture.h"
#include "app/control.h"
#include "core/globals.h"
#include "engine/files.h"
#include "engine/random.h"
#include "game/card_data.h"
#include "game/level_manager.h"
#include "game/main_game.h"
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
