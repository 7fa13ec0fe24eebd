/*
 * Maps a fixed design area onto the display by driving the engine's virtual resolution, origin and
 * viewport from one shared state. setVirtualDisplay does the placement and records the window size
 * it placed for. refreshVirtualDisplay redoes the placement when that size changes and repaints
 * the border. The mouse, viewport and origin helpers add or subtract the stored offsets to convert
 * between design and engine coordinates.
 */
#include "core/virtual_display.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"

namespace {

VirtualDisplayState g_state;
// The window size the design area was last placed for.
int g_placedWidth = 0, g_placedHeight = 0;

// Stretch is mode 0 and has no bits, so every bit test is false while stretching.
bool hasBit(int bit) { return g_state.mode != vdisplay::MODE_STRETCH && (g_state.mode & bit) != 0; }

void setDesignViewport() {
  setViewport(truncToInt(g_state.offsetX), truncToInt(g_state.offsetY), truncToInt(g_state.width),
              truncToInt(g_state.height));
}

// Clears the whole virtual resolution, one pixel beyond it against rounding, with the
// border colour; the clear colour and the viewport are left as they were set.
void paintBorder() {
  const TGraphicsContext& gc = graphics();
  const int r = gc.clscolor_red, g = gc.clscolor_green, b = gc.clscolor_blue;
  setViewport(0, 0, truncToInt(std::ceil(gc.vres_width) + 1), truncToInt(std::ceil(gc.vres_height) + 1));
  setClsColor(g_state.borderRed, g_state.borderGreen, g_state.borderBlue);
  cls();
  setClsColor(r, g, b);
}

}  // namespace

const VirtualDisplayState& virtualDisplayState() { return g_state; }

void setVirtualDisplay(float width, float height, int mode) {
  // MODE_CLIP passed alone means keep the stored mode; setVirtualDisplayMode and
  // refreshVirtualDisplay rely on this after the mode is already stored.
  if (mode != vdisplay::MODE_CLIP) g_state.mode = mode;
  g_state.width = width;
  g_state.height = height;
  // The size is stored before this check, so a later mode change or refresh retries with it; NaN
  // also fails the test.
  if (!(width > 0) || !(height > 0)) return;

  if (g_state.mode == vdisplay::MODE_STRETCH) {
    // The engine scales x and y independently to fill the display.
    g_state.offsetX = g_state.offsetY = 0;
    setVirtualResolution(width, height);
    setViewport(0, 0, truncToInt(std::ceil(width)), truncToInt(std::ceil(height)));
    setOrigin(0, 0);
    return;
  }

  const TGraphicsContext& gc = graphics();
  // The window size is recorded before the zero check, so refreshVirtualDisplay does not rerun
  // set-up every frame while no display is open.
  g_placedWidth = gc.g_width;
  g_placedHeight = gc.g_height;
  const float gw = static_cast<float>(gc.g_width), gh = static_cast<float>(gc.g_height);
  if (!(gw > 0) || !(gh > 0)) return;  // no display open yet
  // Example: a 1920 x 1080 window and a 1024 x 768 area give s = min(1.875, 1.40625) = 1.40625.
  // With MODE_INTEGER, s becomes 1, and a window smaller than the area also gets 1.
  float s = std::min(gw / width, gh / height);
  if (hasBit(vdisplay::MODE_INTEGER)) s = std::max(std::floor(s), 1.0f);

  // The virtual resolution keeps the display's aspect ratio; the scaled design area fits in it.
  const float vw = gw / s, vh = gh / s;
  // Continuing with s = 1.40625, the virtual resolution is 1365.33 x 768. Centred, offsetX =
  // (1365.33 - 1024) * 0.5 = 170.67 and offsetY = 0.
  setVirtualResolution(vw, vh);
  g_state.offsetX = (vw - width) * g_state.alignX;
  g_state.offsetY = (vh - height) * g_state.alignY;
  // Integer mode floors the offsets as well, so design pixels land on whole virtual pixels.
  if (hasBit(vdisplay::MODE_INTEGER)) {
    g_state.offsetX = std::floor(g_state.offsetX);
    g_state.offsetY = std::floor(g_state.offsetY);
  }

  // The border is painted over everything first; only then is the viewport narrowed to the design
  // area.
  if (hasBit(vdisplay::MODE_CLIP)) {
    paintBorder();
    setDesignViewport();
  } else {
    setViewport(0, 0, truncToInt(std::ceil(vw)), truncToInt(std::ceil(vh)));
  }
  setOrigin(g_state.offsetX, g_state.offsetY);
}

void setVirtualDisplayMode(int mode) {
  g_state.mode = mode;
  setVirtualDisplay(g_state.width, g_state.height, vdisplay::MODE_CLIP);
}

void refreshVirtualDisplay() {
  // The window changed size since the design area was placed (the player dragged its edge).
  const TGraphicsContext& gc = graphics();
  if (g_state.mode != vdisplay::MODE_STRETCH && (gc.g_width != g_placedWidth || gc.g_height != g_placedHeight))
    setVirtualDisplay(g_state.width, g_state.height, vdisplay::MODE_CLIP);
  if (hasBit(vdisplay::MODE_CLIP)) {
    paintBorder();
    setDesignViewport();
  }
  // When clipping, this clear runs inside the design viewport, so the painted border survives and
  // only the design area gets the clear colour.
  cls();
}

float virtualMouseX() { return virtualMouseXRaw() - g_state.offsetX; }
float virtualMouseY() { return virtualMouseYRaw() - g_state.offsetY; }

void moveVirtualMouse(float x, float y) {
  const TGraphicsContext& gc = graphics();
  if (!(gc.vres_mousexscale > 0) || !(gc.vres_mouseyscale > 0)) return;
  // Adding the offset gives virtual coordinates, and dividing by the mouse scale gives window
  // pixels. Example: x 0 with offsetX 170.67 and a scale of 0.711 gives 170.67 / 0.711, about 240.
  const float wx = (x + g_state.offsetX) / gc.vres_mousexscale;
  const float wy = (y + g_state.offsetY) / gc.vres_mouseyscale;
  moveMouse(truncToInt(std::round(wx)), truncToInt(std::round(wy)));
}

void setVirtualViewport(float x, float y, float w, float h) {
  const VirtualDisplayState& s = g_state;
  // The rectangle is clamped to the design area: a request at x -10 with offsetX 100 starts at
  // 100, not 90.
  const float left = std::max(x + s.offsetX, s.offsetX);
  const float top = std::max(y + s.offsetY, s.offsetY);
  const float right = std::min(x + w + s.offsetX, s.offsetX + s.width);
  const float bottom = std::min(y + h + s.offsetY, s.offsetY + s.height);
  // Width and height are measured from the truncated left and top, so truncation does not shift
  // the right and bottom edges.
  const int l = truncToInt(left), t = truncToInt(top);
  setViewport(l, t, truncToInt(right - static_cast<float>(l)), truncToInt(bottom - static_cast<float>(t)));
}

void getVirtualViewport(float& x, float& y, float& w, float& h) {
  int vx = 0, vy = 0, vw = 0, vh = 0;
  getViewport(vx, vy, vw, vh);
  // Only the position is converted back. The size is the engine's integer viewport, so sizes
  // truncated by setVirtualViewport come back truncated.
  x = static_cast<float>(vx) - g_state.offsetX;
  y = static_cast<float>(vy) - g_state.offsetY;
  w = static_cast<float>(vw);
  h = static_cast<float>(vh);
}

void setVirtualOrigin(float x, float y) { setOrigin(x + g_state.offsetX, y + g_state.offsetY); }

void getVirtualOrigin(float& x, float& y) {
  getOrigin(x, y);
  x -= g_state.offsetX;
  y -= g_state.offsetY;
}

float virtualWidth() { return g_state.width; }
float virtualHeight() { return g_state.height; }

void setVirtualBorderColor(int r, int g, int b) {
  g_state.borderRed = r;
  g_state.borderGreen = g;
  g_state.borderBlue = b;
}

void setVirtualAlignment(float ax, float ay) {
  g_state.alignX = ax;
  g_state.alignY = ay;
}

void drawVirtualBorders() {
  const TGraphicsContext& gc = graphics();
  float ox = 0, oy = 0;
  getOrigin(ox, oy);
  int vx = 0, vy = 0, vw = 0, vh = 0;
  getViewport(vx, vy, vw, vh);
  // Only the origin, viewport and handle are saved for restoring; the other drawing state is left
  // at the values set below.
  const float hx = gc.handle_x, hy = gc.handle_y;

  setOrigin(0, 0);
  setHandle(0, 0);
  setViewport(0, 0, truncToInt(std::ceil(gc.vres_width) + 1), truncToInt(std::ceil(gc.vres_height) + 1));
  setColor(0, 0, 0);
  setBlend(BLEND_ALPHA);
  setAlpha(1);
  setTransform(0, 1, 1);

  // Side bars over the full height, top and bottom bars between them; a pixel of slack
  // past the virtual resolution covers its rounding.
  const float fullW = std::ceil(gc.vres_width) + 1, fullH = std::ceil(gc.vres_height) + 1;
  const float left = g_state.offsetX, top = g_state.offsetY;
  const float right = left + g_state.width, bottom = top + g_state.height;
  const auto bar = [](float x, float y, float w, float h) {
    // Sizes of zero or less are skipped, so a side with no free space draws no bar.
    if (w > 0 && h > 0) drawRect(x, y, w, h);
  };
  // The side bars span the full height. Example: offsetX 170.67 and width 1024 put the right bar
  // from 1194.67 to the edge.
  bar(0, 0, left, fullH);
  bar(right, 0, fullW - right, fullH);
  bar(left, 0, g_state.width, top);
  bar(left, bottom, g_state.width, fullH - bottom);

  setColor(255, 255, 255);
  setHandle(hx, hy);
  setViewport(vx, vy, vw, vh);
  setOrigin(ox, oy);
}
