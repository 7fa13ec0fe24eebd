#pragma once
// Three small screens the level end board opens over itself: the album of magic cards on
// three rings (owned cards in full, the others as silhouettes, the owned card under the
// pointer shown large), the scroll that drops in to strike through the objectives a level
// has just met, and the board of awards in two columns.

#include <list>
#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/image.h"
#include "frame/screen.h"
#include "game/card_data.h"
#include "progress/level_end_screen.h"

class TMagicCardsScreen : public TEkran {
 public:
  ImagePtr img;       // the board
  ImagePtr cardShow;  // the frame behind the card shown large
  float showA = -2, dShowA = -2;
  CardDataPtr showCard;
  CardDataList list1, list2, list3;  // outer, middle and inner ring
  CardDataPtr overCard;
  std::string txtTitle;
  TImageFont* font = nullptr;

  // Ring centre; the rings' radii and the angle between neighbours (degrees).
  static constexpr float kX = 506, kY = 415;
  struct Ring {
    float radius, step;
    std::size_t size;
  };
  static constexpr Ring kRings[3] = {{215, 15, 24}, {150, 20, 18}, {85, 36, 10}};

  TMagicCardsScreen();

  void setup() override;
  void draw() override;
  void update() override;
  void _drawFade() override;
  void _updateFade() override;
  void _drawBack();
  void _drawPanel();
  void drawMagicCard(const CardDataPtr& card, float x, float y);
  void _drawList(const CardDataList& list, const Ring& ring);
  void _drawCards();
  void _drawShow();
  void _updateCards();
  void _updateShow();
  void prepare();
  void mainloop();
  // Where the n-th card of a ring lies and how it is turned.
  static void place(const Ring& ring, std::size_t n, float& x, float& y, float& degrees);
};

class TObjectivesDone : public TEkran {
 public:
  ImagePtr img;
  float jump = 0;    // the bounce's height
  float jumpH = 0;   // the scroll's lift now
  float jSpeed = 0;  // the bounce's speed
  TImageFont* font = nullptr;
  std::string state;  // "BEGIN", "WAIT", "END"
  float jumpPer = 0, dJumpPer = 0;
  float gAlpha = 0;  // texts and button
  float crossA = 0;  // the strike-through's progress
  TImageFont* font2 = nullptr;
  TImageFont* font3 = nullptr;
  TImageFont* fontSmall = nullptr;  // for a long list
  int allObjectivesDone = 0;
  float achievedA = 0;
  std::list<TObjectiveText> objectivesList;
  std::vector<std::string> cele;  // indices of the objectives met just now
  std::string txtAchieved, txtObjectives;

  TObjectivesDone();

  void setup() override;
  void draw() override;
  void update() override;
  void _drawFade() override;
  void _drawBack();
  void _drawPanel();
  void _drawObj();
  bool naLiscie(int index) const;
  void _drawAchieved();
  void _updateJump();
  void _updateState();
  void _updateGUI();
  void cutJump();
  void _prepareObjectives();
  void _prepareObjectivesDone();
  void prepare(TEkran* screen, const std::vector<std::string>& list);
  void mainloop(TEkran* screen, const std::vector<std::string>& list);
  void goExit();
};

class TAwardsScreen : public TEkran {
 public:
  // From a place's y: the award's name, then what it is for.
  static constexpr float kAwardTitleDY = -1, kAwardDescrDY = 30;
  ImagePtr img;
  TImageFont* font = nullptr;
  TImageFont* font2 = nullptr;
  TImageFont* font3 = nullptr;
  std::string txtTitle;

  TAwardsScreen();

  void setup() override;
  void draw() override;
  void update() override;
  void _drawBack();
  void _drawPanel();
  void _drawAwardOK(int index, float x, float y);
  void _drawAwardNotOK(int index, float x, float y);
  void _drawAwards();
  void prepare(TEkran* screen);
  void mainloop(TEkran* screen);
  // Where the n-th award (from 0) stands: seven to a column.
  static void place(std::size_t n, float& x, float& y);
};

TMagicCardsScreen& magicCardsScreen();
TObjectivesDone& objectivesDone();
TAwardsScreen& awardsScreen();
