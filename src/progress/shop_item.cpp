#include "progress/shop_item.h"

std::list<ShopItemPtr>& shopItemCatalogue() {
  static std::list<ShopItemPtr>* const items = new std::list<ShopItemPtr>;  // lives as long as the process
  return *items;
}

ShopItemPtr getShopItemById(int id) {
  for (const ShopItemPtr& item : shopItemCatalogue())
    if (item->id == id) return item;
  return nullptr;
}
