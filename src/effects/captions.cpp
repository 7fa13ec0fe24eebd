/*
 * Runs the on-screen captions: a fixed table of caption pictures loaded for the current language,
 * and caption objects that animate each frame and then remove themselves from their list. Animated
 * values move toward targets with approachArrives at a rate per frame step, and the step that
 * arrives switches a caption to its next phase. A picture caption zooms in, holds for its time in
 * milliseconds once progress reaches 1, then fades until its deadline; a special caption spins in
 * until its deadline, then fades, and the base update removes it when alpha arrives. Clock
 * readings are stored as int but added and compared through unsigned arithmetic, so they survive
 * the wrap.
 */
#include "effects/captions.h"

#include <array>

#include "core/delta_time.h"
#include "core/globals.h"
#include "data/texts.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/numbers.h"

namespace {

constexpr int kCaptionImages = 24;

// File names by table index; the empty ones stay without a picture.
constexpr std::array<const char*, kCaptionImages> kCaptionFiles = {
    "1-card", "2-cards", "3-cards", "4-cards", "", "", "", "", "", "",
    "perfect", "5x-multiplier", "7x-multiplier", "new-magic-card", "combo", "play", "hammer-found",
    "ice-cleared", "", "", "", "", "", ""};

int clockNow() { return static_cast<int>(millisecs()); }
// Whether the clock has passed the reading, right across the 32-bit wrap.
bool passed(int reading) { return millisSince(static_cast<unsigned>(reading)) > 0; }

// Moves value toward target by rate per frame step; true only in the step that arrives.
bool approachArrives(float& value, float target, float rate) {
  // A value already at its target never reports arrival, so one created at its target stays quiet
  // until the target moves.
  if (value == target) return false;
  const float step = rate * frameStep();
  if (value < target) {
    value += step;
    if (value < target) return false;
  } else {
    value -= step;
    if (value > target) return false;
  }
  // Example: value 0.98, target 1, rate 0.04, frame step 1: 1.02 overshoots, is clamped to 1 and
  // true comes back once.
  value = target;
  return true;
}

void drawPicture(const TImgCaption& c, float rotation, float alpha, float scaleX, float scaleY) {
  if (!c.img) return;
  setColor(c.rgb.r, c.rgb.g, c.rgb.b);
  setRotation(rotation);
  setAlpha(alpha);
  setBlend(BLEND_ALPHA);
  setScale(scaleX, scaleY);
  drawImage(c.img, c.x, c.y, 0);
  // Rotation, scale and alpha are reset for later drawing; colour and blend stay set until
  // drawCaptions resets them.
  setRotation(0);
  setScale(1, 1);
  setAlpha(1);
}

CaptionPtr place(const std::shared_ptr<TImgCaption>& caption, CaptionList* list) {
  // The list is stored so destroy later leaves this same list.
  caption->list = list ? list : &liveCaptions();
  caption->list->push_back(caption);
  return caption;
}

}  // namespace

CaptionList& liveCaptions() {
  static CaptionList* const list = new CaptionList;  // lives as long as the process
  return *list;
}

void clearCaptions() { liveCaptions().clear(); }

std::vector<ImagePtr>& captionImages() {
  static std::vector<ImagePtr>* const images = new std::vector<ImagePtr>(kCaptionImages);  // lives as long as the process
  return *images;
}

void loadCaptionImages() {
  std::vector<ImagePtr>& images = captionImages();
  // Nulls first, so a reload drops old pictures and a missing file leaves its slot null.
  images.assign(kCaptionImages, nullptr);
  const std::string folder = globals().contentRoot + "gfx/captions/" + gameLanguage() + "/";
  for (int i = 0; i < kCaptionImages; ++i) {
    const std::string name = kCaptionFiles[static_cast<std::size_t>(i)];
    if (name.empty()) continue;
    ImagePtr image = loadImage(folder + name + ".png", IMAGE_FILTERED | IMAGE_MIPMAPPED);
    if (image) midHandleImage(image);
    images[static_cast<std::size_t>(i)] = std::move(image);
  }
}

ImagePtr captionImage(const std::string& name) {
  // An empty name never matches, so the empty table slots cannot be asked for.
  for (int i = 0; i < kCaptionImages; ++i)
    if (!name.empty() && name == kCaptionFiles[static_cast<std::size_t>(i)])
      return captionImages()[static_cast<std::size_t>(i)];
  return nullptr;
}

// Base -------------------------------------------------------------------------------------

int TCaption::_updateAlpha() { return approachArrives(a, da, aSpeed) ? 1 : 0; }

void TCaption::_updateScale() {
  approachArrives(sx, dsx, sxSpeed);
  approachArrives(sy, dsy, sySpeed);
}

int TCaption::_updatePercent() { return approachArrives(p, dp, pSpeed) ? 1 : 0; }

void TCaption::_updateRotation() { r += rSpeed * frameStep(); }

void TCaption::_updatePosition() {
  x += ax * frameStep();
  y += ay * frameStep();
}

void TCaption::_updateMotion() {
  _updateScale();
  _updatePercent();
  _updateRotation();
  _updatePosition();
}

void TCaption::update() {
  _updateMotion();
  if (_updateAlpha()) destroy();
}

void TCaption::destroy() {
  if (!list) return;
  // Removal by identity may drop the last owner, so callers hold their own reference first.
  list->remove_if([this](const CaptionPtr& c) { return c.get() == this; });
}

// Picture caption -------------------------------------------------------------------------

void TImgCaption::draw() { drawPicture(*this, r, a, sx, sy); }

void TImgCaption::update() {
  // Holds this caption alive through destroy, which may remove the list's last reference mid-call.
  const CaptionPtr keep = shared_from_this();
  _updateMotion();
  _updateAlpha();
  // p rises by 0.01 per step, about 100 steps of zoom before the hold; switchMe sets dp to 0, so
  // this runs once.
  if (dp == 1 && p == 1) switchMe();
  // Removal waits only for the deadline; the fade switchMe starts may end before it or be cut
  // short.
  if (dp == 0 && passed(time)) destroy();
}

void TImgCaption::switchMe() {
  // The hold in milliseconds becomes the clock reading it ends at, wrapping as the clock does.
  time = static_cast<int>(static_cast<unsigned>(time) + static_cast<unsigned>(clockNow()));
  dp = 0;
  da = 0;
  dsx = dsy = 0;
}

CaptionPtr createImgCaption(const ImagePtr& img, float x, float y, int time, CaptionList* list) {
  if (!img) return nullptr;
  auto c = std::make_shared<TImgCaption>();
  c->img = img;
  c->x = x;
  c->y = y;
  c->time = time;
  // Alpha reaches 1 in 25 steps and scale falls from 1.4 to 1 in 20, both well inside the 100
  // steps of progress.
  c->a = 0;
  c->da = 1;
  c->aSpeed = 0.04f;
  c->sx = c->sy = 1.4f;
  c->dsx = c->dsy = 1;
  c->sxSpeed = c->sySpeed = 0.02f;
  c->p = 0;
  c->dp = 1;
  c->pSpeed = 0.01f;
  c->rSpeed = 0;
  return place(c, list);
}

// Special caption -------------------------------------------------------------------------

void TSpecImgCaption::draw() {
  if (dp != 0) {
    // Example: p = 0 draws it invisible at twice size; p = 1 draws it opaque at size 1 after two
    // full turns.
    const float s = sinDeg(90 * p);
    drawPicture(*this, 720 * s, s, 2 - s, 2 - s);
  } else {
    drawPicture(*this, r, a, sx, sy);
  }
}

void TSpecImgCaption::update() {
  const CaptionPtr keep = shared_from_this();
  // Testing dp keeps startKilling to one call.
  if (dp != 0 && passed(time)) startKilling();
  TCaption::update();
}

void TSpecImgCaption::startKilling() {
  dp = 0;
  da = 0;
  dsx = dsy = 0;
  // r is zeroed so the fade is drawn upright.
  r = 0;
  rSpeed = 0;
}

CaptionPtr createSpecImgCaption(const ImagePtr& img, float x, float y, int delay, CaptionList* list) {
  if (!img) return nullptr;
  auto c = std::make_shared<TSpecImgCaption>();
  c->img = img;
  c->x = x;
  c->y = y;
  c->time = static_cast<int>(static_cast<unsigned>(clockNow()) + static_cast<unsigned>(delay));
  // Alpha starts at its target, so it cannot arrive until startKilling sets da to 0; it then
  // reaches 0 in 25 steps, before the scale, and the base update removes the caption.
  c->a = c->da = 1;
  c->sx = c->sy = c->dsx = c->dsy = 1;
  c->sxSpeed = c->sySpeed = 0.02f;
  c->aSpeed = 0.04f;
  c->p = 0;
  c->dp = 1;
  c->pSpeed = 0.01f;
  return place(c, list);
}

void updateCaptions(CaptionList* list) {
  CaptionList& captions = list ? *list : liveCaptions();
  // A copy, so captions that destroy themselves do not break the pass; captions added during it
  // wait for the next one.
  const std::vector<CaptionPtr> all(captions.begin(), captions.end());
  for (const CaptionPtr& c : all) c->update();
}

void drawCaptions(CaptionList* list) {
  for (const CaptionPtr& c : list ? *list : liveCaptions()) c->draw();
  // Colour and blend stay as the last caption set them, so they are reset here.
  setColor(255, 255, 255);
  setBlend(BLEND_ALPHA);
}
