#pragma once
// Asked over the title when the player chooses the quest while one is saved: continue it,
// start a new one, or go back.

#include <string>

#include "engine/image.h"
#include "frame/screen.h"

class TQuestContinue : public TEkran {
 public:
  ImagePtr img;

  TQuestContinue();

  void setup() override;
  void draw() override;
  void update() override;
  void _drawBack();
  void _drawPanel();
  void prepare(TEkran* title);
  // "CONTINUE", "NEW", or "" to go back.
  std::string mainLoop(TEkran* title);
};

TQuestContinue& questContinue();
