// The awards' checks at their thresholds, the quiet lower awards, and the pop-up that
// announces an award over the screen that ran the check, on the fake clock.

#include "progress/awards.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "game_content_fixture.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "game/level.h"
#include "game/main_game.h"
#include "progress/level_end_screen.h"
#include "progress/profile.h"
#include "progress/profile_manager.h"
#include "support/harness.h"

namespace {

class Awards : public WithGameScreens {
 protected:
  void SetUp() override {
    WithGameScreens::SetUp();
    loadAwards();
    giveAward().setup();
    profileManager().createNewProfile2("Robin");
    mainGame().level = std::make_shared<TLevel>();
    frameObserver() = [this] {
      advanceFakeClock(17);
      ++frames;
      // A pop-up that follows another opens with a new award and no closed frame between.
      if (giveAward().isOpen() && (newPopUp_ || giveAward().award.get() != lastShown_)) {
        shown.push_back(giveAward().award->id);
        lastShown_ = giveAward().award.get();
        newPopUp_ = false;
      }
      if (!giveAward().isOpen()) newPopUp_ = true;
      if (clickAfter > 0 && giveAward().isOpen() && --clickAfter == 0) injectMouseButton(1, true);
    };
  }

  static std::vector<int> held() {
    return std::vector<int>(currentProfile().awards.begin(), currentProfile().awards.end());
  }
  void forget() {
    shown.clear();
    lastShown_ = nullptr;
    newPopUp_ = true;
    frames = 0;
  }

  std::vector<int> shown;  // the awards the pop-up showed, in order
  int frames = 0;
  int clickAfter = 0;  // frames into a pop-up before the player clicks; 0: never

 private:
  bool newPopUp_ = true;
  const TAward* lastShown_ = nullptr;
};

TEST_F(Awards, TheShippedCatalogueNamesThirteenAwards) {
  ASSERT_EQ(awardList().size(), 13u);
  for (int id = 1; id <= 13; ++id) {
    const AwardPtr award = getAwardById(id);
    ASSERT_TRUE(award) << id;
    EXPECT_FALSE(award->title.empty()) << id;
    EXPECT_FALSE(award->descr.empty()) << id;
  }
  EXPECT_EQ(getAwardById(7)->title, "Combo Legend");
  EXPECT_EQ(giveAward().txtInfo, "New award!");
}

// One long combo shows one pop-up: the highest award, the lower ones given quietly.
TEST_F(Awards, CombosShowTheirHighestAwardOnce) {
  struct Case {
    int drive;
    std::vector<int> before, popUps, after;
  } const cases[] = {
      {5, {}, {}, {}},
      {6, {}, {4}, {4}},
      {13, {}, {4}, {4}},
      {14, {}, {5}, {4, 5}},
      {21, {4}, {5}, {4, 5}},
      {22, {}, {6}, {4, 5, 6}},
      {30, {}, {7}, {4, 5, 6, 7}},
      {40, {4, 5, 6, 7}, {}, {4, 5, 6, 7}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "a combo of " << k.drive);
    currentProfile().awards.assign(k.before.begin(), k.before.end());
    forget();
    mainGame().level->driveN = k.drive;
    TAward::checkCombos(&mainGame());
    EXPECT_EQ(shown, k.popUps);
    EXPECT_EQ(held(), k.after);
  }
}

TEST_F(Awards, MagicCardsAndPerfectLevelsCountUp) {
  struct Case {
    const char* what;
    int magicCards, perfects;
    std::vector<int> popUps, after;
  } const cases[] = {
      {"four magic cards", 4, 0, {}, {}},
      {"five magic cards", 5, 0, {11}, {11}},
      {"twenty-six", 26, 0, {12}, {11, 12}},
      {"all fifty-two", 52, 0, {13}, {11, 12, 13}},
      {"no perfect level", 0, 0, {}, {}},
      {"the first perfect level", 0, 1, {8}, {8}},
      {"nine", 0, 9, {8}, {8}},
      {"ten", 0, 10, {8, 9}, {8, 9}},
      {"twenty-nine", 0, 29, {8, 9}, {8, 9}},
      {"thirty", 0, 30, {8, 9, 10}, {8, 9, 10}},
  };
  const CardDataList magic = currentProfile().getAvailableMagicCards();
  ASSERT_GE(magic.size(), 52u);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TProfile& p = currentProfile();
    p.awards.clear();
    p.magicCards.assign(magic.begin(), std::next(magic.begin(), k.magicCards));
    p.stages.clear();
    auto stage = std::make_shared<TStageData>();
    for (int l = 0; l < 31; ++l) {
      auto level = std::make_shared<TLevelData>();
      level->cardsLeft = l < k.perfects ? 0 : 3;
      stage->levels.push_back(level);
    }
    p.stages.push_back(stage);
    forget();
    TAward::checkMagicCards(&mainGame());
    TAward::checkPerfects(&mainGame());
    EXPECT_EQ(shown, k.popUps);
    EXPECT_EQ(held(), k.after);
  }
}

// Stage 1, 7 and the last stage mastered: all objectives met at level 10, seen on the level
// end screen.
TEST_F(Awards, MasteringAStageCountsOnlyAtItsLastLevelWithEveryObjective) {
  const int lastStage = static_cast<int>(levelManager().stages.size());
  ASSERT_EQ(lastStage, 12);
  struct Case {
    const char* what;
    int stage, level;
    bool allMet, onTheLevelEnd;
    std::vector<int> popUps;
  } const cases[] = {
      {"stage 1 mastered", 1, 10, true, true, {1}},
      {"one objective missed", 1, 10, false, true, {}},
      {"level 9", 1, 9, true, true, {}},
      {"checked from the table", 1, 10, true, false, {}},
      {"stage 7", 7, 10, true, true, {2}},
      {"stage 6", 6, 10, true, true, {}},
      {"the last stage", 12, 10, true, true, {3}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TProfile& p = currentProfile();
    p.awards.clear();
    p.stageID = k.stage;
    p.levelID = k.level;
    levelEndScreen().objectivesList.assign(2, TObjectiveText{});
    levelEndScreen().objectivesList.front().win = 1;
    levelEndScreen().objectivesList.back().win = k.allMet ? 1 : 0;
    forget();
    TAward::checkStageMasters(k.onTheLevelEnd ? static_cast<TEkran*>(&levelEndScreen()) : &mainGame());
    EXPECT_EQ(shown, k.popUps);
  }
}

TEST_F(Awards, ThePopUpStaysTwoSecondsOrUntilAClick) {
  mainGame().level->driveN = 6;
  forget();
  TAward::check_easyCombo(&mainGame());
  EXPECT_EQ(shown, std::vector<int>{4});
  // Two seconds from opening (fading in meanwhile), then 20 frames out, at 17 ms a frame.
  EXPECT_NEAR(frames, TGiveAward::kShowMs / 17 + 20, 4);
  EXPECT_TRUE(TAward::haveAward(4));

  currentProfile().awards.clear();
  forget();
  clickAfter = 30;
  TAward::check_easyCombo(&mainGame());
  EXPECT_NEAR(frames, 30 + 20, 4) << "a click closes it early";
  injectMouseButton(1, false);
  EXPECT_EQ(held(), std::vector<int>{4}) << "held once, however it closed";
}

TEST_F(Awards, AnAwardTheCatalogueLacksIsNeitherShownNorStored) {
  std::erase_if(awardList(), [](const AwardPtr& a) { return a->id == 5 || a->id == 4; });
  mainGame().level->driveN = 14;
  forget();
  TAward::checkCombos(&mainGame());
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(held().empty());
  loadAwards();
}

// The three lines on a framed board over the darkened table, the award's name in red ink
// centred on it; a picture of it is kept on request.
TEST_F(Awards, ThePopUpShowsTheAwardOnItsBoardOverTheScreenBehind) {
  currentProfile().tryb = "FREE-PLAY";
  mainGame().setLevel(levelManager().getRandomLevel());
  mainGame().prepare();
  mainGame().alpha = 1;
  mainGame().fade = 0;
  giveAward().prepare(getAwardById(7), &mainGame());
  giveAward().alpha = 1;
  cls();
  giveAward().draw();
  const TPixmap shot = harness::frame();
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) savePixmapPNG(shot, std::string(keep) + "/award.png");
  ASSERT_TRUE(giveAward().board) << "the board picture is installed";
  // The board's cream sheet behind the lines, and the red name on it, as much of it left
  // of the middle as right.
  const unsigned char* sheet = shot.at(300, 470);
  EXPECT_GT(sheet[0], 200);
  EXPECT_GT(sheet[1], 190);
  int left = 0, right = 0;
  for (int y = 405; y < 455; ++y) {
    for (int x = 262; x < 762; ++x) {
      const unsigned char* px = shot.at(x, y);
      if (px[0] > 110 && px[1] < 60 && px[2] < 60) (x < 512 ? left : right)++;
    }
  }
  EXPECT_GT(left, 200);
  EXPECT_NEAR(left, right, (left + right) / 4) << "centred on the middle";
}

}  // namespace
