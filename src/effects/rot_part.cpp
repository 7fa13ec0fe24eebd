/*
 * Keeps one process-wide list of spinning specks that circle the bulb on their own ellipses.
 * updateAll tops the list up by at most one part per call and then moves each part. drawAll draws
 * each part in two blend passes. A part is created only by addNew and is removed only by its own
 * update, once its target alpha and its alpha both reach zero. eraseOne asks for an early fade by
 * zeroing a target alpha.
 */
#include "effects/rot_part.h"

#include <algorithm>
#include <vector>

#include "core/delta_time.h"
#include "effects/particles.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/random.h"

std::list<RotPartPtr>& liveRotParts() {
  static std::list<RotPartPtr>* const parts = new std::list<RotPartPtr>;  // lives as long as the process
  return *parts;
}

// The spin speed is 3 to 4 in size here, and addNew flips its sign half the time, so parts spin
// either way.
TRotPart::TRotPart() : rotSpeed(rnd(3, 4)), n(rndInt(0, 1)) {}

void TRotPart::addNew() {
  auto part = std::make_shared<TRotPart>();
  const float s = rnd(0.3f, 0.9f);
  part->r = static_cast<float>(rndInt(0, 360));
  part->w = kHalfWidth * s;
  part->h = kHalfHeight * s;
  part->da = 1;
  part->a = 0;
  // The fade-out time is the current clock plus 500 to 1500 ms.
  part->t = static_cast<int>(millisecs() + static_cast<unsigned>(rndInt(500, 1500)));
  if (rndInt(0, 1) == 1) part->rotSpeed = -part->rotSpeed;
  liveRotParts().push_back(std::move(part));
}

void TRotPart::update() {
  const float step = frameStep();
  // The position comes from the angle before this frame's advance, so a new part first appears at
  // its starting angle.
  x = cosDeg(r) * w + kCentreX;
  y = sinDeg(r) * h + kCentreY;
  r += rSpeed * step;
  cr += rotSpeed * step;
  // Alpha moves toward its target by 0.02 while below it and by 0.01 otherwise, so fading out
  // takes twice as long as fading in.
  approach(a, da, a < da ? 0.02f : 0.01f);
  if (millisSince(static_cast<unsigned>(t)) > 0) da = 0;
  // updateAll's copy still holds a pointer to this part, so `this` stays valid after it leaves the
  // list.
  if (da == 0 && a == 0) liveRotParts().remove_if([this](const RotPartPtr& p) { return p.get() == this; });
}

void TRotPart::draw(float screenAlpha) {
  const std::vector<ImagePtr>& images = particleImages();
  // A missing picture or an out-of-range index draws nothing.
  if (n < 0 || static_cast<std::size_t>(n) >= images.size() || !images[static_cast<std::size_t>(n)]) return;
  const ImagePtr& image = images[static_cast<std::size_t>(n)];
  setColor(255, 255, 255);
  setBlend(BLEND_ALPHA);
  setAlpha(a * 0.5f * screenAlpha);
  setRotation(cr);
  setScale(0.7f, 0.7f);
  drawImage(image, x, y);
  setBlend(BLEND_LIGHT);
  setAlpha(a * 0.3f * screenAlpha);
  drawImage(image, x, y);
  // Rotation is put back so later drawing is not turned.
  setRotation(0);
}

void TRotPart::updateAll(int drive) {
  std::list<RotPartPtr>& parts = liveRotParts();
  // For example, a drive of 3 allows up to 6 parts, and one more is added per call while there are
  // fewer.
  if (static_cast<long>(parts.size()) < 2L * drive) addNew();
  // A part may remove itself while it updates: walk a copy.
  const std::vector<RotPartPtr> copy(parts.begin(), parts.end());
  for (const RotPartPtr& part : copy) part->update();
}

void TRotPart::drawAll(float screenAlpha) {
  for (const RotPartPtr& part : liveRotParts()) part->draw(screenAlpha);
}

void TRotPart::eraseOne() {
  std::list<RotPartPtr>& parts = liveRotParts();
  if (parts.empty()) return;
  // Only one part is faded early at a time: if any part's target alpha is already 0, nothing
  // changes.
  for (const RotPartPtr& part : parts)
    if (part->da == 0) return;
  parts.back()->da = 0;
}
