#pragma once
// The tutorial: a panel of explanation ("tip") the first time a player meets something in
// the quest. Tips are data ("data/tutorial.dat"): each names its screen, its trigger, an
// optional stage and level, its panel, texts and pictures. The profile keeps the tips not
// yet shown; a tip leaves that list when it appears, so each is seen once per quest. A
// blocking tip holds play still in a loop of its own until the player closes it.
//
// The card table ("MAIN-GAME"), the shop ("SHOP") and the level end board
// ("LEVEL-SUMMARY") call the hooks below every frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/image.h"
#include "game/card_data.h"
#include "gui/gui.h"
#include "gui/gui_object.h"

class TEkran;

class TTipText {
 public:
  std::string txt;
  int fontN = 0;  // 0..2: 32, 22 and 18 pixels
  float x = 0, y = 0, width = 0;
  std::string align = "LEFT";
};

class TTipImg {
 public:
  std::string url;
  // Pictures showing card faces have a four-colour twin; the one shown follows the options
  // and is loaded the first time it shows.
  mutable TFacePicture picture;
  float x = 0, y = 0;  // top-left
};

class TTip {
 public:
  std::string id;
  std::string ekran;  // the screen it appears on
  int nrPanelu = 0;   // 0..2: the panel picture and its close button
  TDim dim;           // the panel's centre
  int nrLevelu = 0, nrStageu = 0;  // 0: any
  std::string startAt;             // the trigger
  std::vector<TTipImg> images;
  std::vector<TTipText> texts;
  float alpha = 0, dAlpha = 0;
  int blocked = 1;

  void draw(TEkran& screen) const;
  void _updateAlpha();
  // Its close button, Escape or Enter fade it out.
  void _updateGui();
  void switchOnOff();
  void update(TEkran& screen);
  void reset();
};
using TipPtr = std::shared_ptr<TTip>;

class TTutorial {
 public:
  GuiPtr gui;
  std::vector<TipPtr> tips;  // file order
  TipPtr actTip;             // on screen, or null
  // When the last tip closed: the next waits a while, so tips never come one on another.
  long long lastClosed = -1;
  static constexpr long long kPauseMs = 3000;
  ImagePtr panels[3];
  TImageFont* fonts[3] = {};

  // Fonts, GUI, panels, then the tips of "data/tutorial.dat" with their texts and pictures.
  void setup();
  void draw(TEkran& screen);
  // 0 "LEFT", 1 "CENTER", 2 "RIGHT", 3 "JUSTIFY", anything else "".
  static std::string readAlign(int code);
  void update(TEkran& screen);
  // Whether the tip's trigger holds on that screen now.
  bool checkTip(TEkran& screen, const TTip& tip) const;
  void setTip(const TipPtr& tip, TEkran& screen);
  // A blocking tip's own frames: the screen is drawn but stands still until the tip closes.
  void mainLoop(TEkran& screen);
  // Ignoring case; null when none.
  TipPtr getTip(const std::string& id) const;
  // The ids of every tip in file order: a new quest's lessons.
  std::vector<std::string> allTipIds() const;
  // While a tip that does not block play is shown, clicks inside its panel belong to it, not
  // to the table beneath.
  bool mouseOverTip() const;
};

TTutorial& tutorial();

// The screens' hooks: nothing with "noTutorial.txt"; the update hook only in the quest.
void tutorialUpdateHook(TEkran& screen);
void tutorialDrawHook(TEkran& screen);
