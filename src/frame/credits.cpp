/*
 * Rolls the credit lines upward over a background picture, painted above whichever screen opened
 * them. setup loads one serif font in three sizes and turns the credits text into TCreditData
 * lines through readLines. prepare resets the fades and the scroll position and must come before
 * the frames. Each frame, update steps the fades and moves the lines up, and draw paints the
 * screen behind, the picture, the lines and the black fade. mainLoop runs the frames, sets the
 * target alpha to zero on a click or key, then lets the picture go.
 */
#include "frame/credits.h"

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "data/texts.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"

namespace {

std::string root() { return globals().contentRoot; }

// A line's text without its first and last character (a heading's markers).
std::string inner(const std::string& line) {
  const std::u32string t = str::toU32(line);
  // Strings shorter than two code points give an empty line, so "#x#" gives "x". The cut works on
  // UTF-32, so a multi-byte letter at either end goes whole. The last character is dropped whether
  // or not it matches the first.
  return t.size() < 2 ? std::string() : str::fromU32(t.substr(1, t.size() - 2));
}

}  // namespace

TCredits& credits() {
  static TCredits* const instance = new TCredits;  // lives as long as the process
  return *instance;
}

void TCreditData::draw(float y, float alpha) const {
  if (!font || txt.empty()) return;
  setImageFont(font);
  const int w = textWidth(txt);
  setColor(0, 0, 0);
  setAlpha(0.4f * alpha);
  // The shadow sits one pixel right (513 against 512) and one down, at 40% of the line's alpha.
  drawText(txt, 513 - static_cast<float>(w) / 2, y + 1);
  setAlpha(alpha);
  const std::u32string letters = str::toU32(txt);
  const float n = static_cast<float>(letters.size());
  float x = 512 - static_cast<float>(w) / 2;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const float t = static_cast<float>(i) / n;
    // t runs from 0 toward (n-1)/n, so red goes from 0 and green and blue from 200 toward 255.
    // With 4 letters, t is 0, 0.25, 0.5 and 0.75, giving red 0, 63, 127 and 191.
    setColor(static_cast<int>(t * 255), static_cast<int>(200 + t * 55), static_cast<int>(200 + t * 55));
    const std::string letter = str::fromU32(letters.substr(i, 1));
    drawText(letter, x, y);
    x += static_cast<float>(textWidth(letter));
  }
}

TCredits::TCredits() { id = "CREDITS"; }

void TCredits::setup() {
  const std::string serif = root() + "gfx/fonts/serif.ttf";
  font1 = getFont(serif, 26);
  font2 = getFont(serif, 42);
  font3 = getFont(serif, 60);
  readLines(loadTextFile(root() + "txt/#LANG#/credits.txt").txt);
}

void TCredits::readLines(const std::vector<std::string>& lines) {
  lista.clear();
  for (const std::string& raw : lines) {
    // Lines keep a carriage return from a Windows editor; it is no character of the line.
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    TCreditData d;
    if (line[0] == '#') {
      d.txt = inner(line);
      d.font = font2;
    } else if (line[0] == '$') {
      d.txt = inner(line);
      d.font = font3;
    } else {
      d.txt = line;
      d.font = font1;
    }
    lista.push_back(std::move(d));
  }
}

void TCredits::prepare(TEkran* screen) {
  // The picture is loaded for each showing and let go after it: the credits are rare.
  if (!img) img = loadImage(root() + "gfx/backgrounds/background-3.jpg");
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0;
  // 768 is the design height, so the first line starts just below the visible area.
  y = 768;
  ekr = screen;
  _prepareDelta();
}

void TCredits::_updateMove() { y -= frameStep(); }

void TCredits::_drawBack() {
  if (ekr) ekr->draw();
  drawStandards();
  setAlpha(alpha);
  if (img) drawImage(img, 0, 0);
}

void TCredits::_drawCredits() {
  float at = y;
  for (const TCreditData& line : lista) {
    // The position is cut to a whole pixel. Each line takes its font's height plus 2; a line
    // without a font takes only 2.
    line.draw(static_cast<float>(static_cast<int>(at)), alpha);
    at += static_cast<float>((line.font ? line.font->Height() : 0) + 2);
  }
  // at ends up just below the last line, so a negative value means every line has passed the top.
  if (at < 0) y = 800;  // all gone over the top: round again from below
  setImageFont(nullptr);
  drawStandards();
}

void TCredits::update() {
  standardFrameUpdate();
  _updateFade();
  _updateAlpha();
  _updateMove();
}

void TCredits::draw() {
  _drawBack();
  _drawCredits();
  _drawBlackFade();
}

void TCredits::mainLoop(TEkran* screen) {
  prepare(screen);
  runDialogFrames([this] {
    const TMouse* mouse = gMouse();
    const bool click = mouse && mouse->leftPressed;
    // This only sets the target alpha to zero; the frames go on under runDialogFrames.
    if (click || keyHit(key::ENTER) || keyHit(key::SPACE) || keyHit(key::ESCAPE)) dAlpha = 0;
  });
  // Releases the picture between showings; prepare loads it again.
  img = nullptr;
  // Drops the closing key so the screen behind does not also take it.
  flushKeys();
}
