// Captions on the fake clock and a fixed frame step: their timelines, their deadlines, the
// live list starting afresh, and the shipped pictures.

#include "effects/captions.h"

#include <gtest/gtest.h>

#include <string>

#include "core/delta_time.h"
#include "core/globals.h"
#include "data/texts.h"
#include "engine/clock.h"
#include "support/harness.h"

namespace {

class Captions : public ::testing::Test {
 protected:
  void SetUp() override {
    useFakeClock(true);
    setFakeClock(2'000'000);
    setFrameStep(1);
    clearCaptions();
  }
  void TearDown() override { clearCaptions(); }

  static ImagePtr picture() { return createImage(TPixmap(4, 4), 0); }
  static bool onScreen(const CaptionPtr& c) {
    for (const CaptionPtr& q : liveCaptions())
      if (q == c) return true;
    return false;
  }
  // One frame of 1/60 s.
  static void frame() {
    advanceFakeClock(16);
    updateCaptions();
  }
};

TEST_F(Captions, APictureCaptionZoomsInHoldsFadesAndLeavesAfterItsTime) {
  const CaptionPtr c = createImgCaption(picture(), 512, 384, 2000);
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->a, 0);
  EXPECT_FLOAT_EQ(c->sx, 1.4f);
  for (int i = 0; i < 25; ++i) frame();
  EXPECT_FLOAT_EQ(c->a, 1) << "faded in after 25 frames";
  EXPECT_FLOAT_EQ(c->sx, 1) << "and down to its size after 20";
  int hold = 25;
  while (c->dp == 1 && hold < 200) {
    frame();
    ++hold;
  }
  EXPECT_NEAR(hold, 100, 1) << "holds until its progress is full";
  for (int i = 0; i < 25; ++i) frame();
  EXPECT_FLOAT_EQ(c->a, 0) << "faded out";
  // Invisible, it stays for its time after the hold ended, then goes.
  for (int t = 25 * 16; t < 1900; t += 16) frame();
  EXPECT_TRUE(onScreen(c));
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(onScreen(c));
}

TEST_F(Captions, ASpecialCaptionStopsSpinningAtItsDeadline) {
  const CaptionPtr c = createSpecImgCaption(picture(), 512, 384, 1000);
  ASSERT_TRUE(c);
  for (int i = 0; i < 60; ++i) frame();  // 960 ms: spinning in
  EXPECT_EQ(c->dp, 1);
  EXPECT_GT(c->p, 0.5f);
  EXPECT_LT(c->p, 1) << "the spin-in is not over yet";
  frame();
  frame();  // 992 ms
  EXPECT_EQ(c->dp, 1);
  frame();  // 1008 ms: past the deadline
  EXPECT_EQ(c->dp, 0) << "fading from its deadline on, spin-in or not";
  EXPECT_EQ(c->r, 0);
  EXPECT_LT(c->a, 1);
  for (int i = 0; i < 30 && onScreen(c); ++i) frame();
  EXPECT_FALSE(onScreen(c)) << "gone once its alpha is 0";
}

TEST_F(Captions, NoPictureNoCaption) {
  EXPECT_EQ(createImgCaption(nullptr, 1, 1, 100), nullptr);
  EXPECT_EQ(createSpecImgCaption(nullptr, 1, 1, 100), nullptr);
  EXPECT_TRUE(liveCaptions().empty());
}

// A new level starts the live list afresh; a caption of the old list ending later must
// not take anything from the new one.
TEST_F(Captions, StartingTheListAfreshDropsEveryCaption) {
  const CaptionPtr old = createImgCaption(picture(), 100, 100, 10);
  createSpecImgCaption(picture(), 200, 200, 10);
  clearCaptions();
  EXPECT_TRUE(liveCaptions().empty());
  const CaptionPtr fresh = createImgCaption(picture(), 300, 300, 10);
  old->destroy();
  EXPECT_TRUE(onScreen(fresh));
  EXPECT_EQ(liveCaptions().size(), 1u);
}

TEST_F(Captions, TheShippedPicturesLoad) {
  const std::string saved = globals().contentRoot;
  globals().contentRoot = harness::gameFolder() + "/";
  loadCaptionImages();
  globals().contentRoot = saved;
  for (const char* name : {"1-card", "2-cards", "3-cards", "4-cards", "perfect", "5x-multiplier",
                           "7x-multiplier", "new-magic-card", "combo", "play", "hammer-found",
                           "ice-cleared"})
    EXPECT_NE(captionImage(name), nullptr) << name;
  EXPECT_EQ(captionImage("nothing"), nullptr);
  captionImages().assign(captionImages().size(), nullptr);
}

}  // namespace
