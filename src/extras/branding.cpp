/*
 * Shows the partner pictures found on disk in turn, each under a black cover whose alpha is fade.
 * setup queues them; begin refuses an empty queue; each showFrame call draws one frame and returns
 * false once the queue is spent or closing is pending.
 */
#include "extras/branding.h"

#include <string>

#include "core/globals.h"
#include "core/mouse.h"
#include "core/startup_figures.h"
#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "frame/frame.h"

TBranding& branding() {
  static TBranding* const instance = new TBranding;  // lives as long as the process
  return *instance;
}

void TBranding::setup() {
  imgList.clear();
  for (int n = 1; n <= kMaxScreens; ++n) {
    const std::string path = globals().contentRoot + "gfx/branding/partnerscreen-" + std::to_string(n) + ".jpg";
    // Numbers for which fileType gives 0 are passed over, so gaps in the numbering are allowed.
    if (fileType(path) == 0) continue;
    if (ImagePtr img = loadImage(path)) imgList.push_back(img);
  }
}

void TBranding::prepare() {
  fade = 1;
  dFade = 0;
  _prepareDelta();
  getNextImg();
  flushMouse();
}

void TBranding::getNextImg() {
  if (imgList.empty()) {
    aktImg.reset();
    return;
  }
  aktImg = imgList.front();
  imgList.pop_front();
  dFade = 0;
  time = static_cast<int>(millisecs()) + kShowMs;
}

void TBranding::update() {
  standardFrameUpdate();
  // Milliseconds left until the picture's deadline, negative once it has passed.
  const int untilFadeOut = -millisSince(static_cast<unsigned>(time));
  if (untilFadeOut < 0) dFade = 1;
  const TMouse* mouse = gMouse();
  // A click skips only once more than kSkippableAfterMs of the picture has passed.
  if (mouse && mouse->leftPressed && untilFadeOut < kShowMs - kSkippableAfterMs) dFade = 1;
  _updateFade();
  // Once fully black while fading out, the next picture is taken; with none left aktImg empties
  // and showFrame ends.
  if (fade == 1 && dFade == 1 && aktImg) getNextImg();
}

void TBranding::draw() {
  drawStandards();
  if (aktImg) drawImage(aktImg, 0, 0);
  setColor(0, 0, 0);
  setAlpha(fade);
  drawRect(0, 0, virtualWidth(), virtualHeight());
  drawStandards();
}

bool TBranding::begin() {
  if (imgList.empty()) return false;
  prepare();
  return true;
}

bool TBranding::showFrame() {
  if (aktImg && !appTerminatePending()) {
    cls();
    update();
    draw();
    flipFrame();
    noteStartupMoment("first picture");
    return true;
  }
  // Every picture has been shown once: let them go.
  imgList.clear();
  aktImg.reset();
  flushMouse();
  return false;
}

bool TBranding::standingStill() const { return aktImg && fade == 0 && dFade == 0; }

void TBranding::mainLoop() {
  if (!begin()) return;
  while (showFrame()) {
  }
}
