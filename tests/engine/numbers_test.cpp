// The number helpers behind every figure the player reads: truncation, never rounding.
#include "engine/numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, OneDecimalTruncates) {
  struct Case {
    float value;
    const char* want;
  };
  const Case cases[] = {{1.0f, "1.0"}, {2.75f, "2.7"}, {2.99f, "2.9"}, {1.5f, "1.5"},
                        {0.0f, "0.0"}, {12.0f, "12.0"}, {7.04f, "7.0"}, {-0.5f, "-0.5"},
                        // Stored a hair below their tenth, shown as the tenth they are.
                        {2.3f, "2.3"}, {1.0f + 0.1f + 0.1f + 0.1f, "1.3"}, {4.9f, "4.9"}};
  for (const Case& c : cases) EXPECT_EQ(formatOneDecimal(c.value), c.want) << c.value;
}

TEST(Numbers, MinutesAndSecondsWithLeadingZeros) {
  struct Case {
    int seconds;
    const char* want;
  };
  const Case cases[] = {{0, "00:00"}, {9, "00:09"}, {65, "01:05"}, {600, "10:00"},
                        {3599, "59:59"}, {6000, "100:00"}, {-3, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(formatMinutesSeconds(c.seconds), c.want) << c.seconds;
}

TEST(Numbers, DistanceTruncatesEachAxisFirst) {
  EXPECT_FLOAT_EQ(distance(0, 0, 3, 4), 5);
  // 3.9 and 4.9 count as 3 and 4.
  EXPECT_FLOAT_EQ(distance(10.5f, 20.5f, 14.4f, 25.4f), 5);
  EXPECT_FLOAT_EQ(distance(3, 4, 0, 0), distance(0, 0, 3, 4));
  EXPECT_FLOAT_EQ(distance(-149.9f, 0, 0, 0), 149);
}

}  // namespace
