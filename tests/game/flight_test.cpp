// Card flights: when and where each kind lands and what its landing does, the eased
// curve, delays on the wrapping millisecond clock, slow motion and the spot flight list.

#include "game/flight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/random.h"
#include "game/level.h"
#include "game/table_state.h"
#include "progress/profile.h"
#include "support/heard_effects.h"

namespace {

CardDataPtr makeKind(int id, int seq) {
  auto kind = std::make_shared<TCardData>();
  kind->id = id;
  kind->seqN = seq;
  return kind;
}

// Fixture for flight tests: a fake clock starting at 10000 ms, one step per frame, cheats off, a
// fixed random seed and a fresh table. The level is installed as the main game's level, so flights
// that land kinds on the spot or deck change the `level` the tests inspect.
class Flight : public ::testing::Test {
 public:
  void SetUp() override {
    useFakeClock(true);
    setFakeClock(10000);
    setFrameStep(1);
    globals().cheats = 0;
    // A fixed seed keeps any random choice made during a flight the same from run to run.
    seedRnd(7);
    resetTableState();
    mainGame().level = levelPtr;
  }
  void TearDown() override {
    resetTableState();
  }

  // Adds a face-up, free card (side 1, odkryta 1) to the level, so flights that take a card off
  // the table can be checked with hasCard.
  CardPtr tableCard(int id, float x, float y) {
    auto card = std::make_shared<TCard>();
    card->cd = makeKind(id, id);
    card->x = x;
    card->y = y;
    card->side = 1;
    card->odkryta = 1;
    card->myLevel = &level;
    level.cards.push_back(card);
    return card;
  }

  // Frames until the flight has landed; far more frames than any flight needs bound it.
  static int framesToLand(FlightPtr flight) {
    // Returns the 1-based count of updates up to and including the one that set landed, or -1 if
    // 2000 updates pass, which then fails the frame expectation.
    for (int frame = 1; frame <= 2000; ++frame) {
      updateFlights();
      if (flight->landed) return frame;
    }
    return -1;
  }

  // Declared before the reference below, because members are initialised in declaration order and
  // the reference must bind to an existing level.
  LevelPtr levelPtr = std::make_shared<TLevel>();
  TLevel& level = *levelPtr;
  // Collects the names of effects played during a test; each table case clears it so it sees only
  // its own sounds.
  harness::HeardEffects heard;
};

// Table of flight kinds: each case starts one flight, which must carry the case's name as its
// type, land after exactly the given number of updates, leave both flight lists empty, and then
// pass its own check.
TEST_F(Flight, EveryKindLandsOnTimeWithItsEffect) {
  struct Case {
    const char* name;
    std::function<FlightPtr(Flight&)> start;
    int frames;  // updates until landed, the end frame shown once included
    std::function<void(Flight&, const FlightPtr&)> check;
  };
  const auto kind7 = makeKind(7, 7);
  const Case cases[] = {
      {"STANDARD", [](Flight& t) {
         auto c = t.tableCard(1, 300, 400);
         c->moveMe(-200, 300, 400, 300, 0);
         return c->flyingCard;
       }, 51, [](Flight&, const FlightPtr& f) {
         EXPECT_EQ(f->card->flyingCard, nullptr);
         EXPECT_FLOAT_EQ(f->card->x, 400);
         EXPECT_FLOAT_EQ(f->card->y, 300);
         EXPECT_EQ(f->card->side, 1);
       }},
      {"STANDARD1", [](Flight& t) {
         auto c = t.tableCard(1, 300, 400);
         c->moveMe1(0, -150, 300, 400, 0);
         return c->flyingCard;
       }, 51, [](Flight&, const FlightPtr& f) {
         EXPECT_EQ(f->card->flyingCard, nullptr);
         EXPECT_FLOAT_EQ(f->x, 300);
         EXPECT_FLOAT_EQ(f->y, 400);
       }},
      // Speed grows 0.003 a frame: 0.0015 k (k + 1) reaches 1 at k = 26.
      {"STANDARD2", [](Flight& t) {
         auto c = t.tableCard(1, 300, 400);
         c->moveMe2(0, 0, 300, 400, 0);
         return c->flyingCard;
       }, 27, [](Flight&, const FlightPtr& f) { EXPECT_EQ(f->card->flyingCard, nullptr); }},
      {"CARD-TO-SPOT", [](Flight& t) {
         auto c = t.tableCard(9, 300, 400);
         return flyCardToSpot(c, 600, 600);
       }, 35, [](Flight& t, const FlightPtr& f) {
         ASSERT_EQ(t.level.spot.size(), 1u);
         EXPECT_EQ(t.level.spot.back(), f->card->cd);
         EXPECT_FALSE(t.level.hasCard(*f->card));
         EXPECT_EQ(t.heard.names(), std::vector<std::string>{"card-holder"});
       }},
      {"FROM-DECK-TO-SPOT", [kind7](Flight&) { return flyDeckKindToSpot(kind7, 460, 685, 600, 600); },
       35, [kind7](Flight& t, const FlightPtr& f) {
         EXPECT_EQ(t.level.spot, CardDataList{kind7});
         EXPECT_EQ(f->side, 1);
       }},
      {"FROM-SPOT-TO-DECK", [kind7](Flight& t) {
         t.level.deck.push_back(makeKind(3, 3));
         return flySpotKindToDeck(kind7, 600, 600, 460, 685);
       }, 35, [kind7](Flight& t, const FlightPtr& f) {
         EXPECT_EQ(t.level.deck.front(), kind7);
         EXPECT_EQ(t.level.deck.size(), 2u);
         EXPECT_EQ(f->side, 0);
       }},
      {"FROM-DECK-TO-OUT", [kind7](Flight&) { return flyDeckKindOut(kind7, 460, 685, 700, -200, 0); },
       101, [](Flight& t, const FlightPtr&) { EXPECT_TRUE(t.level.spot.empty()); }},
      {"SWORD-TO-DECK", [](Flight&) { return flySwordKindToSpot(makeKind(205, 5), 800, 500, 600, 600, 30); },
       51, [](Flight& t, const FlightPtr& f) {
         ASSERT_EQ(t.level.spot.size(), 1u);
         EXPECT_EQ(t.level.spot.back()->id, 205);
         EXPECT_FLOAT_EQ(f->rot, 360);
       }},
      // Swells for 67 frames, turns to the next leg, flies 34, fades 20.
      {"PICK-SWORD1", [](Flight& t) {
         auto c = t.tableCard(206, 300, 400);
         c->rot = 12;
         return flyPickSword(c, 850, 650, 40);
       }, 67 + 1 + 34 + 20, [](Flight&, const FlightPtr& f) {
         EXPECT_EQ(f->typ, "PICK-SWORD2");
         EXPECT_FLOAT_EQ(f->x, 850);
         EXPECT_FLOAT_EQ(f->y, 650);
         EXPECT_FLOAT_EQ(f->swordRot, 40);
         EXPECT_EQ(f->card->flyingCard, nullptr);
       }},
      {"PICK-SWORD-FLY-1", [](Flight& t) { return flyPickOwnedSword(t.tableCard(206, 300, 400)); },
       67 + 1 + 51, [](Flight&, const FlightPtr& f) {
         EXPECT_EQ(f->typ, "STANDARD");
         EXPECT_FLOAT_EQ(f->card->x, kFlyOffX);
         EXPECT_FLOAT_EQ(f->card->y, kFlyOffY);
       }},
      {"SWORD-TO-CARD", [](Flight& t) {
         auto c = t.tableCard(206, 300, 400);
         c->rot = 8;
         return flySwordToCard(c, nullptr, 850, 650, 300, 400, 60);
       }, 34 + 1 + 35, [](Flight&, const FlightPtr& f) {
         EXPECT_EQ(f->typ, "SWORD-TO-CARD2");
         EXPECT_FLOAT_EQ(f->rot, 8);
         EXPECT_EQ(f->levelCheck, 1);
         EXPECT_FLOAT_EQ(f->card->x, 300);
       }},
      // Two legs of 34 frames with a turn between, then a STANDARD flight away.
      {"FLY-OUT-STEP-ONE", [](Flight& t) {
         auto c = t.tableCard(105, 300, 400);
         c->flyOut2();
         return c->flyingCard;
       }, 34 + 1 + 34 + 1 + 51, [](Flight& t, const FlightPtr& f) {
         EXPECT_EQ(f->typ, "STANDARD");
         EXPECT_FLOAT_EQ(f->card->x, 300);
         EXPECT_FLOAT_EQ(f->card->y, 900);
         EXPECT_FALSE(t.level.hasCard(*f->card));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The spot, deck, table and heard effects are emptied before each case so no case sees what an
    // earlier one left behind.
    level.spot.clear();
    level.deck.clear();
    level.cards.clear();
    heard.clear();
    const FlightPtr flight = c.start(*this);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->typ, c.name);
    EXPECT_EQ(framesToLand(flight), c.frames);
    EXPECT_TRUE(flights().empty());
    EXPECT_TRUE(spotFlights().empty());
    c.check(*this, flight);
  }
}

TEST_F(Flight, StandardShowsTheEndPointOnceBeforeLanding) {
  auto card = tableCard(1, 400, 300);
  card->moveMe(-200, 300, 400, 300, 0);
  const FlightPtr f = card->flyingCard;
  // Set after moveMe so the curve below does not depend on how moveMe picks its control point.
  f->mx = -200;  // the control point of the documented case
  f->my = 300;
  struct Step {
    int frames;
    float x;
  };
  // x = -200 + 600 u^2 with u = sin(90 sin(90 p)), p = 0.02 per frame.
  const Step steps[] = {{10, -69.39047f}, {15, 281.70996f}, {25, 400}};
  // Steps add up: after 10, 25 and then 50 updates, p is 0.2, 0.5 and 1. For p = 0.2, sin 18 =
  // 0.309, sin 27.8 = 0.4665, and -200 + 600 times 0.2176 gives -69.39.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.frames);
    for (int i = 0; i < s.frames; ++i) updateFlights();
    EXPECT_NEAR(f->x, s.x, 0.01f);
    EXPECT_FLOAT_EQ(f->y, 300);
  }
  // At p = 1 the end point is drawn once (koniec 1) and the flight has not landed yet; only the
  // next update lands it.
  EXPECT_EQ(f->koniec, 1);
  EXPECT_FALSE(f->landed);
  updateFlights();
  EXPECT_TRUE(f->landed);
}

TEST_F(Flight, StandardFlipsToTheEndSideAndTurnsOnce) {
  auto card = tableCard(1, 400, 300);
  card->side = 0;
  card->rot = 20;
  card->moveMe(0, 0, 400, 300, 0);
  const FlightPtr f = card->flyingCard;
  for (int i = 0; i < 25; ++i) updateFlights();
  // p = 0.5: e = sin 45, the flip angle 180 + 254.6 lies in the face quarter after 360.
  const float e = std::sin(45 * 3.14159265f / 180);
  EXPECT_NEAR(f->rot, 360 * e + 20 * e, 1e-3f);
  EXPECT_EQ(f->side, 1);
  // At p = 1 the full turn is done: the angle is 360 + 20, the card shows its starting side 0
  // again and its width scale is back to 1.
  for (int i = 0; i < 25; ++i) updateFlights();
  EXPECT_EQ(f->side, 0);
  EXPECT_NEAR(f->sx, 1, 1e-5f);
  EXPECT_NEAR(f->rot, 380, 1e-3f);
}

// The delay is measured against the millisecond clock. 0xFFFFFF00 lies 256 ms before the 32-bit
// wrap, so its 600 ms delay ends 344 ms after the wrap and must still count as 600 ms.
TEST_F(Flight, DelaysCountOnTheWrappingClock) {
  struct Case {
    long long start;
    int delay;
  };
  const Case cases[] = {{10000, 500}, {0xFFFFFF00LL, 600}};  // the second crosses the wrap
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    resetFlightLists();
    setFakeClock(c.start);
    auto card = tableCard(1, 400, 300);
    card->moveMe1(0, 0, 400, 300, c.delay);
    const FlightPtr f = card->flyingCard;
    // One millisecond short of the delay, an update leaves p at 0; the last millisecond lets one
    // update step p to 0.02.
    advanceFakeClock(c.delay - 1);
    updateFlights();
    EXPECT_FLOAT_EQ(f->p, 0);
    EXPECT_FLOAT_EQ(f->x, 0);  // not drawn while waiting
    advanceFakeClock(1);
    updateFlights();
    EXPECT_FLOAT_EQ(f->p, 0.02f);
  }
}

TEST_F(Flight, SlowMotionKeyNeedsTheCheatFlag) {
  struct Case {
    int cheats;
    float p;
  };
  const Case cases[] = {{0, 0.02f}, {1, 0.02f * 0.02f}};
  // Held for both cases and released at the end, so later tests do not see it held.
  injectKey(kSlowFlightKey, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cheats);
    globals().cheats = c.cheats;
    auto card = tableCard(1, 400, 300);
    card->moveMe(0, 0, 400, 300, 0);
    updateFlights();
    EXPECT_FLOAT_EQ(card->flyingCard->p, c.p);
    // Dropped between cases so the first card's flight is not updated again in the second.
    resetFlightLists();
  }
  injectKey(kSlowFlightKey, false);
}

// Sending a card to the spot takes it off the table at once and makes its kind the top of the spot
// while it flies, so a card in the air is never offered for play.
TEST_F(Flight, PlayedCardLeavesTheTableAndCountsAsTopAtOnce) {
  level.spot.push_back(makeKind(3, 3));
  auto card = tableCard(4, 300, 400);
  flyCardToSpot(card, 600, 600);
  EXPECT_FALSE(level.hasCard(*card));
  EXPECT_TRUE(isFlyingToSpot(*card));
  EXPECT_EQ(spotFlightTopKind(), card->cd);
  EXPECT_FALSE(card->update());  // a card in the air is never offered
  // A second flight of the same card replaces the first: it lands once.
  flyCardToSpot(card, 600, 600);
  EXPECT_EQ(spotFlights().size(), 1u);
  framesToLand(card->flyingCard);
  // The spot started with one kind; a second call of the same card replaced the first flight, so
  // exactly one more kind arrives.
  EXPECT_EQ(level.spot.size(), 2u);
  EXPECT_FALSE(isFlyingToSpot(*card));
  EXPECT_EQ(spotFlightTopKind(), nullptr);
}

// The same new magic kind is played twice, yet it is found once: notFound is cleared, the profile
// gains it once and one caption is shown.
TEST_F(Flight, NewMagicCardIsFoundOnlyOnce) {
  useTestCaptionPictures();
  const CardDataPtr magic = makeKind(305, 5);
  magic->notFound = 1;
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    auto card = tableCard(1, 300, 400);
    card->cd = magic;
    framesToLand(flyCardToSpot(card, 600, 600));
  }
  EXPECT_EQ(magic->notFound, 0);
  ASSERT_EQ(currentProfile().magicCards.size(), 1u);
  EXPECT_EQ(currentProfile().magicCards.front(), magic);
  EXPECT_EQ(captionsOnScreen(), std::vector<std::string>{"new-magic-card"});
}

// The sword is given back to the profile as soon as the flight starts, hidden (a 0) and marked
// returning. The flight aims at its place on the arc and shows the sword only on landing.
TEST_F(Flight, SwordGoesBackToItsPlaceAndShowsOnLanding) {
  const SwordPtr sword = std::make_shared<TSword>();
  const FlightPtr f = flySwordBack(sword, 600, 600);
  // Given back at once, hidden at its place on the arc until the flight brings it there.
  ASSERT_EQ(currentProfile().swords, (SwordList{sword}));
  const TSwordPlace place = currentProfile().getSwordDim(*sword);
  EXPECT_FLOAT_EQ(f->x2, place.x);
  EXPECT_FLOAT_EQ(f->y2, place.y);
  EXPECT_EQ(sword->a, 0);
  EXPECT_TRUE(sword->returning);
  EXPECT_GT(framesToLand(f), 0);
  EXPECT_EQ(sword->a, 1);
  EXPECT_FALSE(sword->returning);
}

TEST_F(Flight, PickedSwordIsCreatedOnceAtItsAngle) {
  const CardPtr card = tableCard(206, 300, 400);
  auto swordKind = std::make_shared<TSwordData>();
  swordKind->id = 206;
  // A catalogue entry whose card kind matches the card lets the landing build the sword; it is
  // cleared right after so no other test sees it.
  swordKind->cd = card->cd;
  swordCatalogue().push_back(swordKind);
  const FlightPtr f = flyPickSword(card, 850, 650, 40);
  framesToLand(f);
  swordCatalogue().clear();
  // The sword joins the arc turned from the card's last angle by a quarter turn.
  ASSERT_EQ(currentProfile().swords.size(), 1u);
  EXPECT_EQ(currentProfile().swords.front()->sd, swordKind);
  // The card's last angle of 40 turned back a quarter gives -50.
  EXPECT_FLOAT_EQ(currentProfile().swords.front()->rot, 40 - 90);
  EXPECT_EQ(heard.names(), std::vector<std::string>{"spec-card-find"});
}

// Resetting the lists also clears the card's link to its flight, even while the flight is still
// waiting out its 1000 ms delay.
TEST_F(Flight, ResetReleasesCardsInTheAir) {
  auto card = tableCard(1, 300, 400);
  card->moveMe(0, 0, 300, 400, 1000);
  resetFlightLists();
  EXPECT_TRUE(flights().empty());
  EXPECT_EQ(card->flyingCard, nullptr);
}

}  // namespace
