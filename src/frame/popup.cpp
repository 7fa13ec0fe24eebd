#include "frame/popup.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "core/globals.h"
#include "core/mouse.h"
#include "data/texts.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "gui/gui_text.h"
#include "gui/text.h"

namespace {

constexpr const char* kDir = "gfx/gui/popUp/";
// A long text: the highest it may start on the scroll, the smaller size it may take, and
// the room it leaves above the buttons.
constexpr float kHighestText = 236, kTextGap = 8;
constexpr int kSmallTextSize = 18;

void caption(TGui& gui, const char* name, const std::string& text) {
  const auto button = gui.get<TButton>(name);
  if (!button || text.empty()) return;
  button->_txt = text;
  button->CountDims();
}

}  // namespace

TPopUp& popUp() {
  static TPopUp* const instance = new TPopUp;  // lives as long as the process
  return *instance;
}

TPopUp::TPopUp() { id = "POP-UP"; }

void TPopUp::setup() {
  const std::string root = globals().contentRoot;
  Gui = loadGui(root + kDir + "popUp.gui");
  img1 = loadCentredImage(std::string(kDir) + "scroll.png");
  img2 = loadCentredImage(std::string(kDir) + "scroll2.png");
  const TTxtFile texts = loadTextFile(root + "txt/#LANG#/popup.txt");
  txtYes = str::trim(getText(texts, 1));
  txtNo = str::trim(getText(texts, 2));
  txtOk = str::trim(getText(texts, 3));
  const GuiObjectPtr yes = Gui ? Gui->getItem("yes") : nullptr;
  const GuiObjectPtr no = Gui ? Gui->getItem("no") : nullptr;
  yesX_ = yes ? yes->dim->x : 0;
  noX_ = no ? no->dim->x : yesX_;
}

void TPopUp::fitText(TText& t1, float bottom) {
  // The GUI file's place and size first; a long text starts higher on the scroll, then
  // takes a smaller hand, so it never runs into the buttons.
  if (!textFont_) {
    textFont_ = t1._font;
    textY_ = t1.dim->y;
  }
  t1._font = textFont_;
  t1.dim->y = textY_;
  TImageFont* previous = getImageFont();
  const auto height = [&t1] {
    if (t1._font) setImageFont(t1._font);
    return static_cast<float>(textBoxRows(t1._txt, t1.dim->w).size()) * static_cast<float>(textHeight());
  };
  if (textY_ + height() > bottom) t1.dim->y = std::min(textY_, kHighestText);
  if (t1.dim->y + height() > bottom) t1._font = getFont(globals().contentRoot + "gfx/fonts/serif.ttf", kSmallTextSize);
  setImageFont(previous);
}

void TPopUp::prepare(const std::string& text, TEkran* screen, int showNo) {
  txt = text;
  ekran = screen;
  answer = 0;
  img = showNo ? img1 : img2;
  if (Gui) {
    showItem(*Gui, "no", showNo != 0);
    // A message's one button stands in the middle, where the two of a question share.
    const GuiObjectPtr yes = Gui->getItem("yes");
    if (yes) yes->setPosition(showNo ? yesX_ : (yesX_ + noX_) / 2, yes->dim->y);
    caption(*Gui, "yes", showNo ? txtYes : txtOk);
    caption(*Gui, "no", txtNo);
    if (const auto t1 = Gui->get<TText>("t1")) {
      t1->_txt = text;
      if (yes) fitText(*t1, yes->dim->y1 - kTextGap);
    }
  }
  _prepareDialog();
}

void TPopUp::update() {
  standardFrameUpdate();
  _updateAlpha();
  if (Gui) {
    Gui->setGuiAlpha(alpha);
    Gui->update();
  }
  // Answers count once the scroll is fully shown, and only once; the keys work even
  // without the GUI file.
  if (alpha < 1 || dAlpha == 0) return;
  if ((Gui && Gui->clickedItem("yes")) || keyHit(key::ENTER)) {
    answer = 1;
    dAlpha = 0;
  } else if ((Gui && Gui->clickedItem("no")) || keyHit(key::ESCAPE)) {
    answer = 0;
    dAlpha = 0;
  }
}

void TPopUp::draw() {
  // The screen behind steps back a little: the scroll is what asks.
  drawBehindDarkened(0.35f);
  setAlpha(alpha);
  if (img) drawImage(img, 512, 384);
  drawStandards();
  setAlpha(alpha);
  _drawGui();
  drawStandards();
}

int TPopUp::mainLoop(const std::string& text, TEkran* screen, int showNo) {
  prepare(text, screen, showNo);
  runDialogFrames();
  flushKeys();
  return answer;
}

int popUpYesNo(const std::string& text, TEkran* screen) { return popUp().mainLoop(text, screen, 1); }

int popUpOk(const std::string& text, TEkran* screen) { return popUp().mainLoop(text, screen, 0); }

namespace {

struct Notices {
  std::vector<std::string> waiting;
  std::set<std::string> told;
};

Notices& notices() {
  static Notices* const all = new Notices;  // lives as long as the process
  return *all;
}

}  // namespace

void postNotice(const std::string& text, const std::string& once) {
  Notices& n = notices();
  if (text.empty() || !n.told.insert(once.empty() ? text : once).second) return;
  std::fprintf(stderr, "%s\n", text.c_str());
  n.waiting.push_back(text);
}

bool noticesWaiting() { return !notices().waiting.empty(); }

const std::vector<std::string>& waitingNotices() { return notices().waiting; }

void resetNotices() { notices() = Notices{}; }

void showNotices(TEkran* screen) {
  Notices& n = notices();
  // One at a time, and none inside another pop-up.
  while (!n.waiting.empty() && !popUp().isOpen() && !appTerminatePending()) {
    const std::string text = n.waiting.front();
    n.waiting.erase(n.waiting.begin());
    popUpOk(text, screen);
  }
}
