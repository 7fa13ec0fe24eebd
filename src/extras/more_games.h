#pragma once
// The more-games screen, reached from the title's MORE button: the games listed in
// "data/MORE_GAMES.dat" stand as a row of tabs, the current one large at the left and the
// later ones smaller to its right. The arrows (or NEXT and PREV held) slide the row one game
// on; a click on the current game opens its web page. The title shows the button only when
// the list holds a game.
#include <string>
#include <vector>

#include "engine/image.h"
#include "gui/gui.h"

// One tab of the row: a game, or an empty slot (no picture).
class TGameCom {
 public:
  int id = 0;
  ImagePtr img;  // centre-handled; null for an empty slot
  float x = 0;   // resting x
  float s = 1;   // resting scale
  float a = 0;   // resting alpha
  std::string url;
};

class TMoreGames {
 public:
  // A listing that claims more games than this is broken content.
  static constexpr int kMaxGames = 64;
  static constexpr float kFirstX = 210;
  static constexpr float kTabY = 340;
  static constexpr float kSpacing = 400;
  static constexpr float kSlideRate = 0.05f;

  std::vector<TGameCom> tabs;  // 2N + 4 slots; the games from `ind` on
  int ind = 0;                 // the current slot
  float p = 0;                 // slide position, -1..1
  float dP = 0;                // where the slide heads
  float fade = 0;
  float dFade = 0;
  int over = 0;  // the current game is under the mouse
  GuiPtr Gui;
  ImagePtr back, read, read2;

  // Reads the list and the screen's pictures and GUI; once, while the game loads.
  void setup();
  // How many games the list holds.
  int gameCount() const;
  // The resting scale, x and alpha of every slot around `ind`.
  void createTabs();
  // Once a slide has arrived: the row turned one slot and the slide over.
  void check();
  // Slot i as drawn now: its resting values moved toward the slot its tab slides to.
  float drawnX(int i) const;
  float drawnScale(int i) const;
  float drawnAlpha(int i) const;
  // Opens a game's page; anything but a web address is refused.
  bool open(const std::string& url);

  void updateMouse();
  void updateSlide();
  void update();
  void draw();
  // Runs the screen until it is left; returns "MAIN-MENU".
  std::string mainLoop();

 private:
  bool holdsGame(int slot) const;
  // The slot the tab at i is sliding toward; i itself when there is none.
  int target(int i) const;
  float glide() const;
};

TMoreGames& moreGames();
