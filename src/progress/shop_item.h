#pragma once
// The shop's goods: a bought item is a shared entry of the shop catalogue, known by its id
// and by the power id that the rules ask for ("UNDO-1", "KASA+5", ...). The shop fills the
// catalogue from "data/shopItems.dat" and shows each item with its picture, price and a
// description that fades in while the pointer rests on it.
#include <list>
#include <memory>
#include <string>

#include "engine/image.h"
#include "game/card_data.h"

struct TShopItem {
  int id = 0;
  std::string pwrID;
  ImagePtr img;  // the picture shown: `picture` in the faces the options ask for
  TFacePicture picture;
  int cena = 0;
  std::string title;
  std::string opis;
  float oa = 0, doa = 0;
  float rectH = 200;
  float addCY = 0;

  // n with a "," before every group of three digits from the right (12345: "12,345").
  static std::string getCashTxt(int n);
  // Whether the current player's coins pay for it.
  bool canBeBought() const;
  // The description box of an item whose place is (x, y), at the shop's alpha, with the
  // shop's price caption and its words for a price the coins do not reach.
  // card: the framed panel the words stand on (its box plus an 8-pixel rim), or null for
  // a plain dark box.
  void drawOver(float x, float y, float shopAlpha, const std::string& txtPrice, const std::string& txtCant,
                const ImagePtr& card) const;
  void update();
};
using ShopItemPtr = std::shared_ptr<TShopItem>;

std::list<ShopItemPtr>& shopItemCatalogue();
// The catalogue entry with that id, or null.
ShopItemPtr getShopItemById(int id);
