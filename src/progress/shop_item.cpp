/*
 * The shop's goods catalogue is a list that lives as long as the process; the shop fills it,
 * profiles hold shared items from it, and items are found by id. Each item eases its hover fade oa
 * toward doa once per update, and drawOver uses that fade to draw its description box with title,
 * wrapped text, formatted price and, when the coins fall short, a warning.
 */
#include "progress/shop_item.h"

#include "core/delta_time.h"
#include "core/globals.h"
#include "engine/draw.h"
#include "gui/text.h"
#include "progress/profile.h"

std::list<ShopItemPtr>& shopItemCatalogue() {
  // Never deleted, so the items stay reachable during static destruction.
  static std::list<ShopItemPtr>* const items = new std::list<ShopItemPtr>;  // lives as long as the process
  return *items;
}

ShopItemPtr getShopItemById(int id) {
  // The first match in catalogue order, checked one by one.
  for (const ShopItemPtr& item : shopItemCatalogue())
    if (item->id == id) return item;
  return nullptr;
}

std::string TShopItem::getCashTxt(int n) {
  const std::string digits = std::to_string(n);
  std::string out;
  const std::size_t first = digits[0] == '-' ? 1 : 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t left = digits.size() - i;
    // Tracing -1234567: first = 1, so commas go before the '2' (6 digits left) and the '5' (3
    // left), giving "-1,234,567". Requiring i > first keeps a comma from leading the number.
    if (i > first && left % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

bool TShopItem::canBeBought() const { return currentProfile().score >= cena; }

void TShopItem::update() { approach(oa, doa, 0.05f); }

void TShopItem::drawOver(float x, float y, float shopAlpha, const std::string& txtPrice,
                         const std::string& txtCant, const ImagePtr& card) const {
  // A fully faded-out description draws nothing.
  if (oa <= 0) return;
  const float a = oa * shopAlpha;
  // Below items in the upper rows, above those further down.
  y += y <= 500 ? 160 : -160;
  const std::string font = globals().contentRoot + "gfx/fonts/font.ttf";
  TImageFont* titleFont = getFont(font, 24);
  TImageFont* opisFont = getFont(font, 20);
  setBlend(BLEND_ALPHA);
  setScale(1, 1);
  setRotation(0);
  if (card) {
    setColor(255, 255, 255);
    setAlpha(a);
    drawImage(card, x - 128, y - 108);
  } else {
    setColor(0, 0, 0);
    setAlpha(0.5f * a);
    drawRect(x - 120, y - 100, 240, rectH);
  }
  const float top = y - 95;
  const auto centred = [x](const std::string& text, float ty) {
    drawText(text, x - static_cast<float>(textWidth(text) / 2), ty);
  };
  // Draws twice: first offset one pixel in black at half alpha as a shadow, then in the given
  // colour.
  const auto shadowed = [&a](int r, int g, int b, const auto& draw) {
    setColor(0, 0, 0);
    setAlpha(0.5f * a);
    draw(1.0f);
    setColor(r, g, b);
    setAlpha(a);
    draw(0.0f);
  };
  setImageFont(titleFont);
  shadowed(255, 255, 255, [&](float d) { centred(title, top + d); });
  setImageFont(opisFont);
  shadowed(255, 255, 255, [&](float d) {
    drawTextBox(opis, static_cast<int>(x - 95 + d), static_cast<int>(top + 40 + d), 190, "LEFT", opisFont);
  });
  const std::string price = txtPrice + getCashTxt(cena);
  shadowed(255, 255, 0, [&](float d) { centred(price, top + 143 + addCY + d); });
  // An item already owned needs no coins: no word about them.
  if (!canBeBought() && !currentProfile().getMyItem2(id)) {
    setColor(255, 0, 0);
    setAlpha(a);
    drawTextBox(txtCant, static_cast<int>(x - 115), static_cast<int>(top + 167 + addCY), 220, "CENTER", opisFont);
  }
  setColor(255, 255, 255);
  // Leaves the colour white and the alpha at the shop's alpha for whatever is drawn next.
  setAlpha(shopAlpha);
}
