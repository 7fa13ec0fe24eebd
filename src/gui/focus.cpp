/*
 * Draws the key-focus ring as layered outlines with cut corners, and picks the next box in an
 * arrow's direction by comparing box centres. The ring sets global draw state for each layer and
 * restores width, blend, colour and alpha at the end. Rotation and scale are left at 0 and 1.
 * followArrows repeats nextInDirection once per arrow hit and starts each step from the box the
 * last one reached.
 */
#include "gui/focus.h"

#include <cmath>
#include <limits>

#include "engine/draw.h"
#include "engine/input.h"

namespace {

// A rectangle's outline with its corners cut, so the ring reads round.
void outline(float x1, float y1, float x2, float y2, float corner) {
  // The first four lines are the edges, shortened by corner at both ends. The last four are the
  // diagonals that join them.
  drawLine(x1 + corner, y1, x2 - corner, y1);
  drawLine(x2, y1 + corner, x2, y2 - corner);
  drawLine(x2 - corner, y2, x1 + corner, y2);
  drawLine(x1, y2 - corner, x1, y1 + corner);
  drawLine(x1, y1 + corner, x1 + corner, y1);
  drawLine(x2 - corner, y1, x2, y1 + corner);
  drawLine(x2, y2 - corner, x2 - corner, y2);
  drawLine(x1 + corner, y2, x1, y2 - corner);
}

}  // namespace

void drawFocusRing(const TFocusBox& box, long ms, float alpha) {
  if (alpha <= 0) return;
  // The period is 1.6 s and the range is 0.5 to 1.0: at 400 ms the sine is 1 and breath is 1.0,
  // and at 1200 ms breath is 0.5.
  const float breath = 0.75f + 0.25f * std::sin(static_cast<float>(ms % 1600) / 1600.0f * 6.2831853f);
  setRotation(0);
  setScale(1, 1);
  // A soft amber glow, a dark edge that holds against pale cards, a lit gold band and a
  // pale highlight: layered like the table's own lights.
  struct Layer {
    float grow, width, a;
    int r, g, b, blend;
  };
  // Layers draw in order, so later ones lie on top. The glow grows 11 pixels, which gives a corner
  // of 7 + 5.5 = 12.5.
  static constexpr Layer kLayers[] = {{11, 9, 0.35f, 255, 150, 40, BLEND_LIGHT},
                                      {6, 5, 0.55f, 70, 36, 8, BLEND_ALPHA},
                                      {5, 3.5f, 1.0f, 250, 190, 60, BLEND_ALPHA},
                                      {5, 1.2f, 0.9f, 255, 244, 200, BLEND_ALPHA}};
  for (const Layer& l : kLayers) {
    setBlend(l.blend);
    setLineWidth(l.width);
    setColor(l.r, l.g, l.b);
    // Only the BLEND_LIGHT glow breathes. The other layers keep a steady alpha.
    setAlpha(alpha * l.a * (l.blend == BLEND_LIGHT ? breath : 1.0f));
    outline(box.x1 - l.grow, box.y1 - l.grow, box.x2 + l.grow, box.y2 + l.grow, 7 + l.grow / 2);
  }
  setLineWidth(1);
  setBlend(BLEND_ALPHA);
  setColor(255, 255, 255);
  setAlpha(1);
}

int nextInDirection(const std::vector<TFocusBox>& boxes, int from, int dx, int dy) {
  // An out-of-range start, -1 included, yields the first box, or -1 when there are no boxes.
  if (from < 0 || from >= static_cast<int>(boxes.size())) return boxes.empty() ? -1 : 0;
  const float fx = boxes[static_cast<std::size_t>(from)].centreX();
  const float fy = boxes[static_cast<std::size_t>(from)].centreY();
  int best = -1;
  float bestCost = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (static_cast<int>(i) == from) continue;
    const float ox = boxes[i].centreX() - fx;
    const float oy = boxes[i].centreY() - fy;
    const float along = ox * static_cast<float>(dx) + oy * static_cast<float>(dy);
    // Along is the centre offset projected on the direction. Boxes level with the start, or behind
    // it, are skipped.
    if (along <= 1) continue;  // not that way
    const float sideways = std::fabs(dx != 0 ? oy : ox);
    // Moving right, an offset of (100, 30) costs 160 and an offset of (150, 0) costs 150, so the
    // second wins. On equal cost the lower index stays.
    const float cost = along + 2 * sideways;
    if (cost < bestCost) {
      bestCost = cost;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int followArrows(const std::vector<TFocusBox>& boxes, int at) {
  const struct {
    int code, dx, dy;
  } kArrows[] = {{key::LEFT, -1, 0}, {key::RIGHT, 1, 0}, {key::UP, 0, -1}, {key::DOWN, 0, 1}};
  for (const auto& arrow : kArrows) {
    // Kinds are handled left, right, up, then down, not in the order the keys were pressed. A hit
    // that leads nowhere leaves the focus where it is.
    for (int hits = keyHit(arrow.code); hits > 0; --hits) {
      const int found = nextInDirection(boxes, at, arrow.dx, arrow.dy);
      if (found >= 0) at = found;
    }
  }
  return at;
}
