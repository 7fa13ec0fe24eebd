/*
 * Gives each GUI object its shared behaviour: moving its box, a hit test against the mouse and its
 * hotkey once per frame, easing scale and alpha toward their targets, and a debug outline. update
 * works out _over and _clicked from the box shifted by the parent offset px, py. It then calls the
 * updateClass hook, so subclasses see this frame's state, and finally eases the parameters.
 */
#include "gui/gui_object.h"

#include "core/delta_time.h"
#include "core/mouse.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"

void TGuiObject::move(float dx, float dy) {
  dim->x += dx;
  dim->y += dy;
  dim->x1 += dx;
  dim->y1 += dy;
  dim->x2 += dx;
  dim->y2 += dy;
}

void TGuiObject::setPosition(float x, float y) {
  // The difference is passed through truncToInt before moving, so all six coordinates shift by the
  // same whole-number step.
  move(static_cast<float>(truncToInt(x - dim->x)), static_cast<float>(truncToInt(y - dim->y)));
}

void TGuiObject::clear() {
  _v = 1;
  _a = 1;
  _over = 0;
  _clicked = 0;
}

void TGuiObject::update(float px, float py) {
  const TMouse* mouse = gMouse();
  // Edges count as inside, and the box is offset by the parent's px, py; with no mouse nothing is
  // inside.
  const bool inside = mouse != nullptr && mouse->x >= dim->x1 + px && mouse->x <= dim->x2 + px &&
                      mouse->y >= dim->y1 + py && mouse->y <= dim->y2 + py;
  // The mouse counts only for an object that is both visible and active.
  if (_v && _a && inside) {
    _over = 1;
    _clicked = mouse->leftPressed;
    _holded = mouse->leftHolded;
  } else {
    // The hold survives leaving the area: a drag that wanders off is still a drag.
    _over = 0;
    _clicked = 0;
  }
  // An active object with a hotkey is clicked by that key wherever the mouse is, even while
  // hidden.
  if (_a && _key != 0 && keyHit(_key) > 0) {
    _clicked = 1;
    _over = 1;
  }
  // Subclasses run after _over and _clicked are set, so they act on this frame's click.
  updateClass(truncToInt(px), truncToInt(py));
  updateParams();
}

void TGuiObject::updateClass(int, int) {}

void TGuiObject::updateParams() {
  // approach is given the rate wzr each frame; wygasAlpha and wygasScale only set the targets to
  // 0, so the fade happens over later frames.
  approach(_scale, _dScale, wzr);
  approach(_alpha, _dAlpha, wzr);
}

void TGuiObject::wygasAlpha() { _dAlpha = 0; }

void TGuiObject::wygasScale() { _dScale = 0; }

void TGuiObject::_drawFrame() {
  // The outline uses dim without any parent offset, and the colour is left white afterwards.
  setColor(255, 0, 0);
  setAlpha(1);
  drawLine(dim->x1, dim->y1, dim->x2, dim->y1);
  drawLine(dim->x2, dim->y1, dim->x2, dim->y2);
  drawLine(dim->x2, dim->y2, dim->x1, dim->y2);
  drawLine(dim->x1, dim->y2, dim->x1, dim->y1);
  setColor(255, 255, 255);
}

void TGuiObject::draw(float, float) {}

void TGuiObject::setKey(int key) { _key = key; }

void TGuiObject::setRGB(int r, int g, int b) {
  // The colour object is made on first use, so an object without one keeps a null rgb until set.
  if (!rgb) rgb = std::make_shared<TRGB>();
  rgb->r = r;
  rgb->g = g;
  rgb->b = b;
}

void TGuiObject::setState(int visible, int active) {
  _v = visible;
  _a = active;
}

void TGuiObject::countDims() {}

void TGuiObject::countDims2() {}
