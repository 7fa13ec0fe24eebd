// Magic cards: the per-level table, placement at the deal (never on rocks or ice),
// collecting by play and losing it again by undo, and cards left waiting at a level's end.

#include "game/magic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/delta_time.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "game/events.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "game/table_state.h"
#include "support/harness.h"
#include "progress/profile.h"

namespace {

// Card ids count from zero by rank, so rank 2 maps to id 1 and the ace (rank 14) to id 13.
int idOfRank(int seq) { return seq - 1; }
// A magic kind's id is the plain id shifted by kMagicIdOffset, so each rank has one plain and one
// magic kind in the catalogue.
int magicIdOfRank(int seq) { return kMagicIdOffset + idOfRank(seq); }

// Level n deals: 1 none, 2 one, 3 three, 4 more than any table can take, 5 broken.
constexpr const char* kMagicsFixture =
    "magics {\n\ti = 5\n\tlevel1 = 0\n\tlevel2 = 1\n\tlevel3 = 3\n\tlevel4 = 20\n\tlevel5 = -2\n}\n";

class MagicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalogue gets both kinds for ranks 2 to 14 before anything is dealt, because the deal
    // and the tests look kinds up by id.
    clearCardCatalogue();
    for (int seq = 2; seq <= 14; ++seq) {
      for (int id : {idOfRank(seq), magicIdOfRank(seq)}) {
        auto kind = std::make_shared<TCardData>();
        kind->id = id;
        kind->seqN = seq;
        addToCardCatalogue(kind);
      }
    }
    reset();
    const std::string folder = harness::makeTempFolder("magics");
    harness::writeFile(folder + "/magics.dat", kMagicsFixture);
    // Stderr is captured around the load because the broken level5 entry is reported there, and
    // TableGivesCountsPerLevel checks that report through tableErrors.
    testing::internal::CaptureStderr();
    loadMagicTableFrom(folder + "/magics.dat");
    tableErrors = testing::internal::GetCapturedStderr();
    atLevel(1);
    currentProfile().setupAllMagicCards();
    // A fixed seed and a fake clock make the placement of magic cards and the flight times repeat
    // from run to run.
    seedRnd(2024);
    setFrameStep(1);
    setFakeClock(4'000'000);
  }
  void TearDown() override {
    // The main game's level is dropped first, then the table state, the magic table and the
    // catalogue, so the next test starts from what SetUp builds.
    game.level.reset();
    reset();
    magicTable().clear();
    clearCardCatalogue();
  }
  void reset() { resetTableState(); }

  // Four free cards (2..5), then four under rocks (6..9) and four under ice (10..13).
  LevelPtr tableWithObstacles() {
    LevelPtr level = newEmptyLevel();
    // The level is emptied so that only the twelve cards made below lie on it.
    level->cards.clear();
    for (int seq = 2; seq <= 13; ++seq) {
      auto card = std::make_shared<TCard>();
      card->cd = getCardDataById(idOfRank(seq));
      // Cards lie 75 apart: rank 2 at x 210, rank 13 at x 1035.
      card->x = 60 + 75 * static_cast<float>(seq);
      card->y = 200;
      // Ranks 6 to 9 are under rocks and ranks 10 to 13 under ice, which leaves ranks 2 to 5 free.
      card->utrudnienie1 = seq >= 6 && seq <= 9;
      card->utrudnienie2 = seq >= 10;
      card->myLevel = level.get();
      level->cards.push_back(card);
    }
    return level;
  }

  static int magicOnObstacles(const TLevel& level) {
    int n = 0;
    for (const CardPtr& card : level.cards)
      n += card->cd->isMagic() && (card->utrudnienie1 || card->utrudnienie2);
    return n;
  }

  void settle() {
    // Each pass advances the clock 16 ms and updates play until no flight is left; after 1000
    // passes the assert below fails instead of looping forever.
    for (int i = 0; i < 1000 && !flights().empty(); ++i) {
      advanceFakeClock(16);
      game.updatePlay();
    }
    ASSERT_TRUE(flights().empty());
  }

  TMainGame& game = mainGame();
  // The quest's overall level n: ten levels a stage.
  static void atLevel(int n) {
    // Level 1 becomes stage 1 level 1, level 10 stage 1 level 10, and level 11 stage 2 level 1.
    currentProfile().stageID = (n - 1) / 10 + 1;
    currentProfile().levelID = (n - 1) % 10 + 1;
  }
  std::string tableErrors;
};

TEST_F(MagicTest, TableGivesCountsPerLevel) {
  struct Case {
    int levelN, count;
  } const cases[] = {{1, 0}, {2, 1}, {3, 3}, {4, 20}, {5, 0}, {6, 0}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelN);
    EXPECT_EQ(magicCountForLevel(c.levelN), c.count);
  }
  EXPECT_EQ(getMagicData(6), nullptr);
  EXPECT_NE(tableErrors.find("level5"), std::string::npos) << tableErrors;

  // Loading from a folder that has no magics.dat empties the table.
  loadMagicTableFrom(harness::makeTempFolder("none") + "/magics.dat");
  EXPECT_TRUE(magicTable().empty());
  EXPECT_EQ(magicCountForLevel(2), 0);
}

TEST_F(MagicTest, ShippedTableCoversEveryQuestLevel) {
  testing::internal::CaptureStderr();
  loadMagicTableFrom(harness::gameFolder() + "/data/magics.dat");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(magicTable().size(), 120u);
  // A table takes at most one magic card per rank.
  for (const TLevelMagic& entry : magicTable()) EXPECT_LE(entry.ile, 13) << "level " << entry.levelN;
}

TEST_F(MagicTest, DealPlacesTheLevelsCountNeverOnRocksOrIce) {
  struct Case {
    int levelN;
    int placed;  // at most the four free cards can take one
  } const cases[] = {{1, 0}, {2, 1}, {3, 3}, {4, 4}, {5, 0}, {9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.levelN));
    atLevel(c.levelN);
    const LevelPtr level = tableWithObstacles();
    level->CHECK_magicCards();
    EXPECT_EQ(level->COUNT_magicCards(), c.placed);
    EXPECT_EQ(magicOnObstacles(*level), 0);
    for (const CardPtr& card : level->cards) {
      if (card->cd->isMagic()) {
        // A magic card on the table is not yet in the profile's album.
        EXPECT_FALSE(currentProfile().haveMagic(card->cd->id));
      }
    }
  }
}

TEST_F(MagicTest, DealPlacesAwaitingCardsAndStopsAtAFullAlbum) {
  atLevel(2);
  currentProfile().addAwaitingMagicCard(getCardDataById(magicIdOfRank(14)));
  currentProfile().addAwaitingMagicCard(getCardDataById(magicIdOfRank(14)));  // kept once
  ASSERT_EQ(currentProfile().awaitingMagicCards.size(), 1u);
  LevelPtr level = tableWithObstacles();
  level->CHECK_magicCards();
  // The one card level 2 deals plus the one awaiting card make two.
  EXPECT_EQ(level->COUNT_magicCards(), 2);
  int aces = 0;
  for (const CardPtr& card : level->cards) aces += card->cd->id == magicIdOfRank(14);
  EXPECT_GE(aces, 1);
  EXPECT_EQ(magicOnObstacles(*level), 0);

  // A full album of 52 gets none.
  for (int i = 0; i < 52; ++i) currentProfile().magicCards.push_back(std::make_shared<TCardData>());
  level = tableWithObstacles();
  level->CHECK_magicCards();
  EXPECT_EQ(level->COUNT_magicCards(), 0);
}

TEST_F(MagicTest, PlayCollectsUndoLosesLevelEndLeavesWaiting) {
  const CardDataPtr six = getCardDataById(magicIdOfRank(6));
  const CardDataPtr nine = getCardDataById(magicIdOfRank(9));
  LevelPtr level = newEmptyLevel();
  level->cards.clear();
  level->deck.clear();
  int i = 0;
  for (const CardDataPtr& kind : {six, nine}) {
    auto card = std::make_shared<TCard>();
    card->cd = kind;
    // The six lies at x 200 and the nine at x 500.
    card->x = 200 + 300 * static_cast<float>(i++);
    card->y = 200;
    card->myLevel = level.get();
    level->cards.push_back(card);
  }
  level->spot.push_back(getCardDataById(idOfRank(5)));
  game.setLevel(level);
  game.setState("NORMAL");
  const CardPtr played = level->cards.front();
  // The six starts out marked as new.
  ASSERT_EQ(six->newMagicCard, 1);

  game.useCard(played);
  EXPECT_FLOAT_EQ(level->score, 6);
  // Collecting happens only once the card has landed, so settle must run first.
  EXPECT_FALSE(currentProfile().haveMagic(six->id));  // only when it lands
  settle();
  EXPECT_TRUE(currentProfile().haveMagic(six->id));
  EXPECT_EQ(six->notFound, 0);
  EXPECT_EQ(currentProfile().foundMagicCardsN, 1);

  // Undo takes the six out of the album again and brings back its notFound mark and the found
  // count.
  ASSERT_TRUE(game.undoLast());
  EXPECT_FALSE(currentProfile().haveMagic(six->id));
  EXPECT_EQ(six->notFound, 1);
  EXPECT_EQ(currentProfile().foundMagicCardsN, 0);
  settle();

  game.useCard(played);
  settle();
  ASSERT_TRUE(currentProfile().haveMagic(six->id));
  // The level ends with the nine still on the table: it waits; the six was found.
  goOnAtTheNextBoard();
  game._update_STATE_end();
  endBoardWatch();
  EXPECT_EQ(game.wynik, "GET-NEXT-LEVEL");
  ASSERT_EQ(currentProfile().awaitingMagicCards.size(), 1u);
  EXPECT_EQ(currentProfile().awaitingMagicCards.front(), nine);
}

}  // namespace
