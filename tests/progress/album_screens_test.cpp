// The album of magic cards and the awards board: where their cards and awards lie, what
// the album shows large, and both as a player sees them over the level end board; the
// scroll of objectives over the table, for a drive objective met during play.

#include "progress/album_screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "game_content_fixture.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/image.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "game/card_data.h"
#include "game/level_manager.h"
#include "game/main_game.h"
#include "progress/awards.h"
#include "progress/level_end_screen.h"
#include "progress/profile.h"
#include "support/harness.h"

namespace {

class Albums : public WithGameScreens {
 protected:
  void SetUp() override {
    WithGameScreens::SetUp();
    globals().pointerImage = loadImage("gfx/point.png");
    levelEndScreen().setup();
    magicCardsScreen().setup();
    awardsScreen().setup();
    loadAwards();
  }
  void TearDown() override {
    globals().pointerImage = nullptr;
    WithGameScreens::TearDown();
  }
};

TEST_F(Albums, TheRingsStartStraightUpAndTheirCardsFaceOut) {
  struct Case {
    int ring;
    std::size_t n;
    float x, y, degrees;
  } const cases[] = {
      {0, 0, 506, 200, 360},   // the top of the outer ring
      {0, 6, 721, 415, 90},    // a quarter round, clockwise
      {0, 12, 506, 630, 360},  // the bottom
      {1, 9, 506, 565, 360},   // the middle ring, 20 degrees apart
      {2, 5, 506, 500, 360},   // the inner ring, 36 degrees apart
  };
  for (const Case& c : cases) {
    float x = 0, y = 0, degrees = 0;
    TMagicCardsScreen::place(TMagicCardsScreen::kRings[c.ring], c.n, x, y, degrees);
    EXPECT_NEAR(x, c.x, 0.01f) << c.ring << "/" << c.n;
    EXPECT_NEAR(y, c.y, 0.01f) << c.ring << "/" << c.n;
    EXPECT_NEAR(std::fmod(degrees, 360.0f), std::fmod(c.degrees, 360.0f), 0.01f) << c.ring << "/" << c.n;
  }
  ASSERT_EQ(magicCardCatalogue().size(), 52u);
  magicCardsScreen().prepare();
  EXPECT_EQ(magicCardsScreen().list1.size(), 24u);
  EXPECT_EQ(magicCardsScreen().list2.size(), 18u);
  EXPECT_EQ(magicCardsScreen().list3.size(), 10u);
}

TEST_F(Albums, OnlyAnOwnedCardUnderThePointerIsShownLarge) {
  TMagicCardsScreen& album = magicCardsScreen();
  album.ekran = &levelEndScreen();
  album.prepare();
  album.alpha = album.dAlpha = 1;
  const CardDataPtr top = album.list1.front();     // straight up on the outer ring
  const CardDataPtr right = *std::next(album.list1.begin(), 6);  // at three o'clock
  currentProfile().magicCards = {top};
  TMouse* mouse = gMouse();
  ASSERT_TRUE(mouse);
  struct Case {
    int x, y;
    CardDataPtr shown;
    float target;
  } const cases[] = {{506, 200, top, 1}, {721, 415, nullptr, -1}, {512, 384, nullptr, -1}};
  for (const Case& c : cases) {
    album.showCard = nullptr;
    mouse->x = c.x;
    mouse->y = c.y;
    album._updateCards();
    EXPECT_EQ(album.showCard, c.shown) << c.x << "," << c.y;
    EXPECT_EQ(album.dShowA, c.target) << c.x << "," << c.y;
  }

  album.showCard = top;
  album.showA = 1;
  currentProfile().magicCards = {top, right};
  cls();
  album.draw();
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) savePixmapPNG(harness::frame(), std::string(keep) + "/magic-cards.png");
}

TEST_F(Albums, AwardsFillTheLeftColumnThenTheRight) {
  struct Case {
    std::size_t n;
    float x, y;
  } const cases[] = {{0, 320, 215}, {6, 320, 575}, {7, 704, 215}, {12, 704, 515}, {13, 704, 575}, {14, 704, 215}};
  for (const Case& c : cases) {
    float x = 0, y = 0;
    TAwardsScreen::place(c.n, x, y);
    EXPECT_EQ(x, c.x) << c.n;
    EXPECT_EQ(y, c.y) << c.n;
  }
  ASSERT_EQ(awardList().size(), 13u);
  currentProfile().awards = {4, 8};
  awardsScreen().prepare(&levelEndScreen());
  awardsScreen().alpha = 1;
  cls();
  awardsScreen().draw();
  // An owned award's title is written in dark red.
  const TPixmap seen = harness::frame();
  float x = 0, y = 0;
  TAwardsScreen::place(3, x, y);  // the fourth award: id 4
  int red = 0;
  for (int py = static_cast<int>(y); py < static_cast<int>(y) + 26; ++py)
    for (int px = static_cast<int>(x) - 80; px < static_cast<int>(x) + 80; ++px) {
      const unsigned char* p = seen.at(px, py);
      red += p[0] > 110 && p[1] < 60 && p[2] < 60;
    }
  EXPECT_GT(red, 20);
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) savePixmapPNG(seen, std::string(keep) + "/awards.png");
}

// A drive objective is met the moment a long enough drive ends: the scroll drops in over
// the table then, striking it through, and only once.
TEST_F(Albums, ADriveObjectiveMetDuringPlayIsAnnouncedOverTheTableOnce) {
  objectivesDone().setup();
  useFakeClock(true);
  setFakeClock(3'000'000);
  const StagePtr stage = levelManager().getStageById(1);
  ASSERT_TRUE(stage);
  stage->objectives = {{TObjective::SCORE, 900000}, {TObjective::DRIVE, 8}};
  struct Case {
    const char* what;
    int longestDrive, driveNow;
    std::vector<std::string> announced;
  } const cases[] = {
      {"a drive of 8 ended", 8, 0, {"1"}},
      {"a drive of 9 still running", 9, 9, {}},
      {"a drive of 7 ended", 7, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TProfile& p = currentProfile();
    p.tryb = "QUEST";
    p.stageID = 1;
    p.levelID = 2;
    p.stages.clear();
    TMainGame& table = mainGame();
    table.setLevel(stage->getLevel(2));
    ASSERT_TRUE(table.level);
    table.setState("NORMAL");
    table.actStage = stage;
    table.objectiveAchieved = {0, 0};
    table.level->longestDrive = c.longestDrive;
    table.level->driveN = c.driveNow;
    clearCaptions();

    int frames = 0;
    std::vector<std::vector<std::string>> scrolls;
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (++frames == 3000) injectQuit();
      TObjectivesDone& scroll = objectivesDone();
      if (scroll.isOpen() && scroll.state == "WAIT" && scroll.crossA == 1) {
        scrolls.push_back(scroll.cele);
        injectKey(key::ENTER, true);
        injectKey(key::ENTER, false);
      }
    };
    table.checkTime = 0;
    table._update_objectives();
    // Checked again later in the level: nothing new to announce.
    advanceFakeClock(1000);
    table._update_objectives();
    frameObserver() = nullptr;
    appTerminate();  // a quit the watch injected is not left for later loops
    EXPECT_LT(frames, 3000);

    if (c.announced.empty()) {
      EXPECT_TRUE(scrolls.empty());
      EXPECT_EQ(table.objectiveAchieved, (std::vector<int>{0, 0}));
      continue;
    }
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls.front(), c.announced);
    EXPECT_EQ(table.objectiveAchieved, (std::vector<int>{0, 1})) << "the level end does not announce it again";
    ASSERT_EQ(objectivesDone().objectivesList.size(), 2u);
    EXPECT_EQ(objectivesDone().objectivesList.back().win, 1) << "struck through";
    EXPECT_EQ(objectivesDone().objectivesList.front().win, 0);
  }
}

}  // namespace
