/*
 * Loads a strip of eleven glyph cells into a holder that lives for the whole process, then draws
 * numbers or digit texts from it one frame per character. Until setup has stored a loaded image,
 * the draw calls return at once, while the width calls still add up advances. Each character picks
 * a frame by its value, and the pen moves by the advance for its position.
 */
#include "gui/digit_font.h"

#include <algorithm>

#include "core/globals.h"
#include "engine/draw.h"

namespace {

ImagePtr& stripImage() {
  static ImagePtr* const image = new ImagePtr;  // lives as long as the process
  return *image;
}

int glyphFrame(char c) {
  if (c == '.') return 10;
  // '7' gives frame 7 and '.' gives frame 10. Any other character, such as a letter, falls back to
  // frame 0.
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Texts longer than the advance table are cut: no 32-bit number needs more.
std::size_t drawnLength(const std::string& text) {
  // A 14-character text draws and measures only its first 11 characters.
  return std::min<std::size_t>(text.size(), CyfryFont::kCells);
}

}  // namespace

void CyfryFont::setup() {
  ImagePtr image = loadAnimImage(globals().contentRoot + "gfx/cyfry.png", kCellWidth, kCellHeight, 0,
                                 kCells, IMAGE_FILTERED | IMAGE_MIPMAPPED);
  // The handle is set only on a loaded image. A failed load still stores the null image, so
  // drawing stays off.
  if (image) setImageHandle(image, kCellWidth / 2.0f, 0);
  stripImage() = std::move(image);
}

const ImagePtr& CyfryFont::strip() { return stripImage(); }

void CyfryFont::drawDigits(const std::string& text, float x, float y) {
  const ImagePtr& image = stripImage();
  if (!image) return;
  const std::size_t length = drawnLength(text);
  for (std::size_t i = 0; i < length; ++i) {
    drawImage(image, x, y, glyphFrame(text[i]));
    // The step depends on the position, not the glyph: "12" moves 16 and then 18.
    x += kAdvance[i];
  }
}

void CyfryFont::drawNumbers(int n, float x, float y) { drawDigits(std::to_string(n), x, y); }

int CyfryFont::digitsWidth(const std::string& text) {
  float width = 0;
  const std::size_t length = drawnLength(text);
  // "123" sums to 16 + 18 + 18 = 52. A fractional total is truncated on return.
  for (std::size_t i = 0; i < length; ++i) width += kAdvance[i];
  return static_cast<int>(width);
}

int CyfryFont::numbersWidth(int n) { return digitsWidth(std::to_string(n)); }

int CyfryFont::numbersHeight() { return kCellHeight; }
