// Bushes: their kinds from data/bushes.dat, the sway on the frame timer of the fake
// clock, drawing turned about the root, and their pictures held only while a background
// that places them is loaded.

#include "effects/bushes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "effects/background.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "support/harness.h"

namespace {

class Bushes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    root = harness::makeTempFolder("bushes") + "/";
    savedRoot = globals().contentRoot;
    globals().contentRoot = root;
    bushKinds().clear();
    backgroundCatalogue().clear();
    useFakeClock(true);
    setFakeClock(3'000'000);
  }
  void TearDown() override {
    backgroundCatalogue().clear();
    bushKinds().clear();
    globals().contentRoot = savedRoot;
    setFrameStep(1);
  }
  void write(const std::string& path, const std::string& text) { harness::writeFile(root + path, text); }

  // A green upright bar 8 x 40 whose root, the handle, is its bottom centre (4, 40), with
  // a flag 12 x 8 to the right of its top, so a mirrored picture can be told apart.
  void writeBarPicture(const std::string& path) {
    TPixmap pm(20, 40);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 20; ++x) {
        unsigned char* p = pm.at(x, y);
        const bool solid = x < 8 || y < 8;
        p[0] = 0, p[1] = solid ? 220 : 0, p[2] = 0, p[3] = solid ? 255 : 0;
      }
    write(path + ".keep", "");
    ASSERT_TRUE(savePixmapPNG(pm, root + path));
  }

  // Kind 1 sways 0.02 a frame by 5 degrees; kind 9 by 90 degrees, to see the turn.
  void writeKinds() {
    writeBarPicture("gfx/bar.png");
    write("data/bushes.dat",
          "bushes {\n\ti = 2\n"
          "\tbush1 {\n\t\tid = 1\n\t\thandle = 4, 40\n\t\tspeed = 0.02\n\t\tamplituda = 5\n"
          "\t\tgfx = \"gfx/bar.png\"\n\t}\n"
          "\tBUSH2 {\n\t\tID = 9\n\t\thandle = 4, 40\n\t\tspeed = 0.01\n\t\tAmplituda = 90\n"
          "\t\tgfx = \"gfx/bar.png\"\n\t}\n}\n");
    loadBushes();
  }

  // One frame of 1/60 s on the fake clock, through the game's frame timer.
  static void frame(int index) {
    advanceFakeClock(index % 3 == 0 ? 16 : 17);
    frameTimerStep();
  }

  std::string root, savedRoot;
};

TEST_F(Bushes, KindsComeFromTheirFile) {
  writeKinds();
  ASSERT_EQ(bushKinds().size(), 2u);
  const BushDataPtr fern = TBushData::getBushData(1);
  ASSERT_NE(fern, nullptr);
  EXPECT_EQ(fern->handleX, 4);
  EXPECT_EQ(fern->handleY, 40);
  EXPECT_FLOAT_EQ(fern->speed, 0.02f);
  EXPECT_EQ(fern->amplituda, 5);
  EXPECT_EQ(fern->url, "gfx/bar.png");
  ASSERT_NE(TBushData::getBushData(9), nullptr);
  EXPECT_EQ(TBushData::getBushData(9)->amplituda, 90);
  EXPECT_EQ(TBushData::getBushData(2), nullptr);
  // A count beyond what is listed, and broken numbers, give what is there.
  write("data/bushes.dat",
        "bushes {\n\ti = 400\n\tbush1 {\n\t\tid = 3\n\t\tspeed = nan\n\t\tamplituda = inf\n\t}\n}\n");
  testing::internal::CaptureStderr();
  loadBushes();
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(bushKinds().size(), 1u);
  EXPECT_EQ(bushKinds().front()->speed, 0);
  EXPECT_EQ(bushKinds().front()->amplituda, 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(createBush(1, 0, 0, 1, 1), nullptr) << "that kind is gone";
  EXPECT_NE(testing::internal::GetCapturedStderr().find("No bush kind 1"), std::string::npos);
}

// At 0.02 a frame step a bush swings from one side to the other in 100 frames of 60 a
// second, or in 50 frames of 30: the same time on the clock. It never leaves its amplitude.
TEST_F(Bushes, SwayBetweenTheirLimitsOnTheClock) {
  writeKinds();
  struct Case {
    int frameMs;  // 0: 60 a second, as 16/17/17 ms
    int framesPerSwing;
  } const cases[] = {{0, 100}, {33, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.framesPerSwing);
    const BushPtr bush = createBush(1, 100, 100, 1, 1);
    ASSERT_NE(bush, nullptr);
    bush->per = -1;
    bush->dPer = 1;
    frameTimerStep();  // the timer starts from now
    std::vector<int> turnsAt;  // frames at which it reached a side
    float lowest = 0, highest = 0;
    for (int i = 1; i <= 4 * c.framesPerSwing + 2; ++i) {
      if (c.frameMs) {
        advanceFakeClock(c.frameMs);
        frameTimerStep();
      } else {
        frame(i);
      }
      const float before = bush->dPer;
      bush->update();
      lowest = std::min(lowest, bush->getRot());
      highest = std::max(highest, bush->getRot());
      if (bush->dPer != before) turnsAt.push_back(i);
    }
    ASSERT_GE(turnsAt.size(), 3u);
    // A swing ends on the first frame that reaches the side: up to one frame late.
    for (std::size_t k = 0; k < turnsAt.size(); ++k) {
      const int length = turnsAt[k] - (k == 0 ? 0 : turnsAt[k - 1]);
      EXPECT_GE(length, c.framesPerSwing - 1) << "swing " << k;
      EXPECT_LE(length, c.framesPerSwing + 1) << "swing " << k;
    }
    EXPECT_FLOAT_EQ(lowest, -5);
    EXPECT_FLOAT_EQ(highest, 5);
  }
  // Placed bushes start at a random phase within the swing, heading either way.
  bool headedLeft = false, headedRight = false;
  for (int i = 0; i < 40; ++i) {
    const BushPtr bush = createBush(1, 0, 0, 1, 1);
    EXPECT_GE(bush->per, -1);
    EXPECT_LE(bush->per, 1);
    (bush->dPer < 0 ? headedLeft : headedRight) = true;
  }
  EXPECT_TRUE(headedLeft && headedRight);
}

// Drawn at its root: upright at rest, lying on its side at a 90 degree turn, the root
// staying where it was placed. A negative scale mirrors the picture.
TEST_F(Bushes, TurnAboutTheirRoot) {
  writeKinds();
  const auto green = [](const TPixmap& shot, int x, int y) { return shot.at(x, y)[1] > 150; };
  const BushPtr bush = createBush(9, 300, 300, 1, 1);
  ASSERT_NE(bush, nullptr);
  bush->per = 0;
  cls();
  bush->draw();
  TPixmap shot = harness::frame();
  EXPECT_TRUE(green(shot, 300, 280)) << "upright above the root";
  EXPECT_TRUE(green(shot, 310, 263)) << "the flag to the right of the top";
  EXPECT_FALSE(green(shot, 290, 263));
  EXPECT_FALSE(green(shot, 320, 297));
  EXPECT_FALSE(green(shot, 280, 297));

  bush->per = 1;  // a full turn of 90 degrees
  ASSERT_FLOAT_EQ(bush->getRot(), 90);
  cls();
  bush->draw();
  shot = harness::frame();
  EXPECT_FALSE(green(shot, 300, 280)) << "no longer upright";
  EXPECT_NE(green(shot, 320, 300), green(shot, 280, 300)) << "lying to one side of the root";

  const BushPtr mirrored = createBush(9, 300, 300, -1, 1);
  mirrored->per = 0;
  cls();
  mirrored->draw();
  shot = harness::frame();
  EXPECT_TRUE(green(shot, 300, 280));
  EXPECT_TRUE(green(shot, 290, 263)) << "the flag to the left";
  EXPECT_FALSE(green(shot, 310, 263));
}

// A background places its bushes; the kinds' pictures are decoded with the first bush and
// let go when the last background placing them is released.
TEST_F(Bushes, ComeAndGoWithTheirBackground) {
  writeKinds();
  TPixmap sky(16, 16);
  write("gfx/sky.keep", "");
  ASSERT_TRUE(savePixmapPNG(sky, root + "gfx/sky.png"));
  write("data/a.dat",
        "background {\n\tbackGFX = \"gfx/sky.png\"\n\tbushes {\n\t\ti = 3\n"
        "\t\tb1 = 1, 100.5, 200, -1, 0.5\n\t\tb2 = 7, 10, 20, 1, 1\n\t\tB3 = 9, 900, 600, 1.5, 1.5\n\t}\n}\n");
  write("data/b.dat", "backGround {\n\tbackGFX = \"gfx/sky.png\"\n\tBushes {\n\t\ti = 1\n\t\tb1 = 9, 5, 5, 1, 1\n\t}\n}\n");
  write("data/backgrounds.dat",
        "backgrounds {\n\ti = 2\n\tbg1 {\n\t\tid = 1\n\t\turl = \"data/a.dat\"\n\t}\n"
        "\tbg2 {\n\t\tid = 2\n\t\turl = \"data/b.dat\"\n\t}\n}\n");
  loadBackgroundCatalogue();
  const BackgroundPtr a = getBackground(1), b = getBackground(2);
  ASSERT_TRUE(a && b);
  const BushDataPtr fern = TBushData::getBushData(1), tall = TBushData::getBushData(9);
  EXPECT_FALSE(fern->imageLoaded()) << "nothing is decoded before a background needs it";

  testing::internal::CaptureStderr();
  a->loadMe();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("No bush kind 7"), std::string::npos);
  ASSERT_EQ(a->bushes.size(), 2u) << "the unknown kind is left out";
  const TBush& first = *a->bushes.front();
  EXPECT_EQ(first.bd, fern);
  EXPECT_EQ(first.x, 100.5f);
  EXPECT_EQ(first.y, 200);
  EXPECT_EQ(first.sx, -1);
  EXPECT_EQ(first.sy, 0.5f);
  EXPECT_EQ(a->bushes.back()->bd, tall);
  EXPECT_TRUE(fern->imageLoaded());

  // The phase moves with the background's update.
  const float phase = first.per;
  setFrameStep(1);
  a->update();
  EXPECT_NE(first.per, phase);

  b->loadMe();
  EXPECT_EQ(a->bushes.back()->img, b->bushes.front()->img) << "one picture per kind";
  releaseBackgroundsExcept(b.get());
  EXPECT_FALSE(a->loaded());
  EXPECT_TRUE(a->bushes.empty());
  EXPECT_FALSE(fern->imageLoaded()) << "only the released background placed it";
  EXPECT_TRUE(tall->imageLoaded()) << "the kept background still places it";
  EXPECT_TRUE(b->loaded());
  releaseBackgroundsExcept(nullptr);
  EXPECT_FALSE(tall->imageLoaded());
  // Drawing a released background loads it again.
  a->check();
  EXPECT_TRUE(a->loaded());
  EXPECT_EQ(a->bushes.size(), 2u);
}

}  // namespace
