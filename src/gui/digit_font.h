#pragma once
// The digit strip: numbers drawn from "gfx/cyfry.png", eleven cells of 30 x 34 (0 to 9,
// then the decimal point). Each glyph hangs from its y and is centred on its x; the pen
// advances by a fixed step per position, not per glyph, so numbers keep their width while
// they count. Drawing state (colour, alpha, scale, blend) is the caller's.
#include <string>

#include "engine/image.h"

class CyfryFont {
 public:
  static constexpr int kCellWidth = 30;
  static constexpr int kCellHeight = 34;
  static constexpr int kCells = 11;
  // Pen advance after the character at each position; enough for any 32-bit int.
  static constexpr float kAdvance[kCells] = {16, 18, 18, 16, 17, 16, 16, 18, 18, 18, 18};

  // Loads the strip (once, while the game loads). Without it numbers draw nothing but
  // still measure.
  static void setup();
  static void drawNumbers(int n, float x, float y);
  // The same for a text of digits and points (other characters read as 0).
  static void drawDigits(const std::string& text, float x, float y);
  static int numbersWidth(int n);
  static int digitsWidth(const std::string& text);
  // The strip's cell height.
  static int numbersHeight();
  static const ImagePtr& strip();
};
