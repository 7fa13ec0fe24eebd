#pragma once
// The focus of play by keys and pads: a warm ring drawn round what Enter would press, and
// the choice of the next thing in a direction.

#include <vector>

// A rectangle in design pixels, as the focus sees what it may rest on.
struct TFocusBox {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float centreX() const { return (x1 + x2) / 2; }
  float centreY() const { return (y1 + y2) / 2; }
};

// The ring round a box; it breathes with the clock (ms). alpha fades it in and out.
void drawFocusRing(const TFocusBox& box, long ms, float alpha = 1);

// The box nearest from `from` in a direction (dx, dy one of -1, 0, 1, one of them 0): among
// those whose centre lies that way, the one closest along it with sideways distance
// counting double. -1 when none lies that way.
int nextInDirection(const std::vector<TFocusBox>& boxes, int from, int dx, int dy);

// Where the arrow keys hit since the last frame take the focus from `at`, one step a hit
// (-1: from nowhere, the first box). `at` when no arrow was hit or none leads anywhere.
int followArrows(const std::vector<TFocusBox>& boxes, int at);
