/*
 * Keeps a list of live mice whose newest member serves as the global mouse, and turns the engine's
 * buttons and virtual-display position into per-frame fields each time update runs. Readings of
 * the 32-bit millisecond clock are kept in int fields and compared through unsigned differences,
 * so hold times and cursor animation stay right when the clock wraps. Each mouse owns its named
 * cursors: loadCursor adds one and makes it current, setCursor switches by name, and update steps
 * the current one's animation.
 */
#include "core/mouse.h"

#include <climits>
#include <cmath>
#include <vector>

#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/text.h"

namespace {

// Live mice, oldest first; the newest is the global mouse.
std::vector<TMouse*>& liveMice() {
  // Never deleted, so the list still exists whenever any mouse's destructor runs.
  static std::vector<TMouse*>* const mice = new std::vector<TMouse*>;  // lives as long as the process
  return *mice;
}


// The 32-bit clock reading kept in an int field, bit for bit.
int clockNow() { return static_cast<int>(millisecs()); }

// b - a on the 32-bit clock, right across its wrap.
int clockDiff(int a, int b) {
  // Example: a = 0xFFFFFFF0 just before the wrap and b = 0x10 just after it give 0x20, that is 32
  // ms.
  return static_cast<int>(static_cast<unsigned>(b) - static_cast<unsigned>(a));
}

}  // namespace

// TCursor ------------------------------------------------------------------------------

void TCursor::draw(float x, float y) const {
  setColor(255, 255, 255);
  setScale(1, 1);
  setAlpha(1);
  // A single image (_maxFrames 0) is always drawn as frame 0.
  drawImage(_img, x, y, _frame > 0 && _maxFrames > 0 ? _frame : 0);
}

bool TCursor::update() {
  if (_timeDelta <= 0 || _maxFrames <= 0) return false;
  // A fresh cursor (time 0) changes at its first update.
  const int now = clockNow();
  if (_time != 0 && clockDiff(_time, now) < 0) return false;
  // With _timeDelta 100 and now at 5000, the next change falls at 5100; the sum is unsigned, so it
  // may wrap.
  _time = static_cast<int>(static_cast<unsigned>(now) + static_cast<unsigned>(_timeDelta));
  // With _maxFrames 3, the frames run 0, 1, 2, 3 and then back to 0.
  if (++_frame > _maxFrames) _frame = 0;
  return true;
}

// TMouse -------------------------------------------------------------------------------

TMouse::TMouse() { liveMice().push_back(this); }

// Removing the newest mouse hands the global role back to the one made before it.
TMouse::~TMouse() { std::erase(liveMice(), this); }

int TMouse::getHoldedTime() const {
  const unsigned d = static_cast<unsigned>(clockDiff(_leftHoldedTime, clockNow()));
  // The distance either way round the 32-bit clock.
  const unsigned distance = d > static_cast<unsigned>(INT_MAX) ? 0u - d : d;
  // A reading 10 ms behind (d 0xFFFFFFF6) counts as 10; only d of exactly 0x80000000 negates to
  // itself, and it is capped at INT_MAX.
  return distance > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(distance);
}

void TMouse::update() {
  leftPressed = mouseHit(1);
  rightPressed = mouseHit(2);
  middleHit = mouseHit(3);
  middleHold = mouseDown(3) ? 1 : 0;
  const bool leftDown = mouseDown(1);
  leftHolded = leftDown ? 1 : 0;

  // The time is stamped only in the first frame the button is down, so it keeps counting while the
  // button is held; a release resets both fields.
  if (leftDown && _leftHolded == 0) {
    _leftHoldedTime = clockNow();
    _leftHolded = 1;
  } else if (!leftDown) {
    _leftHoldedTime = 0;
    _leftHolded = 0;
  }
  // The frame of a press is never a hold frame, though the hold time starts in it.
  if (leftPressed != 0) leftHolded = 0;

  px = x;
  py = y;
  x = truncToInt(virtualMouseX());
  y = truncToInt(virtualMouseY());
  // Moving right from x 100 to x 104 gives vx -4.
  vx = px - x;
  vy = py - y;

  const bool keys = navigatingByKeys();
  // Acts only when key navigation turns on or off; a system pointer that was hidden before keys
  // took over stays hidden afterwards.
  if (keys != hiddenForKeys) {
    hiddenForKeys = keys;
    if (keys) {
      systemShownBeforeKeys = mouseShown();
      if (systemShownBeforeKeys) hideMouse();
    } else if (systemShownBeforeKeys) {
      showMouse();
    }
  }

  if (cur) cur->update();
}

void TMouse::draw() const {
  setBlend(BLEND_ALPHA);
  if (_v != 0 && cur && !hiddenForKeys) cur->draw(static_cast<float>(x), static_cast<float>(y));
}

void TMouse::show() { _v = 1; }
void TMouse::hide() { _v = 0; }

bool TMouse::inRect(float rx, float ry, float rw, float rh) const {
  const float mx = static_cast<float>(x), my = static_cast<float>(y);
  return rx <= mx && mx <= rx + rw && ry <= my && my <= ry + rh;
}

std::shared_ptr<TCursor> TMouse::loadCursor(const std::string& id, const ImagePtr& image, int hx,
                                            int hy) {
  auto cursor = std::make_shared<TCursor>();
  cursor->_id = id;
  cursor->_hx = hx;
  cursor->_hy = hy;
  cursor->_img = image;
  // The handle becomes the hot spot, so draw at (x, y) puts the hot spot on the mouse.
  setImageHandle(cursor->_img, static_cast<float>(hx), static_cast<float>(hy));
  listaKursorow.push_back(cursor);
  cur = cursor;
  return cursor;
}

std::shared_ptr<TCursor> TMouse::loadCursor(const std::string& id, const std::string& path, int hx,
                                            int hy, int frames, int frameMs) {
  ImagePtr image = loadImage(path);
  // The file is first added as a single-frame cursor, so an entry under that id becomes current
  // even when the strip is not used.
  std::shared_ptr<TCursor> cursor = loadCursor(id, image, hx, hy);
  if (image && frames >= 2) {
    // A 128-pixel strip of 4 frames gives 32-pixel cells and _maxFrames 3; the file is loaded
    // again as an animation, which replaces the single image.
    const int cellWidth = image->width / frames;
    cursor->_img = loadAnimImage(path, cellWidth, image->height, 0, frames);
    setImageHandle(cursor->_img, static_cast<float>(hx), static_cast<float>(hy));
    cursor->_maxFrames = frames - 1;
    cursor->_timeDelta = frameMs;
  }
  return cursor;
}

void TMouse::setCursor(const std::string& id) {
  for (const std::shared_ptr<TCursor>& cursor : listaKursorow)
    if (str::equalsIgnoreCase(cursor->_id, id)) cur = cursor;
}

void TMouse::clear() {
  flushMouse();
  leftPressed = 0;
  leftHolded = 0;
  rightPressed = 0;
  rightHolded = 0;
}

TMouse* gMouse() { return liveMice().empty() ? nullptr : liveMice().back(); }

void setupCustomCursor(bool on) {
  if (TMouse* mouse = gMouse()) {
    if (on)
      mouse->show();
    else
      mouse->hide();
  }
  if (on)
    hideMouse();
  else
    showMouse();
}
