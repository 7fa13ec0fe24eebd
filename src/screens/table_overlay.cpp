/*
 * Runs a modal question panel over a frozen screen. mainLoop clears the panel, lets the subclass's
 * fill set the heading, lines, choices and Escape answer, then runs frames until an answer is
 * chosen and the panel has faded out. update takes the answer from a click, Escape or Enter and
 * starts the fade; draw paints the screen behind, a dark veil and the panel. TQuestion keeps the
 * arguments of ask for fill.
 */
#include "screens/table_overlay.h"

#include <algorithm>
#include <cstdio>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "frame/frame.h"
#include "game/main_game.h"

namespace {

constexpr float kPanelTop = 170, kPanelHeight = 430, kPanelWidth = 520;

TImageFont* font(int size) { return getFont("gfx/fonts/font.ttf", size); }

void centred(const std::string& text, float y) {
  drawText(text, static_cast<float>(512 - textWidth(text) / 2), y);
}

}  // namespace



float TTableOverlay::choiceTop(int i) const {
  // The choices stack upwards from the panel's bottom, 64 apart: with two, choice 0 starts at 448
  // and choice 1 at 512, whose bottom lies 36 above the panel's bottom at 600.
  return kPanelTop + kPanelHeight - 24 - (static_cast<float>(choices_.size()) - static_cast<float>(i)) * (kChoiceHeight + 12);
}

std::string TTableOverlay::mainLoop() {
  heading_.clear();
  lines_.clear();
  choices_.clear();
  escapeResult_.clear();
  // fill runs after the clearing, and glow_ is sized after fill, so it holds one entry per choice.
  fill();
  glow_.assign(choices_.size(), 0.0f);
  hovered_ = -1;
  STANDARD_DATA();
  alpha = 0;
  dAlpha = 1;
  wynik.clear();
  _exit = 0;
  decided_ = false;
  // Input from the click or key that opened the panel is dropped, so it cannot answer the panel at
  // once.
  flushKeys();
  if (TMouse* mouse = gMouse()) mouse->clear();
  // Fades in over the table and out again with the choice made.
  open_ = true;
  while (!_exit && !appTerminatePending()) {
    cls();
    update();
    draw();
    flipFrame();
  }
  open_ = false;
  return wynik;
}

void TTableOverlay::update() {
  standardFrameUpdate();
  _updateAlpha();
  if (decided_) {
    // Once an answer is chosen only the fade-out runs; the loop ends when alpha reaches 0.
    if (alpha == 0) _exit = 1;
    return;
  }
  TMouse* mouse = gMouse();
  hovered_ = -1;
  for (int i = 0; mouse && i < static_cast<int>(choices_.size()); ++i)
    if (mouse->inRect(kChoiceLeft, choiceTop(i), kChoiceWidth, kChoiceHeight)) hovered_ = i;
  if (mouse && hovered_ >= 0) mouse->setCursor("over");
  for (size_t i = 0; i < glow_.size(); ++i) approach(glow_[i], hovered_ == static_cast<int>(i) ? 1.0f : 0.0f, 0.12f);
  // A click comes before Escape, and Escape before Enter, which takes the first choice; with no
  // choices Enter does nothing.
  if (mouse && hovered_ >= 0 && mouse->leftPressed) {
    wynik = choices_[static_cast<size_t>(hovered_)].result;
    mouse->clear();
  } else if (keyHit(key::ESCAPE)) {
    wynik = escapeResult_;
  } else if (keyHit(key::ENTER) && !choices_.empty()) {
    wynik = choices_.front().result;
  } else {
    return;
  }
  decided_ = true;
  dAlpha = 0;
}

void TTableOverlay::draw() {
  // The screen behind is drawn as it stands, then veiled at 45% black.
  if (ekran)
    ekran->draw();
  else
    mainGame().draw();
  drawStandards();
  setBlend(BLEND_ALPHA);
  setColor(0, 0, 0);
  setAlpha(0.45f * alpha);
  drawRect(0, 0, 1024, 768);
  const float left = 512 - kPanelWidth / 2;
  setColor(246, 236, 212);
  setAlpha(0.94f * alpha);
  drawRect(left, kPanelTop, kPanelWidth, kPanelHeight);
  setColor(196, 156, 72);
  setAlpha(alpha);
  drawRect(left, kPanelTop, kPanelWidth, 3);
  drawRect(left, kPanelTop + kPanelHeight - 3, kPanelWidth, 3);
  drawRect(left, kPanelTop, 3, kPanelHeight);
  drawRect(left + kPanelWidth - 3, kPanelTop, 3, kPanelHeight);

  setImageFont(font(40));
  setColor(52, 38, 24);
  centred(heading_, kPanelTop + 26);
  setImageFont(font(24));
  float y = kPanelTop + 92;
  for (const std::string& line : lines_) {
    centred(line, y);
    y += 32;
  }
  setImageFont(font(28));
  for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
    const float g = glow_[static_cast<size_t>(i)];
    const float top = choiceTop(i);
    setColor(60, 74, 52);
    setAlpha((0.75f + 0.25f * g) * alpha);
    drawRect(kChoiceLeft, top, kChoiceWidth, kChoiceHeight);
    setColor(214, 178, 92);
    setAlpha((0.4f + 0.6f * g) * alpha);
    drawRect(kChoiceLeft, top, kChoiceWidth, 2);
    drawRect(kChoiceLeft, top + kChoiceHeight - 2, kChoiceWidth, 2);
    setAlpha(alpha);
    // The label warms with the glow: at full glow it is (250, 246, 130).
    setColor(250, static_cast<int>(236 + 10 * g), static_cast<int>(200 - 70 * g));
    centred(choices_[static_cast<size_t>(i)].label, top + (kChoiceHeight - textHeight()) / 2);
  }
  setImageFont(nullptr);
  drawStandards();
}

TQuestion& question() {
  static TQuestion* const instance = new TQuestion;  // lives as long as the process
  return *instance;
}

std::string TQuestion::ask(TEkran* behind, const std::string& heading, const std::vector<Choice>& choices,
                           const std::string& escapeResult) {
  ekran = behind;
  askedHeading_ = heading;
  askedChoices_ = choices;
  askedEscape_ = escapeResult;
  const std::string answer = mainLoop();
  // Cleared so that a later panel with no screen behind draws the card table.
  ekran = nullptr;
  return answer;
}

void TQuestion::fill() {
  heading_.clear();
  // The asked text is the only line, in the smaller font, under an empty heading.
  lines_ = {askedHeading_};
  choices_ = askedChoices_;
  escapeResult_ = askedEscape_;
}

