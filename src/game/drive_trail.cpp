/*
 * Lays a drive's glitter trail from the first deck card towards the multiplier display as a row of
 * staggered emitters along a quadratic curve. The last emitter is a TDriveTrailEmitter; its
 * destroy raises the multiplier by the drive length and then starts the trails to the combo bulb.
 */
#include "game/drive_trail.h"

#include <memory>

#include "engine/numbers.h"
#include "game/main_game.h"

namespace {

constexpr float kTrailControlX = 700, kTrailControlY = 500;
constexpr float kTrailStep = 0.015f;

}  // namespace

void TDriveTrailEmitter::destroy() {
  if (driveN != 0) {
    destroy1();
    const TDim bulb = mainGame().getComboDim();
    multiplierTrails(bulb.x, bulb.y);
  }
  TEmitter::destroy();
}

void TDriveTrailEmitter::destroy1() { mainGame().raiseMultiplier(driveN); }

void driveTrail(TMainGame& game, int driveLength) {
  if (!game.level) return;
  const TLevelPoint from = game.level->COUNT_firstDeckCardDim();
  const float toX = kMultiplierDisplayX, toY = kMultiplierDisplayY;
  // The emitter duration grows by 10 per drive card: a drive of 8 gives 300 * 8 / 30 = 80.
  const int duration = truncToInt(300.0f * static_cast<float>(driveLength) / 30.0f);
  // Emitters along the curve, closer together where it speeds up; the last one carries the
  // drive and so raises the multiplier once, when it ends.
  int steps = 0;
  while (kTrailStep * static_cast<float>(steps) < 1) ++steps;
  // The loop above stops at 67, the first count with 0.015 * 67 reaching 1. So h runs from 0 to
  // 0.99, and each emitter's delay argument, 1000 * h, runs from 0 to 990.
  for (int i = 0; i < steps; ++i) {
    const float h = kTrailStep * static_cast<float>(i);
    const float u = sinDeg(90 * h);
    const float x = from.x + 2 * u * (kTrailControlX - from.x) + u * u * (from.x - 2 * kTrailControlX + toX);
    const float y = from.y + 2 * u * (kTrailControlY - from.y) + u * u * (from.y - 2 * kTrailControlY + toY);
    const bool last = i == steps - 1;
    EmitterPtr emitter = last ? std::make_shared<TDriveTrailEmitter>() : std::make_shared<TEmitter>();
    emitter->typ = 1;
    if (last) emitter->driveN = driveLength;
    addEmitter(emitter, x, y, truncToInt(1000 * h), 1, duration);
  }
}
