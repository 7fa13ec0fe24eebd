#pragma once
// The level editor, a developer's tool reached from the title with the cheat flag: cards
// are laid on the table with the mouse, moved, turned and marked with obstacles, the deck
// is filled, and levels are saved to and loaded from the levels folder through a small
// file dialog of its own. Its texts are fixed developer texts, not localised.
#include <string>
#include <vector>

#include "engine/font.h"
#include "frame/screen.h"
#include "game/card.h"
#include "game/level.h"

// The editor's file dialog: the level files of one folder and a name to type or pick.
class TLevelFileDialog {
 public:
  bool open = false;
  bool saving = false;
  std::string title;
  std::string name;                 // typed or picked, without the folder
  std::vector<std::string> files;   // the folder's level files, sorted
  int first = 0;                    // first row shown

  void show(const std::string& folder, bool forSaving);
  // One frame of typing, keys and clicks; returns the chosen path once, "" otherwise.
  // Escape closes it without a choice.
  std::string update(const std::string& folder);
  void draw(TImageFont* font) const;
  // A name a level file can carry: letters, digits, "-", "_", "." and spaces, nothing
  // that leaves the folder; ".lvl" added when it has no extension. "" when unusable.
  static std::string fileName(const std::string& typed);
};

class TEditor : public TEkran {
 public:
  static constexpr int kGrid = 25;
  static constexpr int kRotationStep = 15;

  LevelPtr level;
  int actRot = 0;  // rotation of newly placed cards
  CardPtr overCard;
  TImageFont* smallFont = nullptr;
  std::string levelUrl;  // the file edited, "" for a new level
  int toGrid = 0;
  // Where levels are saved and loaded (a test points it elsewhere).
  std::string levelsFolder = "data/levels/";
  bool changed = false;  // edits since the last save or load
  TLevelFileDialog dialog;

  void setup() override;
  void draw() override;
  void update() override;
  void _drawBack();
  void _drawCards();
  void _drawInfo();
  void _drawMouseCard();
  TLevelPoint getMouseCardPos() const;
  // To the grid's corner at or left of and above the point.
  static TLevelPoint snapped(TLevelPoint p);
  void _updateCards();
  void _updateEdition();
  void prepare();
  std::string mainLoop();
  void _control_KEYBOARD();
  void putSpecCard(int kind);
  void moveAllCards(float dx, float dy);
  void level_new();
  void level_save();
  void level_load();
  CardPtr createNewCard(const CardDataPtr& kind, float x, float y, float rotation);
  // Steps the background number by delta, wrapping through the catalogue's 1 .. N.
  void stepBackground(int delta);
  // Appends up to n standard cards to the deck, never a third copy of a card: first
  // the cards of one deck not yet used, then those of a second.
  void addDeckCards(int n);

 private:
  enum class Pending { NONE, SAVE, LOAD };
  Pending pending_ = Pending::NONE;
  CardPtr dragged_;      // the card held down by the left button
  bool dragging_ = false;
  int pressX_ = 0, pressY_ = 0;
  float grabX_ = 0, grabY_ = 0;  // card centre minus the pointer where it was taken
  int lastWheel_ = 0;

  void recomputeCover();
  // Lays the deck's next card there, a full shuffled deck first when the deck is empty.
  void layNextCard(const TLevelPoint& at);
  void finishDialog(const std::string& path);
  // How many of this kind the table and the deck hold.
  int copies(const CardDataPtr& kind) const;
};

TEditor& editor();
