// Swords: the catalogue, a hand that plays a sword as a wild card, undoing it, hovering on
// the arc and picking up a sword card from the table.

#include "game/sword.h"

#include <gtest/gtest.h>

#include "engine/input.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "game/events.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/table_state.h"
#include "support/harness.h"
#include "support/heard_effects.h"
#include "progress/profile.h"

namespace {

// Ids 1..13 are the ranks 2..A of one suit; 202..214 their swords.
int idOfRank(int seq) { return seq - 1; }

// The kinds' ids, in order: what a table, a deck or a spot holds.
std::vector<int> ids(const CardDataList& kinds) {
  std::vector<int> out;
  for (const CardDataPtr& kind : kinds) out.push_back(kind ? kind->id : 0);
  return out;
}
std::vector<int> ids(const CardList& cards) {
  std::vector<int> out;
  for (const CardPtr& card : cards) out.push_back(card->cd ? card->cd->id : 0);
  return out;
}

void addKind(int id, int seq, const ImagePtr& img) {
  auto kind = std::make_shared<TCardData>();
  kind->id = id;
  kind->seqN = seq;
  kind->img = img;
  addToCardCatalogue(kind);
}

std::string swordsFile(const std::vector<int>& ids) {
  std::string text = "swords {\n\ti = " + std::to_string(ids.size()) + "\n";
  for (std::size_t i = 0; i < ids.size(); ++i)
    text += "\tsword" + std::to_string(i + 1) + " {\n\t\tid = " + std::to_string(ids[i]) + "\n\t}\n";
  return text + "}\n";
}

class SwordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    clearCardCatalogue();
    const ImagePtr face = whiteTestPicture(96, 140);
    for (int seq = 2; seq <= 14; ++seq) {
      addKind(idOfRank(seq), seq, face);
      addKind(kSwordIdOffset + seq, seq, face);
    }
    cardImages() = TCardImages{};
    cardImages().mask = face;
    globals().pointerImage = whiteTestPicture(1, 1);
    globals().pointerImage->handle_x = globals().pointerImage->handle_y = 0;
    resetLinks();
    folder = harness::makeTempFolder("swords");
    std::vector<int> all;
    for (int id = kFirstSwordId; id <= kLastSwordId; ++id) all.push_back(id);
    harness::writeFile(folder + "/swords.dat", swordsFile(all));
    loadSwordCatalogueFrom(folder + "/swords.dat");
    install();
    seedRnd(77);
    setFrameStep(1);
    setFakeClock(2'000'000);
  }
  void TearDown() override {
    game.level.reset();
    resetLinks();
    swordCatalogue().clear();
    clearCardCatalogue();
    cardImages() = TCardImages{};
    globals().pointerImage = nullptr;
  }
  void install() {
  }
  void resetLinks() { resetTableState(); }

  // Single cards far apart (ids above 100 are taken as they are), the spot's rank.
  void deal(const std::vector<int>& table, int spotRank) {
    LevelPtr level = newEmptyLevel();
    level->cards.clear();
    level->columns.clear();
    level->deck.clear();
    for (std::size_t i = 0; i < table.size(); ++i) {
      auto card = std::make_shared<TCard>();
      card->cd = getCardDataById(table[i] > 100 ? table[i] : idOfRank(table[i]));
      card->x = 80 + 160 * static_cast<float>(i);
      card->y = 150;
      card->myLevel = level.get();
      level->cards.push_back(card);
    }
    level->spot.push_back(getCardDataById(idOfRank(spotRank)));
    game.setLevel(level);
    game.setState("NORMAL");
    cards.assign(level->cards.begin(), level->cards.end());
  }

  SwordPtr own(int seq) {
    SwordPtr sword = newSword(kSwordIdOffset + seq);
    currentProfile().add(sword);
    currentProfile().countSwordsPosition2();
    return sword;
  }

  void frame() {
    advanceFakeClock(16);
    game.updatePlay();
  }
  // Plays frames until nothing moves: no flight, no sword sliding out, no token.
  void settle() {
    for (int i = 0; i < 1000; ++i) {
      if (flights().empty() && !swordPlay().clickedSword && resourcesInPlay().empty()) return;
      frame();
    }
    FAIL() << "still moving after 1000 frames";
  }
  void clickAt(const TSwordPoint& at) {
    mouse.x = static_cast<int>(at.x);
    mouse.y = static_cast<int>(at.y);
    mouse.leftPressed = 1;
    frame();
    mouse.leftPressed = 0;
  }

  TMainGame& game = mainGame();
  TMouse mouse;
  std::string folder;
  std::vector<CardPtr> cards;
  harness::HeardEffects heard;
};

TEST_F(SwordTest, CatalogueKeepsOnlySwordCardIds) {
  harness::writeFile(folder + "/mixed.dat", swordsFile({202, 201, 214, 215, 105, 0, 300, 209}));
  testing::internal::CaptureStderr();
  loadSwordCatalogueFrom(folder + "/mixed.dat");
  const std::string errors = testing::internal::GetCapturedStderr();
  std::vector<int> ids;
  for (const SwordDataPtr& kind : swordCatalogue()) {
    ids.push_back(kind->id);
    ASSERT_TRUE(kind->cd);
    EXPECT_EQ(kind->cd->id, kind->id);
  }
  EXPECT_EQ(ids, (std::vector<int>{202, 214, 209}));
  for (const char* rejected : {"id 201", "id 215", "id 105", "id 0", "id 300"}) {
    SCOPED_TRACE(rejected);
    EXPECT_NE(errors.find(rejected), std::string::npos) << errors;
  }
  EXPECT_EQ(getSwordDataBySeq(9)->id, 209);
  EXPECT_EQ(getSwordDataBySeq(5), nullptr);
  EXPECT_EQ(newSword(205), nullptr);

  loadSwordCatalogueFrom(folder + "/missing.dat");
  EXPECT_TRUE(swordCatalogue().empty());
}

TEST_F(SwordTest, SwordIsAWildCardThatContinuesTheDrive) {
  struct Case {
    int spot, first, sword, next;
  } const cases[] = {
      {13, 12, 2, 3},   // a two onto a queen
      {14, 2, 7, 8},    // a seven onto a two
      {5, 6, 10, 9},    // play goes on downwards
      {9, 8, 14, 2},    // the ace sword links to a two
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("spot " + std::to_string(c.spot) + ", sword " + std::to_string(c.sword));
    resetLinks();
    install();
    heard.clear();
    deal({c.first, c.next}, c.spot);
    const SwordPtr sword = own(c.sword);
    ASSERT_FALSE(game.isPlayable(*cards[1]->cd));

    game.useCard(cards[0]);
    settle();
    ASSERT_EQ(game.level->driveN, 1);
    game.useCard(cards[1]);  // not yet: the top card is `first`
    EXPECT_TRUE(game.level->hasCard(*cards[1]));

    clickAt(sword->dim);
    EXPECT_EQ(swordPlay().clickedSword, sword);
    EXPECT_EQ(game.level->driveN, 2);
    settle();
    EXPECT_TRUE(currentProfile().swords.empty());
    EXPECT_EQ(game.level->spot.back()->id, kSwordIdOffset + c.sword);
    EXPECT_EQ(undoEvents().back()->typ, eventKind::kUzytoSword);
    EXPECT_EQ(undoEvents().back()->driveN, 1);

    game.useCard(cards[1]);
    EXPECT_FALSE(game.level->hasCard(*cards[1]));
    EXPECT_EQ(game.level->driveN, 3);
    EXPECT_FLOAT_EQ(game.level->score, 6);
    EXPECT_EQ(heard.count("use-wildcard"), 1);
  }
}

TEST_F(SwordTest, SwordSlidesOutBeforeItsCardFlies) {
  deal({9}, 4);
  const SwordPtr sword = own(6);
  useSword(game, sword);
  // 10 pixels per frame step out to 130: 13 frames, and only then the flight starts.
  for (int i = 1; i <= 12; ++i) {
    frame();
    ASSERT_TRUE(flights().empty()) << "frame " << i;
    EXPECT_FLOAT_EQ(sword->dodOdl, 10.0f * static_cast<float>(i));
  }
  frame();
  EXPECT_EQ(flights().size(), 1u);
  EXPECT_EQ(game.getFirstCard()->seqN, 6);  // the rank counts while the card is in the air
  EXPECT_FALSE(swordPlay().clickedSword);
}

// By keys: down from the table's cards to the deck, then right, the focus reaches the owned
// sword's fan, and Enter uses the sword as a click does; a sword card uncovered on the table
// is picked by Enter.
TEST_F(SwordTest, SwordsAreUsedAndPickedByKeys) {
  deal({9, kSwordIdOffset + 7}, 4);
  const SwordPtr sword = own(6);
  const auto press = [&](int code) {
    injectKey(code, true);
    injectKey(code, false);
    game._update_keys();
  };
  game._update_keys();
  for (int i = 0; i < 6 && !game.focusDeck; ++i) press(key::DOWN);
  ASSERT_TRUE(game.focusDeck) << "the deck is below the table's cards";
  for (int i = 0; i < 4 && game.focusSword != sword; ++i) press(key::RIGHT);
  ASSERT_EQ(game.focusSword, sword) << "the fan is right of the deck";
  press(key::ENTER);
  EXPECT_EQ(swordPlay().clickedSword, sword);
  settle();
  EXPECT_EQ(game.getFirstCard()->seqN, 6);
  EXPECT_EQ(game.focusSword, nullptr) << "a sword used leaves the focus";
  game._update_keys();
  for (int i = 0; i < 6 && game.focusCard != cards[1]; ++i) {
    press(key::UP);
    press(key::RIGHT);
  }
  ASSERT_EQ(game.focusCard, cards[1]);
  press(key::ENTER);
  EXPECT_FALSE(game.level->hasCard(*cards[1])) << "the sword card was picked up";
}

TEST_F(SwordTest, UndoGivesTheSwordBack) {
  deal({5, 9}, 4);
  const SwordPtr low = own(3);
  const SwordPtr used = own(11);
  game.useCard(cards[0]);
  settle();
  useSword(game, used);
  settle();
  ASSERT_EQ(currentProfile().swords.size(), 1u);
  EXPECT_FLOAT_EQ(low->dRot, kSwordFirstAngle);
  ASSERT_TRUE(undoPossible());

  ASSERT_TRUE(game.undoLast());
  EXPECT_EQ(currentProfile().swords.size(), 2u);
  EXPECT_EQ(currentProfile().swords.back(), used);
  EXPECT_EQ(game.level->spot.back()->seqN, 5);
  EXPECT_EQ(game.level->driveN, 1);
  EXPECT_FLOAT_EQ(game.level->score, 3);
  EXPECT_EQ(used->a, 0);
  settle();
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_EQ(used->a, 1);
  EXPECT_EQ(used->dodOdl, 0);
  EXPECT_FLOAT_EQ(used->dRot, kSwordFirstAngle + kSwordAngleStep);
}

TEST_F(SwordTest, HoveredSwordLiftsOutOfTheArc) {
  deal({9}, 4);
  const SwordPtr sword = own(8);
  const TSwordPoint rest = sword->dim;
  EXPECT_EQ(rest.x, std::trunc(kSwordArcX + std::cos(kSwordFirstAngle * 3.14159265f / 180) * kSwordArcRX));
  mouse.x = static_cast<int>(rest.x);
  mouse.y = static_cast<int>(rest.y);
  for (int i = 0; i < 25; ++i) frame();
  EXPECT_EQ(swordPlay().overSword, sword);
  EXPECT_FLOAT_EQ(sword->overP, 1);
  const float rad = kSwordFirstAngle * 3.14159265f / 180;
  EXPECT_EQ(sword->dim.x, std::trunc(kSwordArcX + std::cos(rad) * (kSwordArcRX + kSwordHoverLift)));
  EXPECT_EQ(sword->dim.y, std::trunc(kSwordArcY + std::sin(rad) * (kSwordArcRY + kSwordHoverLift)));

  // Drawn where it stands: the white card face over the black frame.
  drawSwords();
  const TPixmap shot = harness::frame();
  EXPECT_EQ(shot.at(static_cast<int>(sword->dim.x), static_cast<int>(sword->dim.y))[0], 255);
  EXPECT_EQ(shot.at(40, 40)[0], 0);

  mouse.x = 10;
  mouse.y = 10;
  for (int i = 0; i < 25; ++i) frame();
  EXPECT_EQ(swordPlay().overSword, nullptr);
  EXPECT_EQ(sword->dim.x, rest.x);
  EXPECT_EQ(sword->dim.y, rest.y);
}

TEST_F(SwordTest, PickingUpASwordCard) {
  struct Case {
    const char* name;
    bool alreadyOwned;
  } const cases[] = {{"new sword joins the arc", false}, {"owned sword flies off", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetLinks();
    install();
    deal({kSwordIdOffset + 7, 10}, 4);
    own(12);
    if (c.alreadyOwned) own(7);
    const std::size_t before = currentProfile().swords.size();
    game.useCard(cards[0]);
    EXPECT_FALSE(game.level->hasCard(*cards[0]));
    settle();
    ASSERT_TRUE(currentProfile().haveSwordBySeq(7));
    if (c.alreadyOwned) {
      EXPECT_EQ(currentProfile().swords.size(), before);
      EXPECT_TRUE(undoEvents().empty());
      continue;
    }
    ASSERT_EQ(currentProfile().swords.size(), before + 1);
    // Sorted by rank: the seven stands before the queen.
    EXPECT_EQ(currentProfile().swords.front()->seqN(), 7);
    EXPECT_FLOAT_EQ(currentProfile().swords.front()->rot, kSwordFirstAngle);
    ASSERT_EQ(undoEvents().size(), 1u);
    EXPECT_EQ(undoEvents().back()->typ, eventKind::kPickUpSword);

    ASSERT_TRUE(game.undoLast());
    settle();
    EXPECT_FALSE(currentProfile().haveSwordBySeq(7));
    EXPECT_TRUE(game.level->hasCard(*cards[0]));
  }
}

// A sword card drawn from the deck: a new one is picked up, and undoing that puts the card
// back into the deck and leaves the table as it was; an owned one swells at the deck and
// flies off, with nothing to undo.
TEST_F(SwordTest, SwordCardDrawnFromTheDeck) {
  struct Case {
    const char* name;
    bool alreadyOwned;
  } const cases[] = {{"new sword", false}, {"owned sword", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetLinks();
    deal({10, 12}, 4);
    const CardDataPtr swordKind = getCardDataById(kSwordIdOffset + 7);
    const CardDataPtr next = getCardDataById(idOfRank(9));
    game.level->deck = {swordKind, next};
    if (c.alreadyOwned) own(7);
    const std::size_t swordsBefore = currentProfile().swords.size();
    const std::vector<int> tableBefore = ids(game.level->cards);
    const std::vector<int> spotBefore = ids(game.level->spot);

    game.addDeckCard();
    ASSERT_FALSE(flights().empty());
    EXPECT_EQ(flights().front()->typ, c.alreadyOwned ? flightKind::kPickSwordFly1 : flightKind::kPickSword1);
    settle();
    EXPECT_EQ(ids(game.level->cards), tableBefore) << "the drawn card does not stay on the table";
    EXPECT_EQ(ids(game.level->deck), (std::vector<int>{next->id}));
    ASSERT_TRUE(currentProfile().haveSwordBySeq(7));
    if (c.alreadyOwned) {
      EXPECT_EQ(currentProfile().swords.size(), swordsBefore);
      EXPECT_TRUE(undoEvents().empty());
      continue;
    }
    ASSERT_EQ(undoEvents().size(), 1u);

    int undos = 1;
    ASSERT_TRUE(useUndo(undos));
    settle();
    EXPECT_EQ(undos, 0);
    EXPECT_FALSE(currentProfile().haveSwordBySeq(7));
    EXPECT_EQ(currentProfile().swords.size(), swordsBefore);
    EXPECT_EQ(ids(game.level->cards), tableBefore) << "nothing is left at the deck holder";
    EXPECT_EQ(ids(game.level->deck), (std::vector<int>{swordKind->id, next->id})) << "the sword is the deck's next card again";
    EXPECT_EQ(ids(game.level->spot), spotBefore);

    // Drawn again, it is picked up again.
    game.addDeckCard();
    settle();
    EXPECT_TRUE(currentProfile().haveSwordBySeq(7));
    EXPECT_EQ(ids(game.level->cards), tableBefore);
  }
}

TEST_F(SwordTest, ArcPlaceOfANewSword) {
  own(4);
  own(10);
  struct Case {
    int seq;
    float angle;
  } const cases[] = {{2, kSwordFirstAngle}, {7, kSwordFirstAngle + kSwordAngleStep},
                     {13, kSwordFirstAngle + 2 * kSwordAngleStep}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seq);
    EXPECT_FLOAT_EQ(currentProfile().getSwordRotTemporary(getCardDataById(kSwordIdOffset + c.seq)), c.angle);
  }
  // The owned ones keep their places; a rank not owned has none.
  EXPECT_FLOAT_EQ(currentProfile().getSwordRot(getCardDataById(kSwordIdOffset + 10)), kSwordFirstAngle + kSwordAngleStep);
  EXPECT_FLOAT_EQ(currentProfile().getSwordRot(getCardDataById(kSwordIdOffset + 7)), 0);
  const SwordDataList missing = currentProfile().getPotencialWildCards();
  EXPECT_EQ(missing.size(), 11u);
  for (const SwordDataPtr& kind : missing) EXPECT_TRUE(kind->cd->seqN != 4 && kind->cd->seqN != 10);
}

TEST_F(SwordTest, ShippedCatalogueHasOneSwordPerRank) {
  const std::string root = harness::gameFolder() + "/";
  testing::internal::CaptureStderr();  // pictures may still be missing while content is made
  loadCardCatalogueFrom(root + "data/cards.dat", root);
  testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  loadSwordCatalogueFrom(root + "data/swords.dat");
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors, "");
  ASSERT_EQ(swordCatalogue().size(), 13u);
  for (int seq = 2; seq <= 14; ++seq) {
    SCOPED_TRACE(seq);
    const SwordDataPtr kind = getSwordDataBySeq(seq);
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->id, kSwordIdOffset + seq);
  }
}

TEST_F(SwordTest, GiftOfThreeSwordsTakesOnlyMissingRanks) {
  struct Case {
    int owned;
    std::size_t after;
  } const cases[] = {{0, 3}, {11, 13}, {12, 13}, {13, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    currentProfile().swords.clear();
    for (int seq = 2; seq < 2 + c.owned; ++seq) currentProfile().swords.push_back(newSword(kSwordIdOffset + seq));
    add3WildCards();
    EXPECT_EQ(currentProfile().swords.size(), c.after);
    int previous = 0;
    for (const SwordPtr& sword : currentProfile().swords) {
      EXPECT_GT(sword->seqN(), previous);  // sorted, no rank twice
      previous = sword->seqN();
    }
  }
}

TEST_F(SwordTest, NewLevelShowsASwordCaughtMidUse) {
  deal({9}, 4);
  const SwordPtr sword = own(6);
  useSword(game, sword);
  frame();
  ASSERT_EQ(sword->da, 0);
  EXPECT_TRUE(game.swordInUse());
  deal({9}, 4);  // the player left the level while the sword slid out
  frame();
  EXPECT_FALSE(game.swordInUse());
  EXPECT_EQ(sword->da, 1);
  EXPECT_EQ(currentProfile().swords.size(), 1u);
}

// When only a sword makes a card fit, the hint points at that sword: it lifts out of the
// fan and glows, the key focus goes to it, and using it is what the hint said.
TEST_F(SwordTest, AHintCanPointAtTheSwordThatMakesACardFit) {
  deal({9, 13}, 5);
  own(3);
  const SwordPtr eight = own(8);
  game.askHint();
  EXPECT_EQ(game.hintSword, eight) << "the 8 takes the 9; the 3 helps nothing";
  EXPECT_EQ(game.focusSword, eight);
  EXPECT_EQ(game.hintsUsed, 1);
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_GT(eight->overP, 0) << "it lifts as if hovered";
  EXPECT_GT(game.hintA, 0);
  useSword(game, eight);
  settle();
  EXPECT_EQ(game.hintSword, nullptr) << "used: the hint is over";
  EXPECT_EQ(game.getFirstCard()->seqN, 8);
}

}  // namespace
