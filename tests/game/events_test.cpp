// Undo: every recorded move played backwards puts the cards, deck, spot, score, drive
// and multiplier back; the returned card lies on top of the table again, obstacles the
// move broke stay broken, and undo is refused while the move is still landing.

#include "game/events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "game/flight.h"
#include "game/level.h"
#include "game/table_state.h"
#include "progress/profile.h"

namespace {

CardDataPtr makeKind(int id, int seq) {
  auto kind = std::make_shared<TCardData>();
  kind->id = id;
  kind->seqN = seq;
  return kind;
}

// Everything undo promises to put back, as one comparable text: cards by id (the
// returned card lies on top, so table order changes), without their obstacles (what a
// move broke stays broken).
std::string dump(const TLevel& level) {
  std::ostringstream out;
  out << "score " << level.score << " drive " << level.driveN << " multi " << level.driveMN
      << "\ncards";
  std::vector<CardPtr> byId(level.cards.begin(), level.cards.end());
  std::sort(byId.begin(), byId.end(), [](const CardPtr& a, const CardPtr& b) { return a->cd->id < b->cd->id; });
  for (const CardPtr& c : byId)
    out << " [" << c->cd->id << " " << c->x << "," << c->y << " rot " << c->rot << " side "
        << c->side << " odk " << c->odkryta << " '" << c->state << "' fly "
        << (c->flyingCard != nullptr) << "]";
  out << "\ncolumns";
  for (const CardPtr& c : level.columns) out << " " << c->cd->id;
  out << "\ndeck";
  for (const CardDataPtr& k : level.deck) out << " " << k->id;
  out << "\nspot";
  for (const CardDataPtr& k : level.spot) out << " " << k->id;
  return out.str();
}

class Undo : public ::testing::Test {
 public:
  void SetUp() override {
    useFakeClock(true);
    setFrameStep(1);
    globals().cheats = 0;
    seedRnd(3);
    TPixmap mask(96, 140);
    for (std::size_t i = 0; i < mask.pixels.size(); ++i) mask.pixels[i] = 255;
    cardImages().mask = createImage(std::move(mask), 0);
    midHandleImage(cardImages().mask);
    resetTableState();
    // The table plays this level; undo runs only in "NORMAL".
    mainGame().level = levelPtr;
    mainGame().state = "NORMAL";

    // A snowed card under a free one, a free column card beside them.
    under = addCard(1, 300, 400);
    under->utrudnienie3 = 1;
    top = addCard(2, 320, 420);
    side = addCard(5, 700, 400);
    level.init_COLUMNS();
    level.CHECK_Cover(1);
    level.deck = {makeKind(3, 3), makeKind(4, 4)};
    level.spot = {makeKind(3, 3)};  // the two on top may be played
    level.score = 12;
    level.driveN = 4;
    level.driveMN = 1.5f;
  }
  void TearDown() override {
    resetFlightLists();
    clearUndoEvents();
    cardImages().mask.reset();
    resetTableState();
  }

  CardPtr addCard(int id, float x, float y) {
    auto card = std::make_shared<TCard>();
    card->cd = makeKind(id, id);
    card->x = x;
    card->y = y;
    card->myLevel = &level;
    level.cards.push_back(card);
    return card;
  }

  static void landAll() {
    for (int frame = 0; frame < 2000 && !flights().empty(); ++frame) updateFlights();
    ASSERT_TRUE(flights().empty());
  }

  // Moves as a player makes them, through the table's own rules.
  static void playCard(const CardPtr& card) { mainGame().useCard(card); }
  static void drawDeck() { mainGame().addDeckCard(); }

  LevelPtr levelPtr = std::make_shared<TLevel>();
  TLevel& level = *levelPtr;
  CardPtr under, top, side;
  CardPtr swordCard;
};

TEST_F(Undo, EveryMoveIsTakenBackExactly) {
  const SwordPtr sword = std::make_shared<TSword>();
  // The kind a picked-up sword card becomes once it lands on the arc.
  auto swordKind = std::make_shared<TSwordData>();
  swordKind->id = 206;
  swordCatalogue().push_back(swordKind);
  const auto ownsPickedSword = [] {
    return std::any_of(currentProfile().swords.begin(), currentProfile().swords.end(),
                       [](const SwordPtr& s) { return s->cardKind() && s->cardKind()->id == 206; });
  };

  struct Case {
    const char* name;
    std::function<void(Undo&)> prepare;
    std::function<void(Undo&)> move;
  };
  const auto nothing = [](Undo&) {};
  const Case cases[] = {
      {"KARTA-ZDJETA", nothing, [](Undo& t) { t.playCard(t.top); }},
      {"KARTA-DODANA", nothing, [](Undo& t) { t.drawDeck(); }},
      {"UZYTO-SWORD", nothing, [&](Undo& t) {
         recordSwordUsed(sword, nullptr, 600, 600, 815, 500);
         flySwordKindToSpot(makeKind(209, 9), 815, 500, 600, 600, 10);
         t.level.driveN += 1;
       }},
      {"PICK-UP-SWORD", [&](Undo& t) {
         t.swordCard = t.addCard(206, 500, 200);
         swordKind->cd = t.swordCard->cd;
         t.swordCard->side = 1;
         t.swordCard->odkryta = 1;
       }, [](Undo& t) {
         t.level.removeCard(*t.swordCard);
         t.level.CHECK_Cover(0);
         recordSwordPicked(t.swordCard, nullptr, 880, 640);
         flyPickSword(t.swordCard, 880, 640, 20);
         t.level.score += 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare(*this);
    const std::string before = dump(level);
    c.move(*this);
    landAll();
    ASSERT_EQ(undoEvents().size(), 1u);
    EXPECT_EQ(undoEvents().back()->typ, c.name);
    EXPECT_NE(dump(level), before);
    EXPECT_EQ(ownsPickedSword(), std::string(c.name) == "PICK-UP-SWORD") << "a picked-up sword joins the arc";
    EXPECT_TRUE(undoLastEvent());
    landAll();
    EXPECT_EQ(dump(level), before);
    EXPECT_TRUE(undoEvents().empty());
    if (swordCard) level.removeCard(*swordCard);
  }
  // The used sword is given back to the player; the picked-up one is taken away again.
  EXPECT_EQ(std::count(currentProfile().swords.begin(), currentProfile().swords.end(), sword), 1);
  EXPECT_FALSE(ownsPickedSword());
  swordCatalogue().clear();
}

TEST_F(Undo, ReturnedCardLiesOnTopAndBrokenSnowStaysBroken) {
  ASSERT_EQ(under->side, 0);
  playCard(top);
  landAll();
  // Uncovering flipped the snowed card up and broke its snow.
  for (int i = 0; i < 40; ++i) under->update();
  EXPECT_EQ(under->utrudnienie3, 0);
  EXPECT_EQ(under->odkryta, 1);
  ASSERT_TRUE(undoLastEvent());
  // On the table again at once, on top; the card under its place is not offered any more.
  EXPECT_EQ(level.cards, (CardList{under, side, top}));
  EXPECT_NE(top->flyingCard, nullptr);
  EXPECT_EQ(under->odkryta, 0);
  landAll();
  EXPECT_EQ(under->side, 0) << "covered again, face down";
  EXPECT_EQ(under->utrudnienie3, 0) << "the snow does not grow back";
  EXPECT_EQ(top->odkryta, 1);
  EXPECT_EQ(top->side, 1);
}

// Undone while the uncovered card is still turning over: it must not finish face up
// under the card that came back.
TEST_F(Undo, CardStillTurningUpStaysFaceDownUnderTheReturnedCard) {
  playCard(top);
  landAll();
  under->update();
  ASSERT_EQ(under->state, "SHOW");
  ASSERT_TRUE(undoLastEvent());
  landAll();
  for (int i = 0; i < 60; ++i) under->update();
  EXPECT_EQ(under->side, 0);
  EXPECT_EQ(under->odkryta, 0);
  EXPECT_EQ(top->odkryta, 1);
}

TEST_F(Undo, ScoreIsTruncatedAndComboMarkerFollowsDrive) {
  struct Case {
    float score;
    int drive;
    int wantScore;
    float wantMarker;
  };
  const Case cases[] = {{12.75f, 5, 12, 0}, {40.5f, 7, 40, 1}, {3, 6, 3, 1}};
  TMainGame& game = mainGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drive);
    level.score = c.score;
    level.driveN = c.drive;
    level.driveMN = 2.5f;
    drawDeck();
    landAll();
    ASSERT_EQ(level.driveN, 0) << "the draw ends the drive";
    level.driveMN = 3;
    ASSERT_TRUE(undoLastEvent());
    landAll();
    EXPECT_FLOAT_EQ(level.score, static_cast<float>(c.wantScore));
    EXPECT_EQ(level.driveN, c.drive);
    EXPECT_FLOAT_EQ(level.driveMN, 2.5f);
    EXPECT_FLOAT_EQ(game.dEndCAlpha, c.wantMarker);
  }
}

TEST_F(Undo, RefusedWhenNothingToUndoOrNotNow) {
  EXPECT_FALSE(undoLastEvent());

  playCard(top);
  // The played card is still in the air.
  EXPECT_FALSE(undoLastEvent());
  landAll();
  // Not while the table is not in play.
  mainGame().state = "BEGIN";
  EXPECT_FALSE(undoLastEvent());
  mainGame().state = "NORMAL";
  EXPECT_EQ(undoEvents().size(), 1u);
  EXPECT_TRUE(undoLastEvent());
  EXPECT_TRUE(undoEvents().empty());
}

TEST_F(Undo, AnUndoIsSpentOnlyWhenSomethingWasUndone) {
  struct Case {
    int undos;
    bool recorded;
    bool undone;
    int undosAfter;
  };
  const Case cases[] = {{0, true, false, 0}, {1, false, false, 1}, {2, true, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.undos);
    clearUndoEvents();
    if (c.recorded) {
      drawDeck();
      landAll();
    }
    int undos = c.undos;
    EXPECT_EQ(useUndo(undos), c.undone);
    EXPECT_EQ(undos, c.undosAfter);
    landAll();
  }
}

// The returning card lands with the covering pass, so the table decides again what it covers.
TEST_F(Undo, ReturnedCardLandsWithACoveringPass) {
  playCard(top);
  landAll();
  ASSERT_TRUE(undoLastEvent());
  // Something the pass must mend: the card under the returning one marked free.
  under->odkryta = 1;
  landAll();
  EXPECT_EQ(under->odkryta, 0);
  EXPECT_EQ(top->odkryta, 1);
}

TEST_F(Undo, FindingTheHammerForgetsEarlierMoves) {
  playCard(top);
  landAll();
  const CardPtr hammer = addCard(105, 100, 100);
  hammer->flyOut2();
  EXPECT_TRUE(undoEvents().empty());
  landAll();
  EXPECT_FALSE(undoLastEvent());
}

TEST_F(Undo, NewMagicCardIsLostAgain) {
  top->cd = makeKind(302, 2);
  top->cd->newMagicCard = 1;
  top->cd->notFound = 1;
  playCard(top);
  landAll();
  ASSERT_EQ(top->cd->notFound, 0);
  ASSERT_TRUE(currentProfile().haveMagic(302)) << "found when its flight landed";
  ASSERT_TRUE(undoLastEvent());
  landAll();
  EXPECT_EQ(top->cd->notFound, 1);
  EXPECT_FALSE(currentProfile().haveMagic(302));
}

}  // namespace
