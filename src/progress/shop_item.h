#pragma once
// The shop's goods as the profile keeps them: a bought item is a shared entry of the shop
// catalogue, known by its id and by the power id that the rules ask for ("UNDO-1",
// "KASA+5", ...). The shop fills the catalogue from "data/shopItems.dat".
#include <list>
#include <memory>
#include <string>

struct TShopItem {
  int id = 0;
  std::string pwrID;
};
using ShopItemPtr = std::shared_ptr<TShopItem>;

std::list<ShopItemPtr>& shopItemCatalogue();
// The catalogue entry with that id, or null.
ShopItemPtr getShopItemById(int id);
