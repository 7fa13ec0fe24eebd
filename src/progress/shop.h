#pragma once
// The shop, opened from the level end screen: the player spends coins on lasting bonuses,
// or on one wild card (sword) not owned yet, and can sell a bonus back for its price. A
// bought wild card is announced by the buy pop-up.

#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/image.h"
#include "frame/screen.h"
#include "gui/focus.h"
#include "game/sword.h"
#include "progress/shop_item.h"

class TSklep : public TEkran {
 public:
  static constexpr float startX = 250, startY = 210, stepX = 150, stepY = 150;
  static constexpr int cols = 3;  // the last column: four items to a row

  ImagePtr panel;
  std::string state;
  ImagePtr itemBack, tick, buyLight, sellLight;
  ImagePtr tooltip, tooltipLong;  // the item's card, for short and long descriptions
  float lightA[2] = {0, 0}, dLightA[2] = {0, 0};
  ShopItemPtr showed;
  ShopItemPtr over;
  TImageFont* cashFont = nullptr;
  std::string txtPrice, txtCant;
  std::string txtWildCards, txtGoods, txtUndos;
  TImageFont* panelFont = nullptr;

  TSklep() { id = "SHOP"; }
  void setup() override;
  void _setupSelf();
  // Reads the catalogue "data/shopItems.dat" into the shop catalogue.
  void _setupItems(const std::string& path = "data/shopItems.dat");
  void draw() override;
  void update() override;
  // Runs the shop over `screen` until the player leaves it; always "".
  std::string mainloop(TEkran* screen);
  void prepare(TEkran* screen);
  void goBuy();
  void goSell();
  void goPopUp(const SwordDataPtr& kind);
  // Whether every wild card is owned.
  bool allSwords() const;
  // The place of the n-th item of the catalogue (from 0).
  static void gridPoint(int n, float& x, float& y);

  void _drawBack();
  void _drawPanel();
  void _drawItems();
  void _drawPickedItem();
  void _drawCash();
  // The three panels under the cabinet: the wild cards owned, the goods owned and the
  // undos a level brings.
  void _drawOwned();
  void _drawLights();
  void _updateItems();
  // The arrows pick the goods next that way.
  void _updateItemKeys();
  // Where each of the goods lies, in the catalogue's order.
  std::vector<TFocusBox> itemBoxes() const;
  void _updateButtons();
  void _updateState();
  void _updateLightAlpha();
};

// The wild card just bought, on a scroll over the shop, with how many are owned now.
class TBuyPopUp : public TEkran {
 public:
  ImagePtr img;
  ImagePtr cardImg;
  int frame = 0;
  std::string txtYouHave, txtOfWildCards, txtYouCan, txtMore, txtCanNot, txtKupiles;
  TImageFont* font = nullptr;

  void setup() override;
  void draw() override;
  void update() override;
  void prepare(const SwordDataPtr& kind);
  void mainLoop(const SwordDataPtr& kind);
  void goExit() { dAlpha = 0; }
};

TSklep& sklep();
TBuyPopUp& buyPopUp();
