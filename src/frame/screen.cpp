/*
 * Holds the base screen's drawing and per-frame helpers and its two modal loops. runFrames repeats
 * clear, update, draw and flip until fadedOut() sees fade settled at 1 or alpha settled at 0. A
 * dialog calls _prepareDialog first, then runDialogFrames, which runs dialogFrame until
 * dialogFrameDue fails and ends with dialogClosed. g_mostRecent is shared by every screen:
 * sendPixMap writes it and mostRecentScreen reads it.
 */
#include "frame/screen.h"

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "gui/gui.h"

namespace {
// Not owning; stays null until some screen calls sendPixMap.
TEkran* g_mostRecent = nullptr;
}

TEkran* mostRecentScreen() { return g_mostRecent; }

void TEkran::sendPixMap() { g_mostRecent = this; }

void TEkran::drawStandards() {
  setColor(255, 255, 255);
  setBlend(BLEND_ALPHA);
  setScale(1, 1);
  setRotation(0);
  setAlpha(1);
}

void TEkran::drawBehindDarkened(float shade) {
  if (ekran) ekran->draw();
  drawStandards();
  setColor(0, 0, 0);
  // The darkening follows this screen's alpha, so it fades in with a dialog: shade 0.5 at alpha
  // 0.4 gives 0.2.
  setAlpha(shade * alpha);
  drawRect(0, 0, 1024, 768);
  drawStandards();
}

void TEkran::_drawGui() {
  if (Gui) Gui->draw();
}

void TEkran::_drawBlackFade() {
  setBlend(BLEND_ALPHA);
  setScale(1, 1);
  setRotation(0);
  setAlpha(fade);
  setColor(0, 0, 0);
  drawRect(0, 0, virtualResolutionWidth(), virtualResolutionHeight());
}

namespace {
// The white picture added over the screen, grown by `scale` and as strong as `fade`.
void drawWhiteFlash(float scale, float fade) {
  setColor(255, 255, 255);
  setBlend(BLEND_LIGHT);
  setScale(scale, scale);
  setRotation(0);
  setAlpha(fade);
  drawImage(globals().whiteImage, 512, 384, 0);
}
}  // namespace

void TEkran::_drawFade() {
  // The size grows with the strength: fade 0.25 draws the flash at scale 1 and alpha 0.25, and
  // fade 1 draws it at scale 4.
  drawWhiteFlash(4 * fade, fade);
  setBlend(BLEND_ALPHA);
  setScale(1, 1);
  setAlpha(1);
}

void TEkran::_drawWhiteFade() { drawWhiteFlash(2 * fade, fade); }

void TEkran::_drawMouse() {
  if (TMouse* mouse = gMouse()) mouse->draw();
}

void TEkran::_updatePer() { approach(p, dp, pSpeed); }
void TEkran::_updateFade() { approach(fade, dFade, fSpeed); }
void TEkran::_updateAlpha() { approach(alpha, dAlpha, aSpeed); }

// The GUI fades with its screen.
void TEkran::_updateGui() {
  if (!Gui) return;
  for (const GuiObjectPtr& o : Gui->_listaObiektow) {
    // Both the value and its target are pinned to the screen's alpha, so the objects cannot drift
    // on their own.
    o->_alpha = alpha;
    o->_dAlpha = alpha;
  }
  Gui->update();
}

TPixmap TEkran::_getMyScreen() {
  // Cleared first, so nothing from the previous frame ends up in the grabbed picture.
  cls();
  draw();
  return grabPixmap(0, 0, static_cast<int>(virtualResolutionWidth() - 1),
                    static_cast<int>(virtualResolutionHeight() - 1));
}

void TEkran::STANDARD_DATA() {
  alpha = dAlpha = 1;
  fade = dFade = 0;
}

std::string TEkran::runFrames() {
  _prepareDelta();
  while (!_exit) {
    cls();
    update();
    draw();
    flipFrame();
    // Checked after the flip, so the fully faded frame is shown before the loop ends.
    if (fadedOut()) _exit = 1;
  }
  return wynik;
}

void TEkran::_prepareDelta() {
  for (int i = 0; i < 25; ++i) frameTimerStep();
}

void TEkran::_prepareDialog() {
  // Starts invisible with a target of 1, so the dialog fades in.
  alpha = 0;
  dAlpha = 1;
  if (Gui) Gui->setGuiAlpha(0);
  flushKeys();
  flushMouse();
  if (TMouse* mouse = gMouse()) mouse->clear();
  _prepareDelta();
}

// The dialog closes by setting dAlpha to 0; the loop ends only once alpha has also reached 0.
bool TEkran::dialogFrameDue() const { return !(alpha == 0 && dAlpha == 0) && !appTerminatePending(); }

void TEkran::dialogFrame() {
  cls();
  update();
  draw();
  flipFrame();
}

void TEkran::dialogClosed() {
  // Cleared after the loop, so the click that closed the dialog does not reach the screen behind.
  if (TMouse* mouse = gMouse()) mouse->clear();
  flushMouse();
}
