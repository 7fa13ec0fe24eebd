// The quest map: runes of the stages reached and ahead, the story told letter by letter,
// and the play button starting the profile's level.

#include "screens/map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../progress/game_content_fixture.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "game/main_game.h"
#include "progress/profile_manager.h"
#include "support/harness.h"

namespace {

class MapScreen : public WithGameScreens {
 protected:
  void SetUp() override {
    WithGameScreens::SetUp();
    levelEndScreen().setup();
    mapa().setup();
    ASSERT_TRUE(mapa().Gui) << "the map's GUI file loads";
    profileManager().createNewProfile2("Robin");
  }

  // Frames of the map on the fake clock.
  static void frames(int n) {
    for (int i = 0; i < n; ++i) {
      advanceFakeClock(17);
      cls();
      mapa().update();
      mapa().draw();
      flipFrame();
    }
  }

  // How bright the picture is around a point.
  static int brightness(const TPixmap& shot, float x, float y) {
    int sum = 0;
    for (int dy = -8; dy <= 8; ++dy)
      for (int dx = -8; dx <= 8; ++dx) {
        const unsigned char* p = shot.at(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
        sum += p[0] + p[1] + p[2];
      }
    return sum;
  }

};

TEST_F(MapScreen, RunesShowTheStagesReachedAndAhead) {
  currentProfile().stageID = 3;
  mapa().prepare();
  frames(120);
  cls();
  mapa().draw();
  const TPixmap shot = harness::frame();
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) savePixmapPNG(shot, std::string(keep) + "/map.png");
  // The map picture differs under each rune; a rune against its own kind of place.
  cls();
  const StagePtr reached = levelManager().getStageById(2), ahead = levelManager().getStageById(5);
  ASSERT_TRUE(reached && ahead && reached->rune && ahead->rune);
  // The same rune drawn once as reached and once as ahead, on black.
  setClsColor(0, 0, 0);
  cls();
  setColor(255, 255, 255);
  setAlpha(1);
  setScale(1, 1);
  currentProfile().stageID = 5;
  ahead->draw();
  const int asReached = brightness(harness::frame(), ahead->runeDim.x, ahead->runeDim.y);
  cls();
  currentProfile().stageID = 3;
  ahead->draw();
  const int asAhead = brightness(harness::frame(), ahead->runeDim.x, ahead->runeDim.y);
  EXPECT_GT(asReached, asAhead + asAhead / 4) << "a rune reached shines; one ahead is faint";
}

TEST_F(MapScreen, TheStoryIsToldLetterByLetter) {
  currentProfile().stageID = 1;
  mapa().prepare();
  ASSERT_FALSE(mapa().storyTexts.empty()) << "the first stage has its story";
  const auto shown = [] {
    int letters = 0, total = 0;
    for (const TStoryText& line : mapa().storyTexts) {
      total += static_cast<int>(line.a.size());
      for (float a : line.a) letters += a >= 1 ? 1 : 0;
    }
    return std::pair{letters, total};
  };
  frames(10);
  const auto [early, total] = shown();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, total) << "not all at once";
  frames(1500);
  EXPECT_EQ(shown().first, total) << "the whole story in the end";

  // A click shows it all at once.
  mapa().prepare();
  frames(3);
  mapa().showTexts();
  EXPECT_EQ(shown().first, total);
}

TEST_F(MapScreen, PlayStartsTheProfilesLevel) {
  TProfile& p = currentProfile();
  p.tryb = "QUEST";
  p.stageID = 3;
  p.levelID = 4;
  mapa().prepare();
  EXPECT_EQ(p.where, "MAPA");
  mapa().goPlay();
  EXPECT_EQ(mapa().wynik, "MAIN-GAME");
  ASSERT_TRUE(p.questLevel);
  EXPECT_EQ(mainGame().level, p.questLevel);
  EXPECT_NE(p.questLevel->sourcePath().find(levelManager().getStageById(3)->levelsUrls[3]), std::string::npos)
      << "stage 3, level 4";
}

}  // namespace
