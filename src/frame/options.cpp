/*
 * Holds the player's settings, stores them in a record file, opens the display they ask for, and
 * runs the options panel. loadOptions reads the file (writing it first when missing) and hands the
 * volumes to the sound manager. openScreen then opens full screen or a window and maps the
 * 1024×768 design area onto it. For the panel, setup loads the GUI, the bar picture and two
 * captions, and prepare resets the fades and shows the items that fit inGame. Each update drags
 * the volume bars and handles one button or switch row once the panel is fully shown. mainLoop
 * saves the settings and returns wynik.
 */
#include "frame/options.h"

#include <algorithm>
#include <cstdio>

#include "core/globals.h"
#include "core/mouse.h"
#include "core/delta_time.h"
#include "core/virtual_display.h"
#include "data/record_file.h"
#include "data/texts.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "frame/credits.h"
#include "frame/frame.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "sound/global_snd.h"

namespace {

constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;
// True only after a full-screen open succeeded; openWindow clears it. While it is set, openScreen
// does not call openGraphics again and only remaps the design area.
bool g_fullScreenOpen = false;

// A volume too quiet to hear counts as off.
float audibleVolume(float v) { return v < 0.05f ? 0.0f : v; }

bool openWindow() {
  const TGameGlobals& g = globals();
  bool opened = false;
  // Only desktops taller than 768 try 1024×768. After that fails, or on any other desktop, the
  // window is 640×480 when the desktop is at most 600 high, otherwise 819×614 (0.8 of the design
  // size).
  if (g.desktopHeight > 768) opened = openGraphics(1024, 768, 0, 60);
  if (!opened) {
    // Small desktops get a smaller window; the design area is scaled into it.
    if (g.desktopHeight <= 600)
      opened = openGraphics(640, 480, 0, 60);
    else
      opened = openGraphics(819, 614, 0, 60);
  }
  g_fullScreenOpen = false;
  return opened;
}

}  // namespace

TOptions& options() {
  static TOptions* const instance = new TOptions;  // lives as long as the process
  return *instance;
}

std::string TOptions::settingsPath() { return globals().dataFolder + "/Data/settings.dat"; }

void TOptions::setupMouse() {
  setupCustomCursor(customCursor != 0);
}

void TOptions::saveOptions() {
  TRCMFile file;
  // Every setting, integer or not, is stored as a float under its own key.
  file.setFloat("settings::fullScreen", static_cast<float>(fullScreen), 0);
  file.setFloat("settings::wideScreen", static_cast<float>(wideScreen), 0);
  file.setFloat("settings::customCursor", static_cast<float>(customCursor), 0);
  file.setFloat("settings::fourColourSuits", static_cast<float>(fourColour), 0);
  file.setFloat("settings::musicVolume", musicVol, 0);
  file.setFloat("settings::soundVolume", soundVol, 0);
  file.save(settingsPath());
  grantAccess(settingsPath());
}

void TOptions::loadOptions() {
  // When the file is missing, the current member values are written first (on a first run, the
  // defaults), so the read below always has a file.
  if (fileType(settingsPath()) == 0) saveOptions();
  const TRCMFile file = openSavedRecordFile(settingsPath());
  // A missing entry reads as the default given here, 0, and stored floats are truncated to
  // integers.
  fullScreen = truncToInt(file.getFloat("settings::fullScreen", 0));
  wideScreen = truncToInt(file.getFloat("settings::wideScreen", 0));
  customCursor = truncToInt(file.getFloat("settings::customCursor", 0));
  // Settings saved before the switch existed have no entry: off, as then.
  fourColour = truncToInt(file.getFloat("settings::fourColourSuits", 0)) != 0 ? 1 : 0;
  // Volumes are not clamped here; below 0.05 they become 0, so 0.04 reads as 0 and 0.05 stays.
  soundVol = audibleVolume(file.getFloat("settings::soundVolume", 0));
  musicVol = audibleVolume(file.getFloat("settings::musicVolume", 0));
  globalSnd().setMusicVol(musicVol);
  globalSnd().setSoundVol(soundVol);
}

void TOptions::openScreen() {
  if (fullScreen) {
    bool opened = g_fullScreenOpen;
    if (!opened) opened = openGraphics(globals().desktopWidth, globals().desktopHeight, 32, 60);
    if (opened) {
      g_fullScreenOpen = true;
      // Wide screen picks mapping mode 0; otherwise mode 2, the one a window always gets.
      setVirtualDisplay(kDesignWidth, kDesignHeight, wideScreen == 1 ? 0 : 2);
      return;
    }
    // A desktop that refuses full screen still gets the game, in a window.
    std::fprintf(stderr, "Full screen could not be opened; playing in a window\n");
  }
  // A failed window is only reported; the design area is still mapped.
  if (!openWindow()) std::fprintf(stderr, "No window could be opened\n");
  setVirtualDisplay(kDesignWidth, kDesignHeight, 2);
}

namespace {
void flushAndClearMouse() {
  flushMouse();
  if (TMouse* mouse = gMouse()) mouse->clear();
}
}  // namespace

void TOptions::switchScreen() {
  if (fullScreen) {
    // Leaving full screen with wide screen on first calls switchWideScreen, which clears the flag
    // and reopens full screen. A window is therefore always left with wideScreen at 0.
    if (wideScreen) switchWideScreen();
    fullScreen = 0;
  } else {
    fullScreen = 1;
  }
  openScreen();
  // Clears the mouse's pending and held input after the display has changed.
  flushAndClearMouse();
}

void TOptions::switchScreenAndSave() {
  switchScreen();
  saveOptions();
  // showSwitches returns at once without a GUI, so the full-screen keys work before the panel is
  // set up.
  showSwitches();
}

void TOptions::switchWideScreen() {
  wideScreen = wideScreen ? 0 : 1;
  // In a window only the flag changes; the mapping follows at the next full-screen open.
  if (fullScreen) openScreen();
  flushAndClearMouse();
}

void TOptions::switchCursor() {
  customCursor = customCursor ? 0 : 1;
  setupMouse();
  flushAndClearMouse();
}

void TOptions::switchFourColour() { fourColour = fourColour ? 0 : 1; }

void TOptions::checkSoundStuff() {
  // Clamped after each step: 0.95 + 0.05 gives 1, and another plus also stays at 1.
  musicVol = std::clamp(musicVol, 0.0f, 1.0f);
  soundVol = std::clamp(soundVol, 0.0f, 1.0f);
  globalSnd().setMusicVol(musicVol);
  globalSnd().setSoundVol(soundVol);
}

// The panel ------------------------------------------------------------------------------

namespace {

constexpr float kMusicBarX = 404, kMusicBarY = 292;
constexpr float kSoundBarX = 404, kSoundBarY = 381;
constexpr float kVolumeStep = 0.05f;

// The volume a pointer at x asks for, held within the bar.
float volumeAt(float x) {
  // With the bar from 406 to 671, x = 538.5 gives 0.5. Any x left of the bar gives 0, and any x
  // right of it gives 1.
  return (std::clamp(x, TOptions::kBarLeft, TOptions::kBarLeft + TOptions::kBarWidth) - TOptions::kBarLeft) /
         TOptions::kBarWidth;
}

}  // namespace

void TOptions::setup() {
  const std::string root = globals().contentRoot;
  Gui = loadGui(root + "gfx/gui/options/options.gui");
  pasek = loadImageWithWarning(root + "gfx/gui/options/pasek.png");
  const TTxtFile texts = loadTextFile(root + "txt/#LANG#/options.txt");
  // Captions 7 and 8 of options.txt label the ok button; an empty one leaves the GUI file's
  // caption.
  txtBack_ = getText(texts, 7);
  txtPlayOn_ = getText(texts, 8);
}

void TOptions::showSwitches() {
  if (!Gui) return;
  // In each pair exactly one of the two items shows, matching the setting.
  showItem(*Gui, "on", fullScreen != 0);
  showItem(*Gui, "off", fullScreen == 0);
  showItem(*Gui, "onW", wideScreen != 0);
  showItem(*Gui, "offW", wideScreen == 0);
  showItem(*Gui, "onC", customCursor != 0);
  showItem(*Gui, "offC", customCursor == 0);
  showItem(*Gui, "onF", fourColour != 0);
  showItem(*Gui, "offF", fourColour == 0);
  // The shown switch is a button too: the keys' focus stops on it. The mouse may click it
  // or anywhere on its row.
}

void TOptions::prepare(TEkran* screen, bool inGame) {
  ekran = screen;
  inGame_ = inGame;
  alpha = 0;
  dAlpha = 1;
  fade2 = 0;
  // The screen behind is dimmed toward half black while the panel is open.
  dFade2 = 0.5f;
  fade = dFade = 0;
  wynik.clear();
  _exit = 0;
  holdedMusic = holdedSound = 0;
  if (Gui) {
    // The table's menu restarts or leaves the level; the title's panel only closes.
    showItem(*Gui, "mainMenu", inGame);
    showItem(*Gui, "restart", inGame);
    showItem(*Gui, "credits", !inGame);
    showItem(*Gui, "awards", true);
    showItem(*Gui, "gallery", false);
    if (const auto ok = Gui->get<TButton>("ok")) {
      const std::string& caption = inGame ? txtPlayOn_ : txtBack_;
      if (!caption.empty()) ok->_txt = caption;
      // Re-measures the button after its caption may have changed.
      ok->CountDims();
    }
  }
  showSwitches();
  // Drops the input that opened the panel, so it does not count as a click inside it.
  flushKeys();
  flushMouse();
  if (TMouse* mouse = gMouse()) mouse->clear();
}

std::string TOptions::mainLoop(TEkran* screen, bool inGame) {
  prepare(screen, inGame);
  runDialogFrames();
  // Saved on every close, so volume changes made with the bars are kept too.
  saveOptions();
  return wynik;
}

void TOptions::goClose() {
  // Both targets go to zero: the panel fades out and the screen behind is no longer dimmed.
  dAlpha = 0;
  dFade2 = 0;
}

void TOptions::goRESTART() {
  wynik = "RESTART";
  goClose();
}

// The credits run over this panel, inside the panel's own frame, and the panel carries on after
// they close.
void TOptions::goCREDITS() { credits().mainLoop(this); }

void TOptions::goAWARDS() {
  // The awards board belongs to the player's progress, above the options: the panel closes
  // with this result and the screen that opened it shows the board, then the panel again.
  wynik = "AWARDS";
  goClose();
}

void TOptions::goMAINMENU() {
  wynik = "MAIN-MENU";
  goClose();
  dFade = 1;  // the table behind goes to black with the panel
}

bool TOptions::mouseInMusicA() const {
  const TMouse* m = gMouse();
  // The four checks test left or right of the bar within the music or sound row. They count only
  // while that bar is held, so dragging past either end sets 0 or 1.
  return m && static_cast<float>(m->x) < kBarLeft && m->y >= 280 && m->y <= 313;
}
bool TOptions::mouseInMusicB() const {
  const TMouse* m = gMouse();
  return m && static_cast<float>(m->x) > kBarLeft + kBarWidth && m->y >= 280 && m->y <= 313;
}
bool TOptions::mouseInSoundA() const {
  const TMouse* m = gMouse();
  return m && static_cast<float>(m->x) < kBarLeft && m->y >= 368 && m->y <= 402;
}
bool TOptions::mouseInSoundB() const {
  const TMouse* m = gMouse();
  return m && static_cast<float>(m->x) > kBarLeft + kBarWidth && m->y >= 368 && m->y <= 402;
}

void TOptions::_updateGUIOperations() {
  TMouse* m = gMouse();
  if (!m) return;
  const bool down = m->leftPressed || m->leftHolded;
  if (!down) {
    // Releasing the button ends both drags.
    holdedMusic = holdedSound = 0;
    return;
  }
  const float x = static_cast<float>(m->x);
  if (m->inRect(kBarLeft, kMusicBarTop, kBarWidth, kBarHeight) ||
      (holdedMusic && (mouseInMusicA() || mouseInMusicB()))) {
    musicVol = volumeAt(x);
    globalSnd().setMusicVol(musicVol);
    holdedMusic = 1;
  }
  if (m->inRect(kBarLeft, kSoundBarTop, kBarWidth, kBarHeight) ||
      (holdedSound && (mouseInSoundA() || mouseInSoundB()))) {
    // The chime plays when the tenths digit changes: 0.48 to 0.52 goes from 4 to 5.
    const int before = truncToInt(soundVol * 10);
    soundVol = volumeAt(x);
    globalSnd().setSoundVol(soundVol);
    // A chime at each tenth lets the player hear the level being chosen.
    if (truncToInt(soundVol * 10) != before) globalSnd().playMySound("test");
    holdedSound = 1;
  }
}

void TOptions::_updateFade2() { approach(fade2, dFade2, 0.05f); }

void TOptions::_updateControls() {
  TMouse* m = gMouse();
  const bool pressed = m && m->leftPressed;
  // First match wins, so there is one action per frame, with ok and Escape tested before the rest.
  // The switch rows' rectangles are tried only after every GUI item.
  if (Gui && Gui->clickedItem("ok")) {
    goClose();
  } else if (keyHit(key::ESCAPE)) {
    goClose();
  } else if (Gui && Gui->clickedItem("plus1")) {
    musicVol += kVolumeStep;
    checkSoundStuff();
  } else if (Gui && Gui->clickedItem("minus1")) {
    musicVol -= kVolumeStep;
    checkSoundStuff();
  } else if (Gui && Gui->clickedItem("plus2")) {
    soundVol += kVolumeStep;
    checkSoundStuff();
  } else if (Gui && Gui->clickedItem("minus2")) {
    soundVol -= kVolumeStep;
    checkSoundStuff();
  } else if (inGame_ && Gui && Gui->clickedItem("restart")) {
    goRESTART();
  } else if (inGame_ && Gui && Gui->clickedItem("mainMenu")) {
    goMAINMENU();
  } else if (!inGame_ && Gui && Gui->clickedItem("credits")) {
    goCREDITS();
  } else if (Gui && Gui->clickedItem("awards")) {
    goAWARDS();
  } else if (Gui && (Gui->clickedItem("on") || Gui->clickedItem("off"))) {
    switchScreen();
  } else if (Gui && (Gui->clickedItem("onW") || Gui->clickedItem("offW"))) {
    switchWideScreen();
  } else if (Gui && (Gui->clickedItem("onC") || Gui->clickedItem("offC"))) {
    switchCursor();
  } else if (Gui && (Gui->clickedItem("onF") || Gui->clickedItem("offF"))) {
    switchFourColour();
  } else if (pressed && m->inRect(kSwitchLeft, kFullScreenTop, kSwitchWidth, kSwitchHeight)) {
    switchScreen();
  } else if (pressed && m->inRect(kSwitchLeft, kWideScreenTop, kSwitchWidth, kSwitchHeight)) {
    switchWideScreen();
  } else if (pressed && m->inRect(kSwitchLeft, kCursorTop, kSwitchWidth, kSwitchHeight)) {
    switchCursor();
  } else if (pressed && m->inRect(kSwitchLeft, kFourColourTop, kSwitchWidth, kSwitchHeight)) {
    switchFourColour();
  } else {
    // Nothing was hit: the switches are left as shown.
    return;
  }
  showSwitches();
}

void TOptions::update() {
  standardFrameUpdate();
  // Bar drags and controls act only while the panel is fully shown and not closing.
  if (alpha == 1 && dAlpha == 1) _updateGUIOperations();
  _updateAlpha();
  _updateFade();
  _updateFade2();
  _updateGui();
  if (alpha == 1 && dAlpha == 1) _updateControls();
}

void TOptions::_drawFade2() {
  setBlend(BLEND_ALPHA);
  setColor(0, 0, 0);
  setAlpha(fade2);
  drawRect(0, 0, 1024, 768);
}

void TOptions::_drawPasek(float x, float y, float fraction) {
  // A zero or negative fraction draws nothing; a fraction above 1 shows the whole bar.
  if (!pasek || fraction <= 0) return;
  float vx = 0, vy = 0, vw = 0, vh = 0;
  getVirtualViewport(vx, vy, vw, vh);
  // The viewport crops the bar to the fraction: a bar 260 wide at 0.5 shows 130. The old viewport
  // is restored after.
  setVirtualViewport(x, y, static_cast<float>(pasek->width) * std::min(fraction, 1.0f),
                     static_cast<float>(pasek->height));
  drawImage(pasek, x, y);
  setVirtualViewport(vx, vy, vw, vh);
}

void TOptions::_drawBars() {
  drawStandards();
  setAlpha(alpha);
  _drawPasek(kMusicBarX, kMusicBarY, musicVol);
  _drawPasek(kSoundBarX, kSoundBarY, soundVol);
}

void TOptions::draw() {
  if (ekran) ekran->draw();
  drawStandards();
  // Order: the screen behind, the dimming, the GUI, the bars, then the black fade on top.
  _drawFade2();
  drawStandards();
  _drawGui();
  _drawBars();
  _drawBlackFade();
}
