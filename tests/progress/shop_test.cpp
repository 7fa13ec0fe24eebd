// The shop with its shipped catalogue: prices and the grid, buying and selling with the
// player's coins, the wild card, and each bonus seen at work on a level dealt afterwards.

#include "progress/shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game_content_fixture.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "game/level.h"
#include "game/main_game.h"
#include "game/sword.h"
#include "progress/level_end_screen.h"
#include "progress/profile.h"
#include "progress/profile_manager.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

namespace {

class Shop : public WithGameScreens {
 protected:
  // The base setup must run before the three screens are set up. The asserts then stop the test
  // early if the shop GUI failed to load or the catalogue changed size; the grid and index checks
  // below assume twelve items. The profile is created last, so every test starts with a fresh
  // current profile.
  void SetUp() override {
    WithGameScreens::SetUp();
    levelEndScreen().setup();
    sklep().setup();
    buyPopUp().setup();
    ASSERT_TRUE(sklep().Gui);
    ASSERT_EQ(shopItemCatalogue().size(), 12u) << "the shipped catalogue";
    profileManager().createNewProfile2("Robin");
  }

  // Looks an item up by pwrID with a linear scan of the catalogue. On a miss it records a
  // non-fatal failure and returns nullptr, and the test carries on.
  static ShopItemPtr item(const std::string& pwrId) {
    for (const ShopItemPtr& i : shopItemCatalogue())
      if (i->pwrID == pwrId) return i;
    ADD_FAILURE() << "no item " << pwrId;
    return nullptr;
  }
  // A button counts only when it exists and both its _v and _a flags are nonzero. A missing button
  // reads as inactive rather than failing.
  static bool active(const char* button) {
    const GuiObjectPtr b = sklep().Gui->getItem(button);
    return b && b->_v && b->_a;
  }
  // The shop's frame work for the chosen item, without running its loop.
  static void choose(const ShopItemPtr& chosen) {
    // Sets the chosen item and runs the button update directly, so buy and sell reflect that item
    // and the current coins without entering the shop's loop.
    sklep().showed = chosen;
    sklep()._updateButtons();
  }
};

// The expected text shows a comma inserted every three digits from the right, and no comma below
// 1000.
TEST_F(Shop, PricesShowTheirThousandsAndTheGridFillsFourToARow) {
  struct Case {
    int n;
    const char* text;
  } const cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {1234567, "1,234,567"}};
  for (const Case& k : cases) EXPECT_EQ(TShopItem::getCashTxt(k.n), k.text);
  float x = 0, y = 0;
  // The expected values imply a four-column grid from (250, 210) with a 150-pixel step both ways.
  // Index 11 is column 11 % 4 = 3 and row 11 / 4 = 2, giving (250 + 3 * 150, 210 + 2 * 150) =
  // (700, 510).
  TSklep::gridPoint(11, x, y);
  EXPECT_EQ(x, 250 + 450);
  EXPECT_EQ(y, 210 + 300) << "the twelfth item: third row, last column";
  // Index 4 wraps to column 0 of row 1: (250, 210 + 150) = (250, 360).
  TSklep::gridPoint(4, x, y);
  EXPECT_EQ(x, 250);
  EXPECT_EQ(y, 360);
  for (const ShopItemPtr& i : shopItemCatalogue()) {
    EXPECT_TRUE(i->img) << i->pwrID;
    EXPECT_FALSE(i->title.empty()) << i->pwrID;
    EXPECT_GT(i->cena, 0) << i->pwrID;
  }
}

TEST_F(Shop, CoinsBuyAndSellingGivesThePriceBack) {
  TProfile& p = currentProfile();
  const ShopItemPtr undo = item("UNDO-1");
  // One coin below the price: buy stays inactive, and calling goBuy anyway neither grants the item
  // nor takes any coins.
  p.score = undo->cena - 1;
  choose(undo);
  EXPECT_FALSE(active("buy")) << "one coin short";
  sklep().goBuy();
  EXPECT_FALSE(p.getMyItem2(undo->id));
  EXPECT_EQ(p.score, undo->cena - 1);

  // Coins exactly equal to the price are enough, so affordability is coins >= price. Buying
  // subtracts the exact price, here down to 0, and clears the chosen item.
  p.score = undo->cena;
  choose(undo);
  EXPECT_TRUE(active("buy")) << "a price equal to the coins";
  EXPECT_FALSE(active("sell"));
  sklep().goBuy();
  EXPECT_TRUE(p.getMyItem2(undo->id));
  EXPECT_EQ(p.score, 0);
  EXPECT_FALSE(sklep().showed) << "nothing stays chosen after buying";

  // Once owned, buy switches off and sell on. Selling refunds the full price and removes the item,
  // but the item stays chosen; that is why the button update alone makes buy active again.
  choose(undo);
  EXPECT_FALSE(active("buy")) << "owned";
  EXPECT_TRUE(active("sell"));
  sklep().goSell();
  EXPECT_EQ(p.score, undo->cena) << "the whole price back";
  EXPECT_FALSE(p.getMyItem2(undo->id));
  sklep()._updateButtons();
  EXPECT_TRUE(active("buy")) << "still chosen, and affordable again";
}

TEST_F(Shop, TheWildCardIsOneMissingSwordUntilAllAreOwned) {
  TProfile& p = currentProfile();
  const ShopItemPtr card = item("CARD");
  // Every sword but two.
  int n = 0;
  // n++ < 11 adds the first eleven swords of the catalogue (indices 0 to 10). With thirteen swords
  // in all, exactly two stay missing.
  for (const SwordDataPtr& kind : swordCatalogue())
    if (n++ < 11) p.add(newSword(kind->id));
  const SwordDataList missing = p.getPotencialWildCards();
  ASSERT_EQ(missing.size(), 2u);
  // Coins for exactly two cards, so each purchase can be checked by what is left.
  p.score = 2 * card->cena;
  int frames = 0, all = 0;
  // The observer runs once per frame of the buy pop-up's loop and advances the fake clock 17 ms
  // each time. On the fifth frame with the pop-up fully faded in, it optionally saves a
  // screenshot, then presses Escape to close it. The 2000-frame cap quits a loop that never
  // closes.
  frameObserver() = [&] {
    advanceFakeClock(17);
    // The pop-up says it; the player reads it and closes it with Escape.
    if (buyPopUp().isOpen() && buyPopUp().alpha == 1 && ++frames == 5) {
      if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
        cls();
        buyPopUp().draw();
        savePixmapPNG(harness::frame(), std::string(keep) + "/buy-pop-up.png");
      }
      harness::ScriptedClicks::press(key::ESCAPE);
    }
    if (++all > 2000) injectQuit();
  };
  // The first card adds one sword and takes one price, leaving one sword missing. The card itself
  // is not stored among the profile's items.
  choose(card);
  sklep().goBuy();
  EXPECT_EQ(p.swords.size(), 12u);
  EXPECT_EQ(p.score, card->cena);
  EXPECT_EQ(p.getPotencialWildCards().size(), 1u);
  EXPECT_FALSE(p.getMyItem2(card->id)) << "a wild card is not kept as an item";
  // Resets the counter so the second pop-up is also closed on its own fifth fully faded-in frame.
  frames = 0;
  choose(card);
  sklep().goBuy();
  frameObserver() = nullptr;
  appTerminate();
  EXPECT_EQ(p.swords.size(), 13u);
  // With every sword owned the card can no longer be bought, even when chosen.
  choose(card);
  EXPECT_FALSE(active("buy")) << "all thirteen owned";
  EXPECT_TRUE(sklep().allSwords());
}

// The middle panel under the cabinet shows the goods the player owns as small pictures;
// with none it holds only a dash.
TEST_F(Shop, TheBottomPanelShowsTheGoodsOwned) {
  // Draws the shop at full alpha onto a cleared frame. It then counts pixels in the 290 x 40
  // rectangle x 330..619, y 708..747 whose brightest channel exceeds 150.
  const auto panelInk = [] {
    sklep().alpha = 1;
    cls();
    sklep().draw();
    const TPixmap shot = harness::frame();
    // Bright, colourful pixels in the middle panel, below its flourish.
    int bright = 0;
    for (int y = 708; y < 748; ++y)
      for (int x = 330; x < 620; ++x) {
        const unsigned char* px = shot.at(x, y);
        if (std::max({px[0], px[1], px[2]}) > 150) ++bright;
      }
    return bright;
  };
  // No items gives the baseline. The three goods are then pushed straight into the profile, not
  // bought, so only the drawing is tested.
  currentProfile().items.clear();
  const int none = panelInk();
  for (const char* pwr : {"HINT", "UNDO-1", "MAX-MULTI-7"}) currentProfile().items.push_back(item(pwr));
  const int three = panelInk();
  // The thresholds allow a small dash (under 60 bright pixels) and require at least 300 more
  // bright pixels for three pictures.
  EXPECT_LT(none, 60) << "a dash only";
  EXPECT_GT(three, none + 300) << "three pictures";
}

// The shop from the level end screen: the player chooses an item, buys it and leaves.
TEST_F(Shop, ThePlayerBuysWithTheMouseAndLeaves) {
  TProfile& p = currentProfile();
  const ShopItemPtr hint = item("HINT");
  // Five coins over the price, so exactly 5 must remain after one purchase.
  p.score = hint->cena + 5;
  // The catalogue's order is the grid's order, so the item's position in the list is the index
  // gridPoint expects.
  int index = 0;
  for (const ShopItemPtr& i : shopItemCatalogue()) {
    if (i == hint) break;
    ++index;
  }
  float x = 0, y = 0;
  TSklep::gridPoint(index, x, y);
  harness::ScriptedClicks clicks(2, 4);
  int step = 0, frames = 0;
  float described = 0;  // how far the item's description had faded in while resting on it
  // Each frame advances the fake clock 17 ms; after 3000 frames the loop is forced to quit. No
  // step runs while a scripted click is in progress or while the shop is still fading in. Step
  // then counts idle frames: 0 clicks the item, 1 clicks buy, 2 moves the pointer onto the item.
  // Steps 3 to 59 leave it resting about 58 frames (about 986 ms). At 60 the test reads the
  // description's fade and clicks exit.
  frameObserver() = [&] {
    advanceFakeClock(17);
    if (++frames > 3000) injectQuit();
    if (clicks.busy() || sklep().alpha < 1) return;
    if (step == 0) {
      clicks.clickAt(x, y);
    } else if (step == 1) {
      const harness::ItemPoint buy = harness::itemCentre(sklep().Gui.get(), "buy");
      clicks.clickAt(buy.x, buy.y);
    } else if (step == 2) {
      injectMouseMove(static_cast<int>(x), static_cast<int>(y));  // rest on the item: its description shows
    } else if (step == 60) {
      described = hint->oa;
      if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
        cls();
        sklep().draw();
        savePixmapPNG(harness::frame(), std::string(keep) + "/shop.png");
      }
      const harness::ItemPoint exit = harness::itemCentre(sklep().Gui.get(), "exit");
      clicks.clickAt(exit.x, exit.y);
    }
    ++step;
  };
  // The shop is run in quest mode, entered from the level end screen. The test expects its loop to
  // return an empty string when left by the exit button.
  currentProfile().tryb = "QUEST";
  EXPECT_EQ(sklep().mainloop(&levelEndScreen()), "");
  frameObserver() = nullptr;
  appTerminate();
  EXPECT_LT(frames, 3000) << "the shop closed";
  EXPECT_TRUE(p.getMyItem2(hint->id));
  EXPECT_EQ(p.score, 5);
  // An exact 1 means the description had fully faded in during the rest, not merely started.
  EXPECT_EQ(described, 1) << "its description showed while the pointer rested on it";
}

// The same without a mouse: the arrows walk the goods to the hint, Tab reaches buy, Enter
// buys, Escape leaves.
TEST_F(Shop, ThePlayerBuysByKeysAndLeaves) {
  TProfile& p = currentProfile();
  const ShopItemPtr hint = item("HINT");
  // Five coins over the price, so exactly 5 must remain after one purchase.
  p.score = hint->cena + 5;
  int frames = 0;
  int step = 0;
  bool ringed = false;
  const auto press = [](int code) {
    injectKey(code, true);
    injectKey(code, false);
  };
  frameObserver() = [&] {
    advanceFakeClock(17);
    if (++frames > 3000) injectQuit();
    // Acts on every third frame only, and only once the shop is fully shown, giving each key press
    // time to be handled before the next.
    if (sklep().alpha < 1 || frames % 3 != 0) return;
    TSklep& shop = sklep();
    if (step == 0) {
      // Right along each row, then down to the next, until the hint is picked.
      if (shop.showed == hint) {
        step = 1;
        ringed = navigatingByKeys();
        if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
          cls();
          shop.draw();
          savePixmapPNG(harness::frame(), std::string(keep) + "/shop-keys.png");
        }
        return;
      }
      const std::vector<TFocusBox> boxes = shop.itemBoxes();
      // Positions in catalogue order also index itemBoxes, so the chosen and target boxes can be
      // compared on screen.
      int at = -1, target = -1, n = 0;
      for (const ShopItemPtr& i : shopItemCatalogue()) {
        if (i == shop.showed) at = n;
        if (i == hint) target = n;
        ++n;
      }
      // While nothing is chosen, a Right press starts the keyboard selection.
      if (at < 0) return press(key::RIGHT);
      const TFocusBox& a = boxes[static_cast<std::size_t>(at)];
      const TFocusBox& t = boxes[static_cast<std::size_t>(target)];
      // Rows are matched first: a vertical gap above 10 pixels means Up or Down. Only on the same
      // row does Left or Right close the horizontal gap.
      if (std::fabs(t.centreY() - a.centreY()) > 10) return press(t.centreY() > a.centreY() ? key::DOWN : key::UP);
      return press(t.centreX() > a.centreX() ? key::RIGHT : key::LEFT);
    }
    if (step == 1) {
      // Tab moves the focus until it reaches buy; Enter then buys.
      if (str::equalsIgnoreCase(shop.Gui->_focused, "buy")) {
        press(key::ENTER);
        step = 2;
      } else {
        press(key::TAB);
      }
      return;
    }
    // Escape is pressed only once the purchase shows in the profile, so leaving cannot race the
    // buy.
    if (step == 2 && p.getMyItem2(hint->id)) {
      press(key::ESCAPE);
      step = 3;
    }
  };
  currentProfile().tryb = "QUEST";
  EXPECT_EQ(sklep().mainloop(&levelEndScreen()), "");
  frameObserver() = nullptr;
  appTerminate();
  EXPECT_LT(frames, 3000) << "the shop closed";
  EXPECT_TRUE(ringed) << "the goods picked by keys show the focus";
  EXPECT_TRUE(p.getMyItem2(hint->id));
  EXPECT_EQ(p.score, 5);
}

// Each bonus bought in the shop, then the profile's quest level dealt and played a little:
// what the bonus changes, against the same level without it.
TEST_F(Shop, EachBonusWorksOnTheNextLevel) {
  TMainGame& game = mainGame();
  // Lets 120 frames (2040 ms of fake clock) pass, then moves the pointer over the deck holder. The
  // position is derived from the level's holder position and the game's holder size. It waits 90
  // more frames (1530 ms), moves the pointer away and returns how far the next-card view has faded
  // in.
  const auto deckHover = [&game] {
    // Rests the pointer on the deck for longer than the wait, then asks whether the next
    // card shows.
    for (int i = 0; i < 120; ++i) {
      advanceFakeClock(17);
      game.update();
    }
    injectMouseMove(static_cast<int>(game.level->deckHolderX + 50 + (game.deckHolderW - 240) / 2),
                    static_cast<int>(game.level->deckHolderY + 25 + (game.deckHolderH - 45) / 2));
    for (int i = 0; i < 90; ++i) {
      advanceFakeClock(17);
      game.update();
    }
    injectMouseMove(5, 5);
    return game.dDeckAlpha;
  };
  // Adds up forceSide over all dealt cards, as a float so it fits the shared measure signature.
  const auto forced = [&game] {
    int n = 0;
    for (const CardPtr& card : game.level->cards) n += card->forceSide;
    return static_cast<float>(n);
  };
  // measure reads one number after the level is prepared. changed receives the reading without the
  // bonus first and with it second, and decides whether the bonus did its work.
  struct Case {
    const char* pwrId;
    std::function<float()> measure;
    std::function<bool(float without, float with)> changed;
    const char* what;
  };
  const std::vector<Case> cases = {
      {"UNDO-1", [] { return static_cast<float>(currentProfile().undos); },
       [](float a, float b) { return b == a + 1; }, "one more undo"},
      {"UNDO-2", [] { return static_cast<float>(currentProfile().undos); },
       [](float a, float b) { return b == a + 1; }, "one more undo"},
      {"MULTI-START", [&game] { return game.level->driveMN; }, [](float a, float b) { return a == 1 && b == 1.5f; },
       "the multiplier starts at 1.5"},
      {"MAX-MULTI-7", [&game] { return game.getMaxDriveMultiplier(); }, [](float a, float b) { return a == 5 && b == 7; },
       "the multiplier reaches 7"},
      {"ODKRYCIE-10", forced, [](float a, float b) { return a == 0 && b >= 1; }, "cards dealt face up"},
      {"ODKRYCIE-20", forced, [](float a, float b) { return a == 0 && b >= 2; }, "cards dealt face up"},
      {"DECK-CARDS", [&game] { return static_cast<float>(game.level->deck.size()); },
       [](float a, float b) { return b == a + 5; }, "five more cards in the deck"},
      {"LICZNIK", [&game] { return game.deckHolder == game.guiDeckHolder[0] ? 1.0f : 0.0f; },
       [](float a, float b) { return a == 0 && b == 1; }, "the deck holder with its counter"},
      {"HINT", [&game] { return static_cast<float>(game.runesOfTarnwick); },
       [](float a, float b) { return a == 0 && b == 1; }, "playable cards glow"},
      {"SHOW-CARD", deckHover, [](float a, float b) { return a == 0 && b == 1; }, "the next card shows"},
      {"KASA+5",
       [&game] {
         // A fixed level score of 1000 makes the bonus exact: 5 % of 1000 is the expected 50 more
         // in the total.
         game.level->score = 1000;
         levelEndScreen()._prepareStats(0);
         return static_cast<float>(levelEndScreen()._totalScore);
       },
       [](float a, float b) { return b == a + 50; }, "5 % more at the level end"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pwrId);
    float measured[2] = {0, 0};
    // Run 0 plays without the bonus and run 1 with it. Each run starts a new quest at stage 2,
    // level 4, with no items and no coins.
    for (int owned = 0; owned < 2; ++owned) {
      TProfile& p = currentProfile();
      p.QUEST_startNew();
      p.tryb = "QUEST";
      p.stageID = 2;
      p.levelID = 4;
      p.items.clear();
      p.score = 0;
      if (owned) {
        const ShopItemPtr bonus = item(k.pwrId);
        // Coins exactly equal to the price, and the bonus is bought through the shop as a player
        // would.
        p.score = bonus->cena;
        choose(bonus);
        sklep().goBuy();
        ASSERT_TRUE(p.getMyItem2(bonus->id));
      }
      // The same seed before each load deals the same level in both runs, so any difference comes
      // from the bonus alone.
      seedRnd(99);
      p.loadMyLevel();
      ASSERT_TRUE(game.level);
      game.prepare();
      measured[owned] = k.measure();
    }
    EXPECT_TRUE(k.changed(measured[0], measured[1]))
        << k.what << ": " << measured[0] << " without, " << measured[1] << " with";
  }
}

}  // namespace
