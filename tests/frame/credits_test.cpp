// The credits: the styles of "credits.txt" lines, and the roll starting again from below
// once everything has gone over the top.

#include "frame/credits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/virtual_display.h"
#include "engine/clock.h"
#include "support/harness.h"

namespace {

class Credits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    useFakeClock(true);
    credits().setup();
  }
};

TEST_F(Credits, MarkedLinesBecomeHeadingsAndEmptyLinesLeaveNoGap) {
  TCredits& c = credits();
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

TEST_F(Credits, TheRollStartsAgainFromBelowOnceAllHasGoneOverTheTop) {
  TCredits& c = credits();
  c.readLines({"one", "two"});
  c.prepare(nullptr);
  const float tall = 2.0f * static_cast<float>(c.font1->Height() + 2);
  c.y = -tall + 1;  // the last line's bottom still on screen
  c.draw();
  EXPECT_EQ(c.y, -tall + 1);
  c.y = -tall - 1;
  c.draw();
  EXPECT_EQ(c.y, 800);

  c.readLines({});
  c.y = 0;
  c.draw();
  EXPECT_EQ(c.y, 0) << "nothing has gone over the top yet";
  c.y = -1;
  c.draw();
  EXPECT_EQ(c.y, 800) << "an empty roll jumps back at once";
}

}  // namespace
