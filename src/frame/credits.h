#pragma once
// The credits: the lines of "credits.txt" rolling up over a painted background, round and
// round, until a click or a key. Opened from the title and after the closing story, over
// the screen they came from.

#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/image.h"
#include "frame/screen.h"

class TCreditData {
 public:
  std::string txt;
  TImageFont* font = nullptr;

  // A soft shadow, then the letters shading from cyan to white along the line.
  void draw(float y, float alpha) const;
};

class TCredits : public TEkran {
 public:
  ImagePtr img;
  std::vector<TCreditData> lista;
  float y = 768;  // where the first line is drawn
  TEkran* ekr = nullptr;
  TImageFont* font1 = nullptr;
  TImageFont* font2 = nullptr;
  TImageFont* font3 = nullptr;

  TCredits();

  void setup() override;
  void draw() override;
  void update() override;
  void _drawBack();
  void _drawCredits();
  void _updateMove();
  void prepare(TEkran* screen);
  // Rolls the credits over `screen` (null: over nothing but their own picture) until a
  // click or a key closes them.
  void mainLoop(TEkran* screen);
  // Builds the lines from the text of "credits.txt": "#x#" a heading, "$x$" a large one,
  // empty lines skipped.
  void readLines(const std::vector<std::string>& lines);
};

TCredits& credits();
