#pragma once
// The quest map: the painted world with every stage's rune, a framed picture of the
// current stage, its story told line by line (each letter fading in), its objectives, and
// the buttons to play the stage's current level or go back to the title.

#include <list>
#include <string>
#include <vector>

#include "engine/image.h"
#include "frame/screen.h"
#include "game/level_manager.h"
#include "progress/level_end_screen.h"

class TImageFont;

// One story line, revealed letter by letter.
class TStoryText {
 public:
  std::u32string txt;
  std::vector<float> a, da;  // each letter's alpha and its target
  float maxA = 1;
  float speed = 0.18f;
  float border = 0.3f;  // a letter this bright lets the next one start
  int znak = 0;

  explicit TStoryText(const std::string& text = "");
  // Centred on x 512 at y: a faint copy of the whole line, then each letter.
  void draw(float y) const;
  void draw2(float y) const { draw(y); }
  void showNow();
  // True when the line is fully shown.
  bool update();
  // Starts the reveal.
  void start();

 private:
  // Each letter's distance from the start of the line in the font it was measured with:
  // measured once, not every frame.
  mutable std::vector<float> offsets_;
  mutable const TImageFont* offsetsFont_ = nullptr;
};

class TMapa : public TEkran {
 public:
  ImagePtr map;
  TImageFont* font = nullptr;
  TImageFont* titleFont = nullptr;
  std::list<TStoryText> storyTexts;
  TStoryText* actSt = nullptr;
  StagePtr overStage;
  StagePtr clickedStage;
  TImageFont* storyFont[4] = {};
  TImageFont* sFont = nullptr;
  ImagePtr nakladka;
  float migA = 0, dMigA = 1;
  ImagePtr image;
  std::list<TObjectiveText> objectivesList;
  float stageP = 0, dStageP = 1;
  TImageFont* font2 = nullptr;
  TImageFont* font3 = nullptr;
  std::string txtObjectives;

  TMapa();

  void setup() override;
  void draw() override;
  void update() override;
  void createStoryTexts(const std::vector<std::string>& lines);
  void _drawBack() const;
  void _drawStages() const;
  void _drawPanel() const;
  void _drawObjectives() const;
  void _drawStoryTexts() const;
  void _updateCastle();
  void _updateStoryTexts();
  void _updateStages();
  void _updateMig();
  void _prepareSelf();
  void _prepareObjectives();
  void _prepareStory();
  void prepare();
  std::string mainloop();
  void goMenu();
  void goPlay();
  // Writes the runes' places into "data/_stages.dat" (developers).
  void saveStages() const;
  void showTexts();
  // The line after the given one (the first for null), made current; null at the end.
  TStoryText* getNextStoryText(const TStoryText* line);

 private:
  void developerKeys();
};

TMapa& mapa();
