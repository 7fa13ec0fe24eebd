// The rules of play on a small table built in the test: the sequence rule, a scripted
// hand through a combo, the multiplier, the deck, clicks that must do nothing, and undo.

#include "game/main_game.h"

#include <gtest/gtest.h>

#include "engine/input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/frame.h"
#include "game/events.h"
#include "game/drive_trail.h"
#include "game/flight.h"
#include "game/table_state.h"
#include "progress/profile.h"
#include "support/harness.h"
#include "support/heard_effects.h"

namespace {

// Ids 1..13 are the ranks 2..A of one suit; 301.. their magic twins; 202..214 swords.
int idOfRank(int seq) { return seq - 1; }

void addKind(int id, int seq) {
  auto kind = std::make_shared<TCardData>();
  kind->id = id;
  kind->seqN = seq;
  kind->nazwa = std::to_string(seq);
  addToCardCatalogue(kind);
}

class MainGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    clearCardCatalogue();
    for (int seq = 2; seq <= 14; ++seq) {
      addKind(idOfRank(seq), seq);
      addKind(kSwordIdOffset + seq, seq);
      addKind(kMagicIdOffset + idOfRank(seq), seq);
    }
    cardImages() = TCardImages{};
    cardImages().mask = whiteTestPicture(96, 140);
    globals().pointerImage = whiteTestPicture(1, 1);
    globals().pointerImage->handle_x = globals().pointerImage->handle_y = 0;
    resetTableState();
    useTestCaptionPictures();
    seedRnd(4321);
    setFrameStep(1);
    setFakeClock(1'000'000);
  }
  void TearDown() override {
    game.level.reset();
    resetTableState();
    cardImages() = TCardImages{};
    clearCardCatalogue();
    globals().pointerImage = nullptr;
  }

  // A table of single cards far apart (none covers another), the spot's top rank and
  // the deck's ranks, handed to the game and brought to play.
  void deal(const std::vector<int>& tableRanks, int spotRank, const std::vector<int>& deckRanks) {
    LevelPtr level = newEmptyLevel();
    level->deck.clear();
    level->cards.clear();
    level->columns.clear();
    for (std::size_t i = 0; i < tableRanks.size(); ++i) {
      auto card = std::make_shared<TCard>();
      card->cd = getCardDataById(tableRanks[i] > 100 ? tableRanks[i] : idOfRank(tableRanks[i]));
      card->x = 80 + 160 * static_cast<float>(i % 6);
      card->y = 100 + 180 * static_cast<float>(i / 6);
      card->myLevel = level.get();
      level->cards.push_back(card);
    }
    for (int r : deckRanks) level->deck.push_back(getCardDataById(idOfRank(r)));
    if (spotRank) level->spot.push_back(getCardDataById(idOfRank(spotRank)));
    game.setLevel(level);
    game.setState("NORMAL");
    cards.assign(level->cards.begin(), level->cards.end());
  }

  // Runs the emitters and particles on the clock until every one has ended.
  static void finishEffects() {
    for (int i = 0; i < 2000 && !(liveEmitters().empty() && liveParticles().empty()); ++i) {
      advanceFakeClock(16);
      updateEmitters();
      updateParticles();
    }
    ASSERT_TRUE(liveEmitters().empty() && liveParticles().empty());
  }

  // Lets every flight land.
  void settle() {
    for (int i = 0; i < 400 && !flights().empty(); ++i) {
      advanceFakeClock(16);
      game.updatePlay();
    }
  }

  int count(const std::vector<std::string>& list, const std::string& name) const {
    int n = 0;
    for (const std::string& s : list) n += s == name;
    return n;
  }

  TMainGame& game = mainGame();
  TMouse mouse;
  std::vector<CardPtr> cards;
  harness::HeardEffects heard;
};

// A cyclic neighbour on the ring 2, 3, ..., K, A, 2.
bool ringNeighbours(int a, int b) {
  const int d = ((a - b) % 13 + 13) % 13;
  return d == 1 || d == 12;
}

TEST(RulesSequence, EveryRankPairFollowsTheRing) {
  for (int a = 2; a <= 14; ++a)
    for (int b = 2; b <= 14; ++b) {
      SCOPED_TRACE(std::to_string(a) + " on " + std::to_string(b));
      EXPECT_EQ(TMainGame::checkSequence(a, b), ringNeighbours(a, b));
      EXPECT_EQ(TMainGame::checkSequence(a, b), TMainGame::checkSequence(b, a));
    }
}

TEST(RulesSequence, NamedCases) {
  struct Case {
    int top, card;
    bool ok;
  } const cases[] = {{2, 3, true},   {2, 14, true},  {14, 13, true}, {14, 2, true},
                     {13, 12, true}, {13, 14, true}, {7, 7, false},  {7, 9, false},
                     {2, 13, false}, {14, 12, false}, {3, 14, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.card) + " on " + std::to_string(c.top));
    EXPECT_EQ(TMainGame::checkSequence(c.card, c.top), c.ok);
  }
}

TEST_F(MainGameTest, ScriptedHandScoresThenPaysCoinsInTheCombo) {
  // 2 on the spot; 3 .. 9 on the table, one magic 6 among them.
  deal({3, 4, 5, kMagicIdOffset + idOfRank(6), 7, 8, 9}, 2, {11, 12});
  struct Step {
    float score;
    int drive;
    std::size_t coins;
    bool marker;
  } const steps[] = {
      {3, 1, 0, false},  {6, 2, 0, false},  {9, 3, 0, false}, {15, 4, 0, false},
      {18, 5, 0, false}, {18, 6, 1, true},  {18, 7, 2, true},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("play " + std::to_string(i + 1));
    game.useCard(cards[i]);  // each card is played before the one before it has landed
    EXPECT_FLOAT_EQ(game.level->score, steps[i].score);
    EXPECT_EQ(game.level->driveN, steps[i].drive);
    EXPECT_EQ(resourcesInPlay().size(), steps[i].coins) << "drive coins on their way";
    EXPECT_EQ(game.dEndCAlpha, steps[i].marker ? 1.0f : 0.0f);
    EXPECT_FALSE(game.level->hasCard(*cards[i]));
  }
  const TResource& coin = *resourcesInPlay().front();
  EXPECT_EQ(coin.ammount, 10);
  EXPECT_EQ(coin.x1, 843);
  EXPECT_EQ(coin.y1, 81);
  EXPECT_EQ(count(captionsOnScreen(), "combo"), 1);
  EXPECT_EQ(heard.count("combo-start"), 1);
  EXPECT_EQ(game.level->longestDrive, 7);
  EXPECT_EQ(game.level->newRecord, 1);
  EXPECT_EQ(game.getFirstCard()->seqN, 9);
  settle();
  EXPECT_EQ(game.level->spot.size(), 8u);
  EXPECT_EQ(game.level->spot.back()->seqN, 9);

  // Drawing ends the drive; the multiplier rises once its trail has reached the display.
  game.addDeckCard();
  EXPECT_EQ(game.level->driveN, 0);
  EXPECT_EQ(game.remDriveN, 7);
  EXPECT_FLOAT_EQ(game.level->driveMN, 1.0f);
  finishEffects();
  EXPECT_FLOAT_EQ(game.level->driveMN, 1.2f);
  EXPECT_EQ(game.getFirstCard()->seqN, 11);
}

// Frame by frame: the drive's trail runs to the multiplier display, and the multiplier
// rises once, by (drive - 5) / 10, in the frame its last emitter ends.
TEST_F(MainGameTest, ALongDriveRaisesTheMultiplierOnceWhenItsTrailEnds) {
  deal({3}, 2, {4, 5});
  game.level->driveN = 9;
  game.addDeckCard();
  ASSERT_FALSE(liveEmitters().empty());
  EXPECT_FLOAT_EQ(game.level->driveMN, 1.0f) << "not before the trail arrives";
  const auto carrierLeft = [] {
    return std::none_of(liveEmitters().begin(), liveEmitters().end(), [](const EmitterPtr& e) {
      return dynamic_cast<const TDriveTrailEmitter*>(e.get()) != nullptr;
    });
  };
  ASSERT_FALSE(carrierLeft());
  int rises = 0;
  float before = game.level->driveMN;
  for (int frame = 0; frame < 1000 && !(liveEmitters().empty() && liveParticles().empty()); ++frame) {
    advanceFakeClock(16);
    game.updatePlay();
    if (game.level->driveMN != before) {
      ++rises;
      EXPECT_FLOAT_EQ(game.level->driveMN - before, 0.4f);
      EXPECT_TRUE(carrierLeft()) << "risen in frame " << frame << " with the trail still running";
      before = game.level->driveMN;
    } else {
      EXPECT_FALSE(carrierLeft() && rises == 0) << "the trail ended without a rise in frame " << frame;
    }
  }
  EXPECT_EQ(rises, 1);
  EXPECT_TRUE(liveEmitters().empty());

  // A drive of five is no combo: no trail at all.
  game.level->driveN = 5;
  game.addDeckCard();
  EXPECT_TRUE(liveEmitters().empty());
}

TEST_F(MainGameTest, MultiplierRisesByTheDriveAndJumpsToItsMaximum) {
  struct Case {
    float start;
    int drive;
    bool max7;
    float expected;
    bool maxCaption;
  } const cases[] = {
      {1, 5, false, 1, false},   {1, 6, false, 1.1f, false}, {1, 7, false, 1.2f, false},
      {1, 15, false, 2, false},  {1, 25, false, 3, false},  {1.5f, 25, false, 5, true}, {2.9f, 7, false, 5, true},
      {2.9f, 7, true, 7, true},  {5, 6, false, 5, false},    {1, 40, true, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " + drive " + std::to_string(c.drive));
    deal({9}, 2, {});
    if (c.max7) ownItems({"MAX-MULTI-7"}); else ownItems({});
    clearCaptions();
    game.level->driveMN = c.start;
    game.raiseMultiplier(c.drive);
    EXPECT_FLOAT_EQ(game.level->driveMN, c.expected);
    const bool shown = count(captionsOnScreen(), "5x-multiplier") + count(captionsOnScreen(), "7x-multiplier") > 0;
    EXPECT_EQ(shown, c.maxCaption);
    EXPECT_EQ(game.state, c.maxCaption ? "WAIT-FOR-CAPTION1" : "NORMAL");
  }
}

// The profile's best multiplier only ever rises: a later, smaller one leaves it.
TEST_F(MainGameTest, TheProfilesBestMultiplierOnlyRises) {
  struct Case {
    float best, start;
    int drive;
    float bestAfter;
  } const cases[] = {
      {4, 1, 7, 4},        // a new level climbs from 1: the record stays
      {1, 1, 7, 1.2f},     // a first record
      {1.2f, 1.2f, 6, 1.3f},
      {2, 2.9f, 7, 5},     // the jump to the maximum is a record too
      {5, 5, 5, 5},        // no combo, no change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.best) + ", level at " + std::to_string(c.start) + " + drive " + std::to_string(c.drive));
    deal({9}, 2, {});
    ownItems({});
    currentProfile().multiplier = c.best;
    game.level->driveMN = c.start;
    game.raiseMultiplier(c.drive);
    EXPECT_FLOAT_EQ(currentProfile().multiplier, c.bestAfter);
  }
}

TEST_F(MainGameTest, DrawingFromTheDeckFollowsTheTimingRules) {
  deal({9, 9}, 2, {5, 6});
  // The deck area: 50 px in, 25 px down from the holder.
  mouse.x = static_cast<int>(game.level->deckHolderX) + 80;
  mouse.y = static_cast<int>(game.level->deckHolderY) + 60;
  auto click = [&] {
    mouse.leftPressed = 1;
    game._update_deckOver();
    mouse.leftPressed = 0;
  };
  click();
  EXPECT_EQ(game.deckOver, 1);
  EXPECT_EQ(game.getFirstCard()->seqN, 5);
  click();  // too soon after the last accepted click
  EXPECT_EQ(game.level->deck.size(), 1u);
  advanceFakeClock(501);
  // A combo marker makes the card wait until it has faded: 10 frames.
  game.dEndCAlpha = game.endCAlpha = 1;
  click();
  EXPECT_EQ(game.level->deck.size(), 1u);
  for (int frame = 1; frame <= 10; ++frame) {
    SCOPED_TRACE(frame);
    game._updateGUI();
    EXPECT_EQ(game.level->deck.size(), frame < 10 ? 1u : 0u);
  }
  EXPECT_EQ(game.getFirstCard()->seqN, 6);
}

TEST_F(MainGameTest, TheKeysFocusPlayAndFollowThePlay) {
  deal({9, 3, 9, 4}, 2, {5});
  auto press = [&](int code) {
    injectKey(code, true);
    injectKey(code, false);
    game._update_keys();
  };
  game._update_keys();
  EXPECT_EQ(game.focusCard, cards[1]) << "the focus starts on the card that fits";
  press(key::LEFT);
  EXPECT_EQ(game.focusCard, cards[0]);
  press(key::ENTER);
  EXPECT_TRUE(game.level->hasCard(*cards[0])) << "a card that does not fit stays";
  press(key::DOWN);
  EXPECT_TRUE(game.focusDeck) << "below the cards lies the deck";
  press(key::UP);
  EXPECT_NE(game.focusCard, nullptr);
  for (int i = 0; i < 3; ++i) press(key::LEFT);
  EXPECT_EQ(game.focusCard, cards[0]) << "the row's end holds the focus";
  press(key::RIGHT);
  press(key::RIGHT);
  EXPECT_EQ(game.focusCard, cards[2]);
  press(key::LEFT);
  press(key::SPACE);
  EXPECT_FALSE(game.level->hasCard(*cards[1])) << "Space played the 3";
  EXPECT_EQ(game.focusCard, nullptr) << "the focus lets go of a card that left";
  game._update_keys();
  EXPECT_EQ(game.focusCard, cards[3]) << "and moves on to the card that fits now";
  press(key::ENTER);
  EXPECT_FALSE(game.level->hasCard(*cards[3]));
  game._update_keys();
  EXPECT_TRUE(game.focusDeck) << "nothing fits: the deck";
  press('D');
  EXPECT_EQ(game.getFirstCard()->seqN, 5);
  EXPECT_TRUE(game.level->deck.empty());
}

// The quest's second level teaches the rule: a card from the deck is refused while a card
// on the table fits the spot.
TEST_F(MainGameTest, TheSecondQuestLevelRefusesTheDeckWhileACardFits) {
  struct Case {
    const char* what;
    const char* mode;
    int stage, level;
    int tableRank;  // on a spot of 2: a 3 fits, a 9 does not
    bool refused;
  } const cases[] = {
      {"stage 1 level 2, a card fits", "QUEST", 1, 2, 3, true},
      {"stage 1 level 2, nothing fits", "QUEST", 1, 2, 9, false},
      {"stage 1 level 3", "QUEST", 1, 3, 3, false},
      {"free play", "FREE-PLAY", 1, 2, 3, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    currentProfile().tryb = k.mode;
    currentProfile().stageID = k.stage;
    currentProfile().levelID = k.level;
    deal({k.tableRank}, 2, {5, 6});
    game.kartaPominieta = 0;
    advanceFakeClock(1000);
    game._update_cardOver();
    mouse.x = static_cast<int>(game.level->deckHolderX) + 80;
    mouse.y = static_cast<int>(game.level->deckHolderY) + 60;
    mouse.leftPressed = 1;
    game._update_deckOver();
    mouse.leftPressed = 0;
    EXPECT_EQ(game.kartaPominieta, k.refused ? 1 : 0);
    EXPECT_EQ(game.level->deck.size(), k.refused ? 2u : 1u);
  }
}

TEST_F(MainGameTest, EmptyDeckCashesTheComboThenOffersTheEndOfTheHand) {
  deal({9, 10}, 2, {});
  game.level->driveN = 7;
  mouse.x = static_cast<int>(game.level->deckHolderX) + 80;
  mouse.y = static_cast<int>(game.level->deckHolderY) + 60;
  mouse.leftPressed = 1;
  game._update_deckOver();
  EXPECT_EQ(game.level->driveN, 0);
  finishEffects();
  EXPECT_FLOAT_EQ(game.level->driveMN, 1.2f);
  EXPECT_EQ(game.state, "NORMAL");
  // Until the end-hand button has faded in and stood for a second, a draw does nothing.
  game.addDeckCard();
  EXPECT_EQ(game.state, "NORMAL");
  for (int i = 0; i < 20; ++i) game._updateUndo();
  EXPECT_EQ(game.endHandA, 1);
  game.addDeckCard();
  EXPECT_EQ(game.state, "NORMAL");
  advanceFakeClock(1000);
  game.addDeckCard();
  EXPECT_EQ(game.state, "CAPTION");  // two cards left
  EXPECT_EQ(count(captionsOnScreen(), "2-cards"), 1);
  EXPECT_EQ(game.levelTotal(), truncToInt((0 + 150) * 1.2f));
}

// The player draws the deck's last card and goes on clicking the same spot, where the
// end-hand seal comes up: a click meant for the deck must not end the hand.
TEST_F(MainGameTest, QuickClicksOnTheEmptiedDeckDoNotEndTheHand) {
  struct Case {
    const char* what;
    bool comboMarker;  // the last card waits for the combo marker to fade first
    int nextClickMs;   // after the click that drew the last card
    bool ends;
  } const cases[] = {
      {"a steady rhythm just past the deck's click gap", false, 520, false},
      {"the last card drawn once the combo marker faded", true, 520, false},
      {"a click before the seal has stood a second", false, 700, false},
      {"a deliberate click once the seal has stood", false, 1600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    advanceFakeClock(1000);  // the last case's clicks are long past
    deal({9, 10}, 2, {5});
    mouse.x = static_cast<int>(game.level->deckHolderX) + 80;
    mouse.y = static_cast<int>(game.level->deckHolderY) + 60;
    if (c.comboMarker) game.dEndCAlpha = game.endCAlpha = 1;
    for (int ms = 0; ms <= c.nextClickMs + 100; ms += 10) {
      mouse.leftPressed = ms == 0 || ms == c.nextClickMs ? 1 : 0;
      game.updatePlay();
      advanceFakeClock(10);
    }
    mouse.leftPressed = 0;
    EXPECT_TRUE(game.level->deck.empty()) << "the last card was drawn";
    EXPECT_EQ(game.state, c.ends ? "CAPTION" : "NORMAL");
    EXPECT_EQ(game.level->cards.size(), 2u);
    settle();
  }
}

TEST_F(MainGameTest, ClicksThatMustNotPlay) {
  struct Case {
    const char* what;
    bool covered, faceDown;
    int rank;
    bool flashes;
  } const cases[] = {
      {"covered card", true, false, 3, false},
      {"face-down card", false, true, 3, false},
      {"uncovered card of the wrong rank", false, false, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deal({c.rank}, 2, {5});
    CardPtr target = cards[0];
    if (c.covered) {
      // A second card right on top of it.
      auto top = std::make_shared<TCard>();
      top->cd = getCardDataById(idOfRank(9));
      top->x = target->x + 30;
      top->y = target->y + 40;
      top->myLevel = game.level.get();
      game.level->cards.push_back(top);
      game.level->CHECK_Cover(1);
      ASSERT_EQ(target->odkryta, 0);
    }
    if (c.faceDown) target->side = target->odkryta = 0;
    mouse.x = static_cast<int>(target->x) - 30;
    mouse.y = static_cast<int>(target->y) - 50;
    mouse.leftPressed = 1;
    heard.clear();
    game._update_cardOver();
    EXPECT_TRUE(game.level->hasCard(*target));
    EXPECT_FLOAT_EQ(game.level->score, 0);
    EXPECT_EQ(game.level->driveN, 0);
    EXPECT_EQ(game.getFirstCard()->seqN, 2);
    EXPECT_TRUE(flights().empty());
    EXPECT_TRUE(undoEvents().empty());
    EXPECT_EQ(target->negA, c.flashes ? 1.0f : 0.0f);
    EXPECT_EQ(heard.count("bad"), c.flashes ? 1 : 0);
    EXPECT_EQ(game.over == target, !c.covered && !c.faceDown);
    EXPECT_EQ(target->dOverA, 0);  // nothing here may glow
  }
}

TEST_F(MainGameTest, HoveredPlayableCardGlowsAndAClickPlaysIt) {
  deal({3, 9}, 2, {});
  mouse.x = static_cast<int>(cards[0]->x);
  mouse.y = static_cast<int>(cards[0]->y);
  game._update_cardOver();
  EXPECT_EQ(game.over, cards[0]);
  EXPECT_EQ(cards[0]->dOverA, 1);
  EXPECT_EQ(game.showedCards.size(), 2u);
  mouse.leftPressed = 1;
  game._update_cardOver();
  EXPECT_FALSE(game.level->hasCard(*cards[0]));
  EXPECT_EQ(game.getFirstCard()->seqN, 3);
}

// Only the last iced card to leave the table announces the ice cleared.
TEST_F(MainGameTest, IceClearedIsCaptionedOnceForTheLastIcedCard) {
  deal({3, 4, 5}, 2, {});
  cards[0]->utrudnienie2 = 1;
  cards[1]->utrudnienie2 = 1;
  const int expected[] = {0, 1, 1};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    game.useCard(cards[static_cast<std::size_t>(i)]);
    ASSERT_FALSE(game.level->hasCard(*cards[static_cast<std::size_t>(i)]));
    EXPECT_EQ(count(captionsOnScreen(), "ice-cleared"), expected[i]);
  }
}

// The profile's play time grows once a second, whatever the frame rate.
TEST_F(MainGameTest, ThePlayClockTicksOncePerSecond) {
  for (const int frameMs : {8, 16, 50}) {
    SCOPED_TRACE(frameMs);
    deal({3}, 9, {});
    const int before = currentProfile().time;
    game.secondTime = static_cast<int>(millisecs()) + 1000;
    // 3.5 seconds of play.
    for (int t = 0; t < 3500; t += frameMs) {
      advanceFakeClock(static_cast<unsigned>(frameMs));
      game.updatePlay();
    }
    EXPECT_EQ(currentProfile().time - before, 3);
  }
}

// Playable cards pulse as hints only in the hint levels (or with the rune item).
TEST_F(MainGameTest, HintsShowOnlyInHintLevels) {
  struct Case {
    bool hintLevel, runes, lit;
  } const cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  cardImages().over = whiteTestPicture(96, 140);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hintLevel << " " << c.runes);
    deal({3}, 2, {});
    // The first three levels of the quest are its hint levels.
    currentProfile().stageID = c.hintLevel ? 1 : 2;
    currentProfile().levelID = 3;
    game.runesOfTarnwick = c.runes ? 1 : 0;
    // Up to the top of the pulse.
    cardHintPulse() = TCardHintPulse{};
    for (int frame = 0; frame < 100 && cardHintPulse().value < 1; ++frame) game._update_hint();
    ASSERT_EQ(cards[0]->hint, 1) << "a playable card is marked either way";
    ASSERT_FLOAT_EQ(cardHintPulse().value, 1);
    cls();
    cards[0]->draw();
    // The card has no face picture here: only a hint glow can light its middle.
    const TPixmap shot = harness::frame();
    const unsigned char* middle = shot.at(80, 100);
    EXPECT_EQ(middle[0] > 0, c.lit) << int(middle[0]);
  }
}

// The glow marks exactly the cards that can be played: face up, uncovered and one rank
// from the pile (aces join kings and twos), in a table of positions; every marked card
// shows the glow when drawn, and no other does.
TEST_F(MainGameTest, TheGlowIsOnExactlyThePlayableCards) {
  struct Case {
    int pile;
    std::vector<int> table;
    std::vector<int> lit;
  } const cases[] = {
      {3, {4, 4, 2, 5, 3, 14}, {1, 1, 1, 0, 0, 0}},
      {13, {14, 12, 2, 13, 11}, {1, 1, 0, 0, 0}},
      {14, {13, 2, 3, 12, 14}, {1, 1, 0, 0, 0}},
      {2, {14, 3, 4, 13}, {1, 1, 0, 0}},
  };
  cardImages().over = whiteTestPicture(96, 140);
  currentProfile().stageID = 1;  // a hint level
  currentProfile().levelID = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pile " << c.pile);
    deal(c.table, c.pile, {});
    // A card face down never glows, whatever its rank.
    auto hidden = std::make_shared<TCard>();
    hidden->cd = getCardDataById(idOfRank(c.table.front()));
    hidden->x = 900;
    hidden->y = 600;
    hidden->myLevel = game.level.get();
    game.level->cards.push_back(hidden);
    game.setLevel(game.level);
    hidden->side = 0;
    hidden->odkryta = 0;
    cardHintPulse() = TCardHintPulse{};
    for (int frame = 0; frame < 100 && cardHintPulse().value < 1; ++frame) game._update_hint();
    for (std::size_t i = 0; i < c.table.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "card " << i << " rank " << c.table[i]);
      EXPECT_EQ(cards[i]->hint, c.lit[i]);
      cls();
      cards[i]->draw();
      const TPixmap shot = harness::frame();
      const int x = static_cast<int>(cards[i]->x), y = static_cast<int>(cards[i]->y);
      EXPECT_EQ(shot.at(x, y)[0] > 0, c.lit[i] == 1) << "the glow as drawn";
    }
    EXPECT_EQ(hidden->hint, 0) << "face down";
  }
}

TEST_F(MainGameTest, UndoAfterAPlayRestoresTheExactState) {
  deal({3, 4, 9}, 2, {6});
  game.level->score = 7.5f;
  game.level->driveN = 5;
  game.level->driveMN = 1.3f;
  currentProfile().undos = 1;
  game.useCard(cards[0]);  // the sixth card of a drive: a coin
  EXPECT_EQ(game.level->driveN, 6);
  EXPECT_EQ(game.dEndCAlpha, 1);
  // Not while the card is in the air.
  EXPECT_FALSE(game.undo());
  EXPECT_EQ(currentProfile().undos, 1);
  game.undoPending = false;  // the waiting undo has its own test
  settle();
  ASSERT_EQ(game.level->spot.size(), 2u);
  ASSERT_TRUE(game.undo());
  EXPECT_EQ(currentProfile().undos, 0);
  EXPECT_FLOAT_EQ(game.level->score, 7);  // restored as a whole number
  EXPECT_EQ(game.level->driveN, 5);
  EXPECT_FLOAT_EQ(game.level->driveMN, 1.3f);
  EXPECT_EQ(game.dEndCAlpha, 0);
  EXPECT_EQ(game.level->spot.size(), 1u);
  settle();
  EXPECT_TRUE(game.level->hasCard(*cards[0]));
  EXPECT_EQ(cards[0]->odkryta, 1);
  EXPECT_EQ(game.level->cards.size(), 3u);
  // Nothing left to undo and no undos: nothing happens.
  EXPECT_FALSE(game.undo());
  EXPECT_EQ(currentProfile().undos, 0);
}

TEST_F(MainGameTest, UndoWaitsForNormalPlayAndSpendsNothingWhenNothingIsUndone) {
  deal({3}, 2, {6});
  currentProfile().undos = 2;
  EXPECT_FALSE(game.undo());  // empty list
  EXPECT_EQ(currentProfile().undos, 2);
  game.useCard(cards[0]);
  settle();
  game.setState("WAIT-FOR-CAPTION");
  EXPECT_FALSE(game.undo());
  swordPlay().clickedSword = std::make_shared<TSword>();
  game.setState("NORMAL");
  EXPECT_FALSE(game.undo());
  swordPlay().clickedSword = nullptr;
  EXPECT_TRUE(game.undo());
  EXPECT_EQ(currentProfile().undos, 1);
}

TEST_F(MainGameTest, ClearedTableEndsTheLevelOnceTheLastFlightLands) {
  deal({3}, 2, {6, 7});
  game.useCard(cards[0]);
  game.updatePlay();
  EXPECT_EQ(game.state, "NORMAL");  // the card is still in the air
  settle();
  game.updatePlay();
  EXPECT_EQ(game.state, "PERFECT");
  EXPECT_EQ(game.pomDeckCardsLeft, 2);
  EXPECT_TRUE(game.level->deck.empty());
  EXPECT_EQ(game.levelTotal(), 3 + 500);
  // The deck flew out with the cleared table: no end-hand seal comes up where it lay.
  for (int frame = 0; frame < 60; ++frame) {
    advanceFakeClock(16);
    game.updatePlay();
    ASSERT_EQ(game.endHandA, 0) << "frame " << frame << " in " << game.state;
  }
}

// The stage-name panel names stage and level in the same order in both modes, with the
// title of the stage played.
TEST_F(MainGameTest, TheStageNamePanelNamesTheStagePlayed) {
  for (const auto& [id, title] : {std::pair{1, "The Mossy Gate"}, {2, "Fernwood Path"}, {5, "Stones of Ebb"}}) {
    auto stage = std::make_shared<TStage>();
    stage->id = id;
    stage->title = title;
    levelManager().stages.push_back(stage);
  }
  struct Case {
    const char* mode;
    int stage, level;
    const char* shown;
  } const cases[] = {
      {"QUEST", 2, 7, "2 - 7   Fernwood Path"},
      {"FREE-PLAY", 5, 1, "5 - 1   Stones of Ebb"},
      {"FREE-PLAY", 2, 1, "2 - 1   Fernwood Path"},
      {"FREE-PLAY", 1, 9, "1 - 9   The Mossy Gate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    TProfile& p = currentProfile();
    p.tryb = c.mode;
    const bool quest = std::string(c.mode) == "QUEST";
    // Each mode keeps its own numbers; the other mode's are something else.
    p.stageID = quest ? c.stage : 3;
    p.levelID = quest ? c.level : 4;
    p.freeStageNumber = quest ? 3 : c.stage;
    p.freeLevelNumber = quest ? 4 : c.level;
    EXPECT_EQ(game.stageText(), c.shown);
  }
}

// "New record!" is for a combo longer than any before, never for a few plays in a row.
TEST_F(MainGameTest, OnlyACombosRecordIsNew) {
  struct Case {
    int bestBefore, plays;
    bool record;
  } const cases[] = {{0, 1, false}, {0, 5, false}, {0, 6, true}, {8, 7, false}, {8, 9, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plays << " plays after a best of " << c.bestBefore);
    currentProfile().longestDrive = c.bestBefore;
    deal({3, 4, 5, 6, 7, 8, 9, 10, 11}, 2, {5});
    for (int i = 0; i < c.plays; ++i) game.useCard(cards[static_cast<std::size_t>(i)]);
    ASSERT_EQ(game.level->driveN, c.plays);
    EXPECT_EQ(game.level->newRecord != 0, c.record);
    settle();
    finishEffects();
  }
}

// The deck counter's window (its gold rim included) lies clear of the fan and the pile,
// wherever the level puts the deck and however many cards it holds.
TEST_F(MainGameTest, TheDeckCounterIsNeverUnderACard) {
  constexpr float kRimW = 22, kRimH = 20, kCardW = 96, kCardH = 140;
  for (const TLevelPoint deckAt : {TLevelPoint{460, 685}, TLevelPoint{512, 705}}) {
    for (const int deckSize : {1, 10, 24, 40}) {
      SCOPED_TRACE(testing::Message() << deckSize << " cards at " << deckAt.x << ", " << deckAt.y);
      deal({9}, 2, std::vector<int>(static_cast<std::size_t>(deckSize), 5));
      game.level->deckX = deckAt.x;
      game.level->deckY = deckAt.y;
      game.level->COUNT_deckHolder();
      const TLevelPoint counter = game.deckCounterDim();
      std::vector<TLevelPoint> cardsAt = {game.level->COUNT_spotDim()};
      float step = 13, x = game.level->deckHolderX + 85;
      for (int i = 0; i < deckSize; ++i) {
        x += step;
        step = std::max(0.0f, step - 0.8f);
        cardsAt.push_back({x, deckAt.y});
      }
      for (const TLevelPoint& card : cardsAt) {
        const bool apart = std::abs(card.x - counter.x) >= (kCardW + 2 * kRimW) / 2 ||
                           std::abs(card.y - counter.y) >= (kCardH + 2 * kRimH) / 2;
        EXPECT_TRUE(apart) << "a card at " << card.x << " over the counter at " << counter.x;
      }
      EXPECT_GT(counter.x, game.level->deckHolderX);
      EXPECT_LT(counter.x, game.level->deckHolderX + game.deckHolderW);
      EXPECT_LT(counter.y + kRimH, 768);
    }
  }
}

TEST_F(MainGameTest, CardsLeftBonus) {
  struct Case {
    int left, bonus;
  } const cases[] = {{0, 500}, {1, 250}, {2, 150}, {3, 100}, {4, 50}, {5, 0}, {30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    EXPECT_EQ(TMainGame::cardsLeftBonus(c.left), c.bonus);
  }
}

}  // namespace

namespace {

// The player's undo keys, until the table has its undo button.
TEST_F(MainGameTest, ControlZAndBackspaceUndo) {
  struct Case {
    const char* name;
    std::vector<int> keys;
  };
  const Case cases[] = {{"Ctrl+Z", {key::LCONTROL, 'Z'}}, {"Backspace", {key::BACKSPACE}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    deal({3, 9}, 2, {});
    currentProfile().undos = 1;
    game.useCard(cards[0]);
    settle();
    ASSERT_FALSE(game.level->hasCard(*cards[0]));
    flushKeys();
    for (int code : k.keys) injectKey(code, true);
    game._controlKEYBOARD();
    for (int code : k.keys) injectKey(code, false);
    pollSystem();
    EXPECT_EQ(currentProfile().undos, 0);
    settle();
    EXPECT_TRUE(game.level->hasCard(*cards[0]));
  }
}

// H asks for the best play: that card (or the deck) pulses and takes the key focus, and
// the level counts the hint. The pulse ends when the table changes.
TEST_F(MainGameTest, KeyHMakesTheBestPlayPulseAndCountsIt) {
  struct Case {
    const char* what;
    std::vector<int> table;
    int top;
    std::vector<int> deck;
    int card;  // the card that should pulse, or -1 for the deck
  } const cases[] = {
      // Both fit the 7; only after the 6 does the deck's 9 take the 8.
      {"the card that keeps the table clearable", {8, 6}, 7, {9}, 1},
      {"the deck when nothing fits", {9}, 5, {8}, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    deal(k.table, k.top, k.deck);
    game.hintsUsed = 0;
    flushKeys();
    injectKey('H', true);
    game._controlKEYBOARD();
    injectKey('H', false);
    pollSystem();
    EXPECT_EQ(game.hintsUsed, 1);
    EXPECT_EQ(game.level->hintsUsed, 1) << "kept with the level for a resumed game";
    if (k.card >= 0) {
      EXPECT_EQ(game.hintCard, cards[static_cast<std::size_t>(k.card)]);
      EXPECT_EQ(game.focusCard, game.hintCard);
      EXPECT_FALSE(game.hintDeck);
    } else {
      EXPECT_TRUE(game.hintDeck);
      EXPECT_TRUE(game.focusDeck);
      EXPECT_EQ(game.hintCard, nullptr);
    }
    for (int frame = 0; frame < 10; ++frame) game._updateAskedHint();
    EXPECT_GT(game.hintA, 0) << "it pulses";
    // Played as hinted: the table has changed, so the pulse ends.
    if (k.card >= 0) {
      game.useCard(game.hintCard);
    } else {
      advanceFakeClock(600);
      game.drawFromDeck();
    }
    game._updateAskedHint();
    EXPECT_EQ(game.hintCard, nullptr);
    EXPECT_FALSE(game.hintDeck);
    EXPECT_EQ(game.hintA, 0);
    EXPECT_EQ(game.hintsUsed, 1);
    settle();
  }
}

// A level brought back from its save goes on counting from the hints it had used; a new
// deal starts from none.
TEST_F(MainGameTest, AResumedLevelKeepsItsHintCount) {
  deal({8, 6}, 7, {9});
  game.askHint();
  game.askHint();
  ASSERT_EQ(game.hintsUsed, 2);
  const LevelPtr resumed = game.level;
  deal({5}, 7, {});
  EXPECT_EQ(game.hintsUsed, 0);
  game.setLevel(resumed);
  EXPECT_EQ(game.hintsUsed, 2);
  game.askHint();
  EXPECT_EQ(resumed->hintsUsed, 3);
}

// Asked while a card is still flying to the spot, the hint waits for it to land: the top
// card it reads is the one the player will see.
TEST_F(MainGameTest, AHintAskedMidFlightWaitsForTheTableToLieStill) {
  deal({8, 9, 3}, 7, {});
  game.useCard(cards[0]);
  ASSERT_FALSE(flights().empty());
  game.askHint();
  EXPECT_TRUE(game.hintPending);
  EXPECT_EQ(game.hintsUsed, 0);
  settle();
  for (int frame = 0; frame < 3 && game.hintPending; ++frame) game._updateAskedHint();
  EXPECT_EQ(game.hintCard, cards[1]) << "the 9 on the 8";
  EXPECT_EQ(game.hintsUsed, 1);
}

}  // namespace

namespace {

// With "SHOW-CARD", resting the pointer on the deck for a second shows the next card.
TEST_F(MainGameTest, ShowCardRevealsTheNextDeckCardAfterASecond) {
  struct Case {
    bool item;
    bool shown;
  };
  for (const Case& k : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(k.item ? "with the item" : "without it");
    if (k.item) ownItems({"SHOW-CARD"}); else ownItems({});
    deal({3}, 2, {6, 7});
    game.deckCardOver = 0;
    game.deckAlpha = game.dDeckAlpha = 0;
    mouse.x = static_cast<int>(game.level->deckHolderX + 120);
    mouse.y = static_cast<int>(game.level->deckHolderY + 60);
    game._update_deckOver();
    EXPECT_EQ(game.dDeckAlpha, 0) << "not before the wait";
    for (int i = 0; i < 120; ++i) {
      advanceFakeClock(16);
      game._update_deckOver();
    }
    EXPECT_EQ(game.deckAlpha > 0.5f, k.shown);
    EXPECT_EQ(game.level->deck.size(), 2u) << "peeking draws nothing";
  }
}

TEST_F(MainGameTest, TheLevelKeepsItsLongestDriveBesideTheProfilesRecord) {
  struct Case {
    int profileBest;
    int profileAfter;
    int newRecord;
  } const cases[] = {{2, 4, 0}, {10, 10, 0}};  // four plays are no combo: no "New record!"
  for (const Case& k : cases) {
    SCOPED_TRACE(k.profileBest);
    currentProfile().longestDrive = k.profileBest;
    deal({3, 4, 5, 6}, 2, {});
    for (int i = 0; i < 4; ++i) game.useCard(cards[static_cast<size_t>(i)]);
    EXPECT_EQ(currentProfile().longestDrive, k.profileAfter);
    EXPECT_EQ(game.level->longestDrive, 4) << "whatever the profile's record";
    EXPECT_EQ(game.level->newRecord, k.newRecord);
    settle();
  }
}

// Flow ---------------------------------------------------------------------------------------

TEST_F(MainGameTest, LevelEndRecordsScorePlusBonusTimesTheMultiplier) {
  struct Case {
    const char* what;
    bool kasa;
    int recorded;
  } const cases[] = {
      {"plain", false, 900},                      // (100 + 500) * 1.5
      {"with the 5 % item", true, 907},           // (100 + 500 + 5) * 1.5
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    resetFlightLists();  // the last case's deck is still flying out
    currentProfile().stages.clear();
    if (k.kasa) ownItems({"KASA+5"}); else ownItems({});
    deal({}, 2, {6, 7});
    game.level->score = 100;
    game.level->driveMN = 1.5f;
    game.updatePlay();  // an empty table in play ends the level
    EXPECT_EQ(game.state, "PERFECT");
    const LevelDataPtr record = currentLevelRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->scores, k.recorded);
    EXPECT_EQ(record->cardsLeft, 0);
    EXPECT_FLOAT_EQ(record->multiplier, 1.5f);
    EXPECT_EQ(game.recordedTotal, k.recorded);
  }
}

// The end state hands over to the level end screen once; the player goes on from it.
TEST_F(MainGameTest, TheLevelEndScreenRunsOnceAndTheQuestGoesOn) {
  deal({3, 9, 9, 9, 9, 9}, 2, {});
  game.level->score = 200;
  game.END_LEVEL();
  EXPECT_EQ(game.state, "END") << "five cards left: straight to the end";
  goOnAtTheNextBoard();
  game.updatePlay();
  endBoardWatch();
  EXPECT_EQ(game.wynik, "GET-NEXT-LEVEL");
  EXPECT_EQ(game.fade, 1);
  EXPECT_EQ(game.dFade, 1);
  EXPECT_EQ(game.fadeToWhite, 1);
  EXPECT_EQ(currentProfile().score, 200) << "the level total reaches the player's coins";
  EXPECT_TRUE(game.level->cards.empty() && game.level->deck.empty()) << "the finished table is cleared";
  int frames = 0;
  frameObserver() = [&frames] { ++frames; };
  game.updatePlay();
  frameObserver() = nullptr;
  EXPECT_EQ(frames, 0) << "the level end screen runs once";
}

TEST_F(MainGameTest, TheInGameMenuRestartsLeavesOrPlaysOn) {
  struct Case {
    const char* choice;
    const char* mode;
    bool resumable;  // the level on the table is the quest's level in progress
    const char* result;
    float fade;
    int recorded;  // -1: nothing recorded
    float driveMN;
    int credited;  // added to the player's coins
  } const cases[] = {
      {"restart", "QUEST", true, "RESTART-LEVEL", 0, -1, 1.4f, 0},
      // Left for the title: recorded as at a normal end ((42 + 150 for two cards) x 1.4),
      // but a level that can be resumed is paid for when it is finished, not each time
      // it is left.
      {"MAIN-MENU", "QUEST", true, "MAIN-MENU", 1, 268, 1.4f, 0},
      {"MAIN-MENU", "QUEST", false, "MAIN-MENU", 1, 268, 1.4f, 268},
      {"main-menu", "FREE-PLAY", false, "MAIN-MENU", 1, -1, 1.0f, 192},  // free play drops the multiplier
      {"CONTINUE", "QUEST", true, "", 0, -1, 1.4f, 0},
      {"", "QUEST", true, "", 0, -1, 1.4f, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.choice) + " in " + k.mode + (k.resumable ? ", resumable" : ""));
    currentProfile().stages.clear();
    currentProfile().score = 0;
    currentProfile().tryb = k.mode;
    deal({3, 9}, 2, {6});
    currentProfile().questLevel = k.resumable ? game.level : nullptr;
    game.wynik.clear();
    game.fade = game.dFade = 0;
    game.level->score = 42.7f;
    game.level->driveMN = 1.4f;
    game.menuChoice(k.choice);
    EXPECT_EQ(game.wynik, k.result);
    EXPECT_EQ(game.dFade, k.result[0] ? 1 : 0);
    EXPECT_EQ(game.fade, k.fade);
    const LevelDataPtr record = currentLevelRecord();
    EXPECT_EQ(record ? record->scores : -1, k.recorded);
    EXPECT_FLOAT_EQ(game.level->driveMN, k.driveMN);
    EXPECT_EQ(currentProfile().score, k.credited);
  }
}

TEST_F(MainGameTest, ALevelWithNothingToDrawEndsAtOnce) {
  deal({3, 9}, 0, {});
  game.prepare();
  EXPECT_EQ(game.state, "CAPTION") << "two cards left";
  EXPECT_EQ(count(captionsOnScreen(), "2-cards"), 1);
}

}  // namespace
