#pragma once
// The board of a player's figures, over the title or the players' panel: on the left what
// the quest and free play have come to side by side (levels played and won, perfect levels,
// best totals, the longest combo, magic cards, hints and time), on the right each quest
// stage with its best score and whether its objectives were ever all met.
#include <string>
#include <vector>

#include "engine/image.h"
#include "frame/screen.h"

class TImageFont;
class TProfile;

class TStatsScreen : public TEkran {
 public:
  ImagePtr img;              // the board
  ImagePtr tickOn, tickOff;  // a stage mastered, a stage played without it
  TImageFont* fontTitle = nullptr;
  // Figures and stage rows from the first size down; a text too wide takes the next.
  TImageFont* fonts[3] = {};
  TImageFont* fontNote = nullptr;
  const TProfile* profile = nullptr;  // whose figures; set for each showing

  // One line of the player's texts ("txt/<language>/statistics.txt").
  std::string text(int line) const;

  TStatsScreen();

  void setup() override;
  void draw() override;
  void update() override;
  // Shows the player's figures over screen until OK or Escape.
  void mainloop(TEkran* screen, const TProfile& player);

  // What the board writes for the shown player, as drawn: its title, the figures' rows (a
  // label, the quest's and free play's values) and the stages' rows (name, best score, and
  // "" / "-" for a stage never played, or the tick's meaning: 1 mastered, 0 not).
  struct Row {
    std::string label, quest, free;
  };
  std::string title() const;
  std::vector<Row> figureRows() const;
  std::vector<Row> stageRows() const;
  // The share won as "60 %", time as "3 h 05 min".
  std::string wonShare(int percent) const;
  std::string timePlayed(int seconds) const;

 private:
  std::string texts_[32];

  void drawFigures();
  void drawStages();
  // Text in the largest of the fonts that fits width (the smallest cut short with "..."),
  // its left edge at x, or right-aligned at x, or centred on x.
  enum class Align { Left, Right, Centre };
  void fitText(const std::string& text, float x, float y, float width, Align align) const;
};

TStatsScreen& statsScreen();
