/*
 * Runs the profile-name prompt as a dialog drawn over the screen that opened it. mainloop calls
 * prepare to reset the entry and its flags, then runs frames in which _controlGUI and
 * _controlKeyboard edit the entry or close the dialog, while update blinks the cursor and enables
 * OK only for a free, well-formed name. goOk closes on an acceptable name and goCancel swaps the
 * entry for kCancelled; in both cases mainloop returns entry once the frames end. Clashes are
 * checked against profileManager, and the start text itself never counts as a clash.
 */
#include "progress/enter_text.h"

#include <algorithm>

#include "core/globals.h"
#include "core/mouse.h"
#include "data/texts.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "gui/gui.h"
#include "progress/profile_manager.h"

namespace {

constexpr const char* kDir = "gfx/gui/enterText/";
// Half-period of the cursor blink, in milliseconds.
constexpr int kBlinkMs = 500;

// Refuses control characters (below 32, DEL and the range 0x80 to 0x9F) and anything past the
// Basic Multilingual Plane: U+00E9 passes, U+1F600 does not.
bool printable(char32_t c) { return c >= 32 && c != 127 && !(c >= 0x80 && c < 0xA0) && c <= 0xFFFF; }

}  // namespace

TEnterText& enterText() {
  static TEnterText* const instance = new TEnterText;  // lives as long as the process
  return *instance;
}

TEnterText::TEnterText() {
  id = "ENTER-TEXT";
  // What a name may not hold: marks of the files it is written in, and of paths.
  forbiddenChars = U"\"{}()[]+-= *!@#$%^&\\/?<>.,:;'";
}

void TEnterText::setup() {
  const std::string root = globals().contentRoot;
  Gui = loadGui(root + kDir + "enterText.gui");
  Gui->typing = true;
  panel = loadCentredImage(std::string(kDir) + "panel.png");
  font = getFont(root + "gfx/fonts/serif.ttf", 24);
  font2 = getFont(root + "gfx/fonts/serif.ttf", 26);
  const TTxtFile texts = loadTextFile(root + "txt/#LANG#/profileManager.txt");
  txtAlready = str::trim(getText(texts, 6));
  txtEnt = str::trim(getText(texts, 7));
  txtBadName = str::trim(getText(texts, 12));
}

// Length counts code points, so a 15-letter name with accented letters fits although it takes more
// bytes. A name needs at least one ASCII letter or digit or a character from U+00C0 up: "A1"
// passes, while "--" and "   " fail.
bool TEnterText::goodName(const std::string& name) {
  const std::u32string text = str::toU32(name);
  if (text.empty() || text.size() > static_cast<std::size_t>(kMaxLength)) return false;
  bool readable = false;
  for (const char32_t c : text) {
    if (!printable(c)) return false;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0) readable = true;
  }
  return readable;
}

bool TEnterText::checkEntry1() const { return profileManager().nameTaken(entry); }

// Both sides are upper case, so a profile renamed back to its own start name is not refused.
bool TEnterText::checkEntry() const { return str::upper(entry) != txtStart && checkEntry1(); }

// At 15 code points further keys are dropped; each accepted character is upper-cased through its
// UTF-8 form before being appended.
void TEnterText::type(char32_t c) {
  if (!printable(c) || forbiddenChars.find(c) != std::u32string::npos) return;
  if (str::toU32(entry).size() >= static_cast<std::size_t>(kMaxLength)) return;
  entry += str::upper(str::fromU32(std::u32string(1, c)));
}

// A cancelHidden of 0 shows the cancel button; any other value hides it, leaving OK or Escape as
// the ways out.
void TEnterText::prepare(TEkran* screen, const std::string& start, int cancelHidden) {
  ekran = screen;
  entry = start;
  txtStart = str::upper(start);
  exists = 0;
  _exit = 0;
  if (Gui) showItem(*Gui, "cancel", cancelHidden == 0);
  _prepareDialog();
}

// The third parameter is unused. The key buffer is flushed after the frames so keys pressed in the
// prompt are not read by the caller.
std::string TEnterText::mainloop(TEkran* screen, const std::string& start, const std::string&, int cancelHidden) {
  prepare(screen, start, cancelHidden);
  runDialogFrames([this] {
    _controlGUI();
    _controlKeyboard();
  });
  flushKeys();
  return entry;
}

void TEnterText::_updateEntry() {
  const int t = static_cast<int>(millisecs());
  // Fires once the scheduled blink time is reached; with time starting at 0 the first call toggles
  // at once, then every 500 ms.
  if (t - time >= 0) {
    time = t + kBlinkMs;
    switch_ = 1 - switch_;
  }
  if (!Gui) return;
  // Another player's name; a player's own name, unchanged, is no clash.
  if (checkEntry()) {
    exists = 1;
    showItem(*Gui, "ok", false);
  } else {
    exists = 0;
    // An empty or unreadable entry only hides OK; the message appears when goOk is tried.
    showItem(*Gui, "ok", goodName(entry));
  }
}

void TEnterText::update() {
  standardFrameUpdate();
  _updateAlpha();
  if (Gui) Gui->setGuiAlpha(alpha);
  _updateGui();
  _updateEntry();
}

// Redraws the opening screen under the panel every frame; with a null ekran only the panel shows.
void TEnterText::_drawBack() {
  if (ekran) ekran->draw();
  drawStandards();
  setAlpha(alpha);
  if (panel) drawImage(panel, 512, 440);
}

void TEnterText::_drawEntry() {
  setColor(0, 0, 0);
  setAlpha(alpha);
  setImageFont(font2);
  drawText(txtEnt, static_cast<float>(512 - textWidth(txtEnt) / 2), 360);
  setImageFont(font);
  const int w = textWidth(entry);
  // The name is centred on x 500, and the cursor block, one "A" wide, sits right after its last
  // character.
  const float left = static_cast<float>(500 - w / 2);
  drawText(entry, left, 440);
  if (switch_) drawRect(left + static_cast<float>(w), 440, static_cast<float>(textWidth("A")), static_cast<float>(textHeight()));
  if (exists) {
    // The notice under the name comes from profileManager's text, not from the txtAlready loaded
    // here.
    const std::string& notice = profileManager().txtAlready;
    drawText(notice, static_cast<float>(500 - textWidth(notice) / 2), 490);
  }
  setImageFont(nullptr);
  drawStandards();
}

void TEnterText::draw() {
  _drawBack();
  drawStandards();
  setAlpha(alpha);
  _drawGui();
  _drawEntry();
}

void TEnterText::_controlGUI() {
  // Clicks count only while alpha is exactly 1, so they are ignored during the fade-in and after
  // goOk or goCancel has set alpha to 0.
  if (!Gui || alpha != 1) return;
  if (Gui->clickedItem("ok")) goOk();
  else if (Gui->clickedItem("cancel")) goCancel();
}

void TEnterText::_controlKeyboard() {
  if (alpha != 1) return;
  const char32_t c = getChar();
  if (c == 0) return;
  // Enter on a button Tab has reached is the button's.
  if (c == key::ENTER) {
    if (Gui && !Gui->_focused.empty() && navigatingByKeys()) return;
    goOk();
  } else if (c == key::ESCAPE) {
    goCancel();
  }
  else if (c == key::BACKSPACE) {
    // Works on code points, so a multi-byte character is removed whole; on an empty entry it does
    // nothing.
    std::u32string text = str::toU32(entry);
    if (!text.empty()) text.pop_back();
    entry = str::fromU32(text);
  } else {
    type(c);
  }
}

// Order matters: a taken name gets its message even when well formed, an empty entry does nothing,
// then the format is checked. _prepareDelta after each message keeps the time spent in it out of
// the next frame step.
void TEnterText::goOk() {
  if (checkEntry()) {
    popUpOk(txtAlready, this);
    _prepareDelta();
    return;
  }
  if (entry.empty()) return;
  if (!goodName(entry)) {
    popUpOk(txtBadName, this);
    _prepareDelta();
    return;
  }
  // Closes at once: the panel behind takes over.
  alpha = dAlpha = 0;
}

// Callers tell a cancel from a name by kCancelled; typing cannot produce it because "/" is a
// forbidden character.
void TEnterText::goCancel() {
  entry = kCancelled;
  alpha = dAlpha = 0;
}
