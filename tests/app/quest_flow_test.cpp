// The controller's quest steps on the current profile: a new quest, the next level, a
// lost stage, a restart, and a quest resumed after the game was closed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
#include "progress/awards.h"
#include "progress/shop.h"
#include "progress/level_end_screen.h"
#include "progress/profile_manager.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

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

// Only the table or the map is ever saved as the place to resume; whatever else an edited
// or damaged file says (a result that ends the game or erases a stage) opens the map.
TEST_F(QuestFlow, AResumedQuestGoesOnlyToTheTableOrTheMap) {
  struct Case {
    const char* where;
    const char* resumes;
  } const cases[] = {{"MAIN-GAME", "MAIN-GAME"}, {"mapa", "MAPA"}, {"END", "MAPA"},
                     {"LOSE-STAGE", "MAPA"},     {"GET-NEXT-LEVEL", "MAPA"}, {"EDITOR", "MAPA"}};
  TProfile& p = currentProfile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Control::NEW_Quest();
    p.stages = {std::make_shared<TStageData>()};
    p.stages.front()->id = 1;
    p.where = c.where;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Control::RESUME_Quest(), c.resumes);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.stages.size(), 1u) << "nothing of the quest is lost";
    EXPECT_TRUE(p.questLevel);
  }
}

// Awards outlive a finished quest; a quest given up for a new one (the title asks first)
// starts from nothing.
TEST_F(QuestFlow, ANewQuestKeepsTheAwardsUnlessAQuestWasGivenUp) {
  TProfile& p = currentProfile();
  Control::NEW_Quest();
  p.awards = {1, 8};
  p.stageID = static_cast<int>(levelManager().stages.size());
  p.levelID = levelManager().getStageById(p.stageID)->levelCount();
  EXPECT_EQ(Control::QUEST_getNextLevel(), "END-STORY");
  EXPECT_FALSE(p.canResumeQuest());
  EXPECT_EQ(p.awards, (std::list<int>{1, 8})) << "after the outro";
  EXPECT_EQ(Control::NEW_Quest(), "STORY");
  EXPECT_EQ(p.awards, (std::list<int>{1, 8})) << "the next quest starts with them";

  ASSERT_TRUE(p.canResumeQuest());
  EXPECT_EQ(Control::NEW_Quest(), "STORY");
  EXPECT_TRUE(p.awards.empty()) << "a quest in progress given up";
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

// The game stopped at any moment of a level's end: killed (what was saved stays) or closed
// (the exit's save runs once more). Either way the level counts once and the quest goes on
// from the next level, or from the lost stage's first.
class LevelEndStops : public QuestStageEnd {
 protected:
  void SetUp() override {
    QuestStageEnd::SetUp();
    sklep().setup();
    magicCardsScreen().setup();
    awardsScreen().setup();
    giveAward().setup();
    savedAwards_ = awardList();
    loadAwards();
  }
  void TearDown() override {
    awardList() = savedAwards_;
    QuestStageEnd::TearDown();
  }
  std::vector<AwardPtr> savedAwards_;

  struct Saved {
    int score = -1, stage = -1, level = -1;
    std::string where;
    bool levelToPlay = false;
    int questLevelsPlayed = -1, freeLevelsPlayed = -1;
  };

  // The player's file as a restart reads it: from a copy of the data folder as it is now
  // (a kill), or after the exit's save (a close).
  static Saved restartAfter(bool closed) {
    if (closed) profileManager().save();
    const std::string copy = harness::makeTempFolder(closed ? "closed" : "killed");
    std::filesystem::remove_all(copy);
    std::filesystem::copy(globals().dataFolder, copy, std::filesystem::copy_options::recursive);
    const ProfilePtr p = TProfile::load(copy + "/Profiles/" + currentProfile().getMyID() + "/profile.dat");
    Saved saved;
    if (!p) return saved;
    saved.score = p->score;
    saved.stage = p->stageID;
    saved.level = p->levelID;
    saved.where = p->where;
    saved.levelToPlay = p->questLevel && !p->questLevel->cards.empty();
    saved.questLevelsPlayed = p->questStats.levelsPlayed;
    saved.freeLevelsPlayed = p->freeStats.levelsPlayed;
    return saved;
  }
};

TEST_F(LevelEndStops, ALevelCountsOnceWheneverTheGameStops) {
  enum class At { Scroll, Award, Board, Shop, Album, Awards, Lost, NextDeal };
  struct Case {
    const char* what;
    At at;
    const char* button;  // on the board, to reach the moment
  } const cases[] = {
      {"the objectives scroll", At::Scroll, nullptr}, {"the award pop-up", At::Award, nullptr},
      {"the board", At::Board, nullptr},              {"the shop", At::Shop, "shop"},
      {"the magic-card album", At::Album, "cards"},   {"the awards board", At::Awards, "quest_viewAwards"},
      {"the board of a lost stage", At::Lost, nullptr}, {"the next level's deal", At::NextDeal, nullptr},
  };
  const StagePtr stage = levelManager().getStageById(1);
  ASSERT_TRUE(stage);
  stage->objectives = {{TObjective::SCORE, 4000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The stage's last level, its objective met by this level (or missed); the deal's case
    // plays a level in the middle of the stage.
    const bool lost = c.at == At::Lost;
    const bool middle = c.at == At::NextDeal;
    TProfile& p = currentProfile();
    Control::NEW_Quest();
    p.lekcjeTutoriala.clear();
    p.awards.clear();
    p.score = 300;
    p.levelID = middle ? 3 : stage->levelCount();
    p.loadMyLevel();
    auto data = std::make_shared<TStageData>();
    data->id = 1;
    auto earlier = std::make_shared<TLevelData>();
    earlier->id = 1;
    earlier->scores = lost ? 100 : 3990;
    data->levels.push_back(earlier);
    p.stages = {data};
    mainGame().actStage = stage;
    mainGame().objectiveAchieved = {0};
    mainGame().level->score = 40;
    ASSERT_TRUE(profileManager().save());
    const int playedBefore = p.questStats.levelsPlayed;

    Saved killed, closed;
    bool stopped = false, clicked = false;
    harness::ScriptedClicks clicks(2, 4);
    const auto stopHere = [&] {
      if (stopped) return;
      stopped = true;
      killed = restartAfter(false);
      closed = restartAfter(true);
    };
    int frames = 0;
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (++frames == 4000) injectQuit();
      if (clicks.busy()) return;
      const auto enter = [] { harness::ScriptedClicks::press(key::ENTER); };
      const auto escape = [] { harness::ScriptedClicks::press(key::ESCAPE); };
      if (objectivesDone().isOpen()) {
        if (c.at == At::Scroll) stopHere();
        if (objectivesDone().state == "WAIT" && objectivesDone().crossA == 1) enter();
        return;
      }
      if (giveAward().isOpen()) {
        if (c.at == At::Award) stopHere();
        return;  // it closes by itself
      }
      if (sklep().isOpen() || magicCardsScreen().isOpen() || awardsScreen().isOpen()) {
        stopHere();
        if (frames % 10 == 0) escape();
        return;
      }
      if (popUp().isOpen()) {
        if (popUp().alpha == 1) enter();
        return;
      }
      if (levelEndScreen().state != "WAIT" || levelEndScreen().dFade != 0 || levelEndScreen().tAlpha < 1) return;
      if (c.button && !clicked) {
        clicked = true;
        const harness::ItemPoint at = harness::itemCentre(levelEndScreen().Gui.get(), c.button);
        ASSERT_TRUE(at.found) << c.button;
        clicks.clickAt(at.x, at.y);
        return;
      }
      if (c.at == At::Board || c.at == At::Lost) stopHere();
      enter();
    };
    mainGame()._update_STATE_end();
    frameObserver() = nullptr;
    appTerminate();
    ASSERT_LT(frames, 4000);
    const int paid = levelEndScreen()._totalScore;
    EXPECT_GT(paid, 0);
    const std::string next = Control::dispatch(mainGame().wynik);
    if (c.at == At::NextDeal) {
      // The controller has taken the step; the table deals the next level.
      mainGame().prepare();
      stopHere();
    }
    ASSERT_TRUE(stopped) << "the moment came";

    const int stageAfter = lost || middle ? 1 : 2;
    const int levelAfter = middle ? 4 : 1;
    for (const Saved& saved : {killed, closed}) {
      EXPECT_EQ(saved.score, 300 + paid) << "paid once";
      EXPECT_EQ(saved.stage, stageAfter);
      EXPECT_EQ(saved.level, levelAfter);
      EXPECT_EQ(saved.where, middle ? "MAIN-GAME" : "MAPA");
      EXPECT_TRUE(saved.levelToPlay) << "the next level waits to be played, not the finished one";
      EXPECT_EQ(saved.questLevelsPlayed, playedBefore + 1) << "counted in the figures once";
    }
    EXPECT_EQ(p.questStats.levelsPlayed, playedBefore + 1);
    // The game that went on agrees with what a restart would find.
    EXPECT_EQ(next, middle ? "MAIN-GAME" : "MAPA");
    EXPECT_EQ(p.score, 300 + paid);
    EXPECT_EQ(p.stageID, stageAfter);
    EXPECT_EQ(p.levelID, levelAfter);
    mainGame().finish();
  }
}

namespace {

// Free play and a quest level left through the table's menu: a free-play level counts once
// in free play's figures, on its board or left through the menu, whenever the game stops;
// a quest level left to be resumed does not count until it is finished.
TEST_F(LevelEndStops, FreePlayCountsOnceAndAQuestLevelLeftCountsWhenFinished) {
  struct Case {
    const char* what;
    const char* tryb;
    bool viaMenu;
    int freeAdded, questAdded;
  } const cases[] = {
      {"a free-play level ended on its board", "FREE-PLAY", false, 1, 0},
      {"a free-play level left through the menu", "FREE-PLAY", true, 1, 0},
      {"a quest level left through the menu", "QUEST", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TProfile& p = currentProfile();
    Control::NEW_Quest();
    p.lekcjeTutoriala.clear();
    p.tryb = c.tryb;
    if (p.tryb == "FREE-PLAY") mainGame().setLevel(levelManager().getRandomLevel());
    ASSERT_TRUE(mainGame().level);
    mainGame().level->score = 30;
    ASSERT_TRUE(profileManager().save());
    const Saved before = restartAfter(false);

    // What a restart would find at each moment the game could stop.
    std::vector<Saved> stops;
    if (c.viaMenu) {
      // Left through the menu the level is recorded as the table returns and saved by the
      // controller (or the exit's save); a kill before that counts nothing.
      mainGame().menuChoice("MAIN-MENU");
      stops.push_back(restartAfter(true));
    } else {
      frameObserver() = [&] {
        advanceFakeClock(17);
        if (levelEndScreen().state != "WAIT" || levelEndScreen().dFade != 0 || levelEndScreen().tAlpha < 1) return;
        if (stops.empty()) {
          stops.push_back(restartAfter(false));
          stops.push_back(restartAfter(true));
        }
        harness::ScriptedClicks::press(key::ENTER);
      };
      mainGame()._update_STATE_end();
      frameObserver() = nullptr;
      appTerminate();
      ASSERT_EQ(stops.size(), 2u) << "the board came";
      EXPECT_EQ(Control::dispatch(mainGame().wynik), "MAIN-MENU");
    }
    stops.push_back(restartAfter(true));  // the controller saved on, the game then closed
    for (const Saved& saved : stops) {
      EXPECT_EQ(saved.freeLevelsPlayed, before.freeLevelsPlayed + c.freeAdded);
      EXPECT_EQ(saved.questLevelsPlayed, before.questLevelsPlayed + c.questAdded);
    }
    mainGame().finish();
  }
  // The quest level left above is resumed and finished: now it counts, once.
  TProfile& p = currentProfile();
  p.tryb = "QUEST";
  p.where = "MAIN-GAME";
  ASSERT_EQ(Control::RESUME_Quest(), "MAIN-GAME");
  const int questBefore = p.questStats.levelsPlayed;
  mainGame().actStage = levelManager().getStageById(p.stageID);
  int frames = 0;
  frameObserver() = [&frames] {
    advanceFakeClock(17);
    if (++frames == 4000) injectQuit();
    const bool scrollWaits = objectivesDone().isOpen() && objectivesDone().state == "WAIT" && objectivesDone().crossA == 1;
    const bool boardWaits = levelEndScreen().state == "WAIT" && levelEndScreen().dFade == 0 && levelEndScreen().tAlpha >= 1;
    if (scrollWaits || boardWaits || (popUp().isOpen() && popUp().alpha == 1)) harness::ScriptedClicks::press(key::ENTER);
  };
  mainGame()._update_STATE_end();
  frameObserver() = nullptr;
  appTerminate();
  EXPECT_LT(frames, 4000);
  Control::dispatch(mainGame().wynik);
  EXPECT_EQ(p.questStats.levelsPlayed, questBefore + 1);
  EXPECT_EQ(restartAfter(true).questLevelsPlayed, questBefore + 1);
}

}  // namespace
