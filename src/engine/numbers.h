#pragma once
// Number conversions the whole game shares.

#include <climits>
#include <cmath>
#include <string>

// Truncates toward zero, saturating at the int range; NaN gives 0. Values the game keeps
// as floats become ints this way wherever an int field stores them.
inline int truncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return static_cast<int>(v);
}

// Sine and cosine of an angle in degrees, in the game's 32-bit floats.
inline float sinDeg(float degrees) { return std::sin(degrees * 3.14159265358979f / 180.0f); }
inline float cosDeg(float degrees) { return std::cos(degrees * 3.14159265358979f / 180.0f); }

// Distance between two points with each axis difference first truncated to whole
// pixels, the way card centres are compared.
inline float distance(float x1, float y1, float x2, float y2) {
  const int dx = truncToInt(std::fabs(x2 - x1));
  const int dy = truncToInt(std::fabs(y2 - y1));
  return std::sqrt(static_cast<float>(dx) * static_cast<float>(dx) +
                   static_cast<float>(dy) * static_cast<float>(dy));
}

// One decimal, truncated rather than rounded: 2.75 gives "2.7", so a multiplier is never
// shown higher than it is. A hair is added first, because a value stepped up by tenths
// lands just below its tenth in binary (1.3 is 1.2999999...) and must not show as 1.2.
inline std::string formatOneDecimal(float x) {
  const int tenths = truncToInt(static_cast<double>(x) * 10.0 + (x < 0 ? -1e-3 : 1e-3));
  const int whole = tenths / 10;
  const int digit = tenths % 10 < 0 ? -(tenths % 10) : tenths % 10;
  std::string out = (tenths < 0 && whole == 0) ? "-0" : std::to_string(whole);
  return out + "." + std::to_string(digit);
}

// "mm:ss" with leading zeros below 10 (65 gives "01:05"); minutes are not capped at 59.
inline std::string formatMinutesSeconds(int seconds) {
  if (seconds < 0) seconds = 0;
  const int minutes = seconds / 60, rest = seconds % 60;
  const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return two(minutes) + ":" + two(rest);
}
