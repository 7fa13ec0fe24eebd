#pragma once
// What colour a card face's suit sign shows on the headless display.

#include <string>

#include "engine/draw.h"
#include "game/card_data.h"
#include "support/harness.h"

namespace harness {

// Draws the ace alone at the screen's centre and names the colour at the middle of its
// face, where its large pip lies: "red", "blue", "green", "black", or the numbers.
inline std::string aceSignColour(const TCardData& ace) {
  cls();
  setScale(1, 1);
  setRotation(0);
  setBlend(BLEND_ALPHA);
  setColor(255, 255, 255);
  setAlpha(1);
  ace.draw(512, 384, 0, 0);
  const TPixmap shot = frame();
  const unsigned char* p = shot.at(512, 384);
  const int r = p[0], g = p[1], b = p[2];
  if (r > 120 && g < 90 && b < 90) return "red";
  if (b > 140 && r < 90 && b > g + 40) return "blue";
  if (g > 100 && r < 90 && g > b + 30) return "green";
  if (r < 60 && g < 60 && b < 60) return "black";
  return "rgb(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
}

}  // namespace harness
