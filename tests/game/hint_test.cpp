// The hint's search: the best play on small tables built by hand, and the hint followed on
// the real table through hundreds of dealt quest levels, where it must clear every deal
// the search calls clearable and never offer a play the table refuses.

#include "game/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../progress/game_content_fixture.h"
#include "core/delta_time.h"
#include "effects/background.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "core/globals.h"
#include "game/flight.h"
#include "game/level.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"
#include "gui/gui.h"
#include "progress/profile.h"

namespace {

using hint::Basis;
using hint::Play;
using hint::Table;

// A table of face-up cards by rank; `on[i]` lists the cards lying on card i.
Table handTable(int top, std::vector<int> ranks, std::vector<int> deck,
                std::vector<std::vector<int>> on = {}) {
  Table t;
  t.n = static_cast<int>(ranks.size());
  t.seq = ranks;
  t.kind.assign(ranks.size(), Table::NORMAL);
  t.coveredBy.assign(ranks.size(), 0);
  for (std::size_t i = 0; i < on.size(); ++i)
    for (int j : on[i]) t.coveredBy[i] |= std::uint64_t{1} << j;
  t.rocks.assign(ranks.size(), false);
  t.ice.assign(ranks.size(), false);
  t.snow.assign(ranks.size(), false);
  t.deck = deck;
  t.spotTop = top;
  return t;
}

Play card(int i) { return Play{Play::CARD, i, 0}; }
Play draw() { return Play{Play::DRAW, -1, 0}; }

TEST(HintSearch, ChoosesThePlayThatKeepsTheTableClearableOrLeavesTheFewest) {
  struct Case {
    const char* what;
    Table table;
    std::vector<Play> allowed;
    Basis basis;
    Play best;
    int left;
  } const cases[] = {
      // 8 and 6 fit the 7; only after the 6 does the deck's 9 take the 8.
      {"the clearing card, not the sensible player's first", handTable(7, {8, 6}, {9}), {card(0), card(1), draw()},
       Basis::CLEARS, card(1), 0},
      // The J and the Q wait under the 10: the 10 opens a run, and the drawn 7 takes the 8.
      {"the card that frees a run", handTable(9, {11, 12, 10, 8}, {7}, {{2}, {2}}), {card(2), card(3), draw()},
       Basis::CLEARS, card(2), 0},
      {"a draw when nothing fits", handTable(5, {9}, {8}), {draw()}, Basis::CLEARS, draw(), 0},
      // No queen or ace anywhere: the king stays. 6 then 5 leaves the 8 too; 8 first leaves three.
      {"the fewest left when nothing clears", handTable(7, {8, 6, 5, 13}, {}), {card(0), card(1)}, Basis::FEWEST,
       card(1), 2},
      {"nothing to play", handTable(7, {13}, {}), {}, Basis::NONE, Play{}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const hint::Advice a = hint::bestPlay(k.table, k.allowed, 100'000);
    EXPECT_EQ(a.basis, k.basis);
    EXPECT_EQ(a.play, k.best) << "card " << a.play.card << " kind " << a.play.kind;
    EXPECT_EQ(a.left, k.left);
  }
}

TEST(HintSearch, OutOfPositionsItPlaysAsTheSensiblePlayer) {
  const Table t = handTable(7, {8, 6}, {9});
  const std::vector<Play> allowed = {card(0), card(1), draw()};
  const hint::Advice a = hint::bestPlay(t, allowed, 1);
  EXPECT_EQ(a.basis, Basis::SENSIBLE);
  EXPECT_EQ(a.play, hint::sensiblePlay(t, allowed));
  // The sensible player takes the first card that frees the most: here the 8, which loses.
  EXPECT_EQ(a.play, card(0));
}

TEST(HintSearch, TheTeachingLevelsRuleOfPlayingBeforeDrawingHolds) {
  // The 9 lies under the K. Drawing the Q first clears (Q, K, 7, 8, 9); with the rule the 8
  // that fits must go first, and then the 9 never finds its 8 or 10.
  Table t = handTable(7, {9, 8, 13}, {12, 7}, {{2}});
  EXPECT_EQ(hint::solveOracle(t, 100'000).outcome, hint::OracleResult::CLEARED);
  t.drawOnlyWhenStuck = true;
  EXPECT_EQ(hint::solveOracle(t, 100'000).outcome, hint::OracleResult::STUCK);
  const hint::Advice a = hint::bestPlay(t, {card(1)}, 100'000);
  EXPECT_EQ(a.basis, Basis::FEWEST);
  EXPECT_EQ(a.left, 1);
}

// Dealt quest levels played on the real table ------------------------------------------------

class HintAtTable : public WithGameScreens {
 protected:
  // Deals a level as the quest does, at its place in the quest, without magic cards.
  static LevelPtr deal(int stage, int level, int seed) {
    char path[64];
    std::snprintf(path, sizeof path, "data/levels/stage-%02d-level-%02d.lvl", stage, level);
    seedRnd(seed);
    TProfile& profile = currentProfile();
    profile.stageID = stage;
    profile.levelID = level;
    profile.tryb = "FREE-PLAY";
    profile.items.clear();
    pomWaterX() = 0;  // the snow line is worked out at every deal
    return loadLevel(path, 1, 0, 1);
  }

  // Puts the level on the table, in play, with the swords the player brings along.
  static void startPlay(const LevelPtr& level) {
    TMainGame& game = mainGame();
    resetFlightLists();
    clearUndoEvents();
    resourcesInPlay().clear();
    swordPlay() = TSwordPlay{};
    setFrameStep(3);
    game.setLevel(level);
    game.setState("NORMAL");
    level->CHECK_front_Swords();
    settle();
  }

  // Runs the table's frames until it lies still.
  static void settle() {
    for (int i = 0; i < 3000 && !hint::tableSettled(mainGame()); ++i) {
      advanceFakeClock(16);
      mainGame().updatePlay();
      updateSwords(mainGame());
    }
  }

  // Does what the hint says, as a player would; false when the table refused it.
  static bool follow(const hint::TableHint& h) {
    TMainGame& game = mainGame();
    const std::size_t cards = game.level->cards.size(), deck = game.level->deck.size();
    const std::size_t swords = currentProfile().swords.size();
    if (h.card) game.useCard(h.card);
    if (h.sword) useSword(game, h.sword);
    if (h.draw) {
      advanceFakeClock(600);  // past the deck's gap between two clicks
      game.drawFromDeck();
    }
    settle();
    return game.level->cards.size() < cards || game.level->deck.size() < deck ||
           currentProfile().swords.size() < swords;
  }

  // The search's verdict on the table as it lies.
  static hint::OracleResult verdict() {
    hint::TableNow now;
    EXPECT_TRUE(hint::readTable(mainGame(), now));
    return hint::solveOracle(now.table, 50'000'000);
  }
};

struct Deals {
  int stage, level, deals;
};
// Plain levels, rocks with their hammer, ice with its snow, swords in the deck and on the
// table; cheap enough for the search to stay exact.
constexpr Deals kLevels[] = {
    {1, 1, 30}, {1, 5, 30}, {2, 1, 30}, {2, 6, 25}, {3, 1, 30}, {3, 5, 30},
    {4, 7, 30}, {5, 4, 30}, {6, 6, 25}, {7, 2, 25}, {8, 4, 25},
};

TEST_F(HintAtTable, FollowingTheHintClearsEveryDealTheSearchCallsClearable) {
  int followed = 0;
  for (const Deals& d : kLevels) {
    for (int k = 0; k < d.deals; ++k) {
      SCOPED_TRACE(testing::Message() << "stage " << d.stage << " level " << d.level << " deal " << k);
      const LevelPtr level = deal(d.stage, d.level, 1000 + k * 7919);
      ASSERT_TRUE(level);
      startPlay(level);
      if (verdict().outcome != hint::OracleResult::CLEARED) continue;
      ++followed;
      for (int step = 0; step < 300 && !level->cards.empty(); ++step) {
        const hint::TableHint h = hint::tableHint(mainGame(), 50'000'000);
        ASSERT_EQ(h.basis, Basis::CLEARS) << "step " << step;
        ASSERT_TRUE(follow(h)) << "the table refused the hint at step " << step;
      }
      EXPECT_TRUE(level->cards.empty()) << level->cards.size() << " cards left";
      mainGame().level.reset();
    }
  }
  EXPECT_GE(followed, 200) << "enough clearable deals to say something";
}

// Levels whose deals often cannot be cleared.
constexpr Deals kHardLevels[] = {{2, 3, 40}, {3, 8, 30}, {3, 9, 30}};

TEST_F(HintAtTable, OnAStuckDealTheHintReachesTheFewestCardsItPromised) {
  int stuck = 0;
  for (const Deals& d : kHardLevels) {
    for (int k = 0; k < d.deals && stuck < 25; ++k) {
      SCOPED_TRACE(testing::Message() << "stage " << d.stage << " level " << d.level << " deal " << k);
      const LevelPtr level = deal(d.stage, d.level, 1000 + k * 7919);
      startPlay(level);
      if (verdict().outcome != hint::OracleResult::STUCK) continue;
      ++stuck;
      hint::TableNow now;
      ASSERT_TRUE(hint::readTable(mainGame(), now));
      const hint::Advice first = hint::bestPlay(now.table, now.allowed, 50'000'000);
      ASSERT_EQ(first.basis, Basis::FEWEST);
      for (int step = 0; step < 300; ++step) {
        const hint::TableHint h = hint::tableHint(mainGame(), 50'000'000);
        if (!h.any()) break;
        ASSERT_TRUE(follow(h)) << "the table refused the hint at step " << step;
      }
      EXPECT_EQ(static_cast<int>(level->cards.size()), first.left);
      mainGame().level.reset();
    }
  }
  EXPECT_GE(stuck, 10);
}

// At the table as the player has it: the hint button beside the undo tab and key H both
// light the play the search chose, and each counts.
TEST_F(HintAtTable, TheHintButtonAndKeyHLightThePlayAndCount) {
  const int tutorialWas = globals().noTutorial;
  globals().noTutorial = 1;  // a first-time tip would take the click
  const LevelPtr level = deal(3, 1, 4242);
  level->background = getBackground(level->backGroundId);
  startPlay(level);
  TMainGame& game = mainGame();
  game.alpha = game.dAlpha = 1;
  // The opening card, as the deal turns it.
  game._prepareDeckCard();
  settle();
  game.hintsUsed = 0;
  const hint::TableHint expected = hint::tableHint(game);
  ASSERT_TRUE(expected.any());
  const GuiObjectPtr button = game.Gui ? game.Gui->getItem("hint") : nullptr;
  ASSERT_TRUE(button) << "the table's GUI has the hint button";

  // A frame of the table as the game runs it, with the button pressed in one of them.
  auto frames = [&](int count, int pressAt) {
    for (int f = 0; f < count; ++f) {
      if (f == pressAt) injectMouseButton(1, true);
      if (f == pressAt + 1) injectMouseButton(1, false);
      advanceFakeClock(16);
      game.update();
    }
  };
  injectMouseMove(static_cast<int>(button->dim->x), static_cast<int>(button->dim->y));
  frames(12, 3);
  EXPECT_EQ(game.hintsUsed, 1) << "the button gave one hint";
  EXPECT_EQ(game.hintCard, expected.card);
  EXPECT_EQ(game.hintDeck, expected.draw);
  harness::keepScreenshot(game, "hint-pulse.png");

  // Away from the button, key H asks again: the same table, the same play.
  injectMouseMove(700, 400);
  injectKey('H', true);
  frames(1, -1);
  injectKey('H', false);
  float lowest = 1, highest = 0;
  for (int f = 0; f < 40; ++f) {
    frames(1, -1);
    lowest = std::min(lowest, game.hintA);
    highest = std::max(highest, game.hintA);
  }
  EXPECT_EQ(game.hintsUsed, 2);
  EXPECT_EQ(game.hintCard, expected.card);
  EXPECT_GT(highest, 0.5f) << "it lights";
  EXPECT_LT(lowest, highest - 0.3f) << "and pulses";
  game.level.reset();
  globals().noTutorial = tutorialWas;
}

}  // namespace
