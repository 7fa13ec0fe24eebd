// The credits: the styles of "credits.txt" lines, and the roll starting again from below
// once everything has gone over the top.

#include "frame/credits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/image.h"
#include "support/harness.h"

namespace {

class Credits : public ::testing::Test {
 protected:
  // The current directory is switched to the game folder so that setup() reads the shipped files.
  // TearDown puts the previous directory back for the tests that follow.
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    useFakeClock(true);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(harness::gameFolder());
    credits().setup();
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

TEST_F(Credits, MarkedLinesBecomeHeadingsAndEmptyLinesLeaveNoGap) {
  TCredits& c = credits();
  // Lines in $…$ use font3 and lines in #…# use font2; the marks and any trailing "\r" are
  // removed. Plain lines use font1, and empty lines are dropped entirely.
  c.readLines({"$Tarnwick$", "", "#Made by#\r", "the team", "#ab#", "x"});
  struct Line {
    const char* txt;
    TImageFont* font;
  } const want[] = {{"Tarnwick", c.font3}, {"Made by", c.font2}, {"the team", c.font1}, {"ab", c.font2}, {"x", c.font1}};
  ASSERT_EQ(c.lista.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(c.lista[i].txt, want[i].txt) << i;
    EXPECT_EQ(c.lista[i].font, want[i].font) << i;
  }
  EXPECT_NE(c.font1, c.font3);
}

TEST_F(Credits, TheShippedCreditsReadOverTheirPicture) {
  TCredits& c = credits();
  ASSERT_GE(c.lista.size(), 10u) << "the shipped credits.txt";
  c.prepare(nullptr);
  ASSERT_TRUE(c.img) << "the picture is read when the credits open";
  // Full alpha makes the text draw at full strength, so the pixel count below does not depend on
  // any fade.
  c.alpha = c.dAlpha = 1;
  c.y = 120;
  cls();
  c.draw();
  const TPixmap seen = harness::frame();
  // The first line, the game's name, is written in the cyan-to-white letters.
  int lettered = 0;
  for (int y = 120; y < 180; ++y)
    for (int x = 300; x < 724; ++x) {
      const unsigned char* p = seen.at(x, y);
      // A pixel counts when both its green and blue channels are above 190, which matches
      // cyan-to-white letters.
      lettered += p[1] > 190 && p[2] > 190;
    }
  EXPECT_GT(lettered, 200);
  // When the variable names a folder, the drawn frame is saved there for a person to inspect.
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) savePixmapPNG(seen, std::string(keep) + "/credits.png");
}

TEST_F(Credits, TheRollStartsAgainFromBelowOnceAllHasGoneOverTheTop) {
  TCredits& c = credits();
  c.readLines({"one", "two"});
  c.prepare(nullptr);
  // Two lines, each font1's height plus 2. For example, a 30-pixel font gives tall = 64.
  const float tall = 2.0f * static_cast<float>(c.font1->Height() + 2);
  c.y = -tall + 1;  // the last line's bottom still on screen
  c.draw();
  EXPECT_EQ(c.y, -tall + 1);
  c.y = -tall - 1;
  c.draw();
  // Once y goes below -tall, the whole roll is above the top and y resets to 800.
  EXPECT_EQ(c.y, 800);

  c.readLines({});
  c.y = 0;
  c.draw();
  EXPECT_EQ(c.y, 0) << "nothing has gone over the top yet";
  c.y = -1;
  c.draw();
  // An empty roll has zero height, so any negative y resets it.
  EXPECT_EQ(c.y, 800) << "an empty roll jumps back at once";
}

}  // namespace
