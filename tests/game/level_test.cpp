// Levels: the file format byte for byte, broken files, the covering rule with rocks, ice
// and snow, the deal's shuffles and picks, and the shipped sample levels.

#include "game/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "core/globals.h"
#include "effects/background.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "game/table_state.h"
#include "support/harness.h"
#include "progress/profile.h"

namespace {

// Card kind ids that SetUp registers with rank 0. The shuffle test expects the card holding
// kNoShuffle to keep its face in place.
constexpr int kHammer = 105;
constexpr int kNoShuffle = 104;

// Ids 1..52 are the playing cards, rank (id - 1) % 13 + 2; swords and magic twins as the
// catalogue lays them out.
int rankOf(int id) { return (id - 1) % 13 + 2; }

// Registers one card kind in the shared catalogue. Its name is just the rank written as a number.
void addKind(int id, int seq) {
  auto kind = std::make_shared<TCardData>();
  kind->id = id;
  kind->seqN = seq;
  kind->nazwa = std::to_string(seq);
  addToCardCatalogue(kind);
}

// A small, fully known world: catalogue, card mask, no profile, no game screen.
class Level : public ::testing::Test {
 protected:
  // Builds the whole catalogue: ids 1..52 are playing cards, 104 and 105 have rank 0, 202..214 are
  // swords of ranks 2..14 (sword id = 200 + rank), and 301..352 are magic twins with the same
  // ranks as 1..52. The fixed seed makes deals repeat.
  void SetUp() override {
    clearCardCatalogue();
    for (int id = 1; id <= 52; ++id) addKind(id, rankOf(id));
    addKind(kNoShuffle, 0);
    addKind(kHammer, 0);
    for (int seq = 2; seq <= 14; ++seq) addKind(200 + seq, seq);
    for (int id = 1; id <= 52; ++id) addKind(300 + id, rankOf(id));
    // A fully opaque 96 by 140 mask with its handle in the middle. The covering cases depend on
    // this size: two pictures overlap when their centres are less than 96 apart across and less
    // than 140 apart down.
    TPixmap mask(96, 140);
    for (std::size_t i = 0; i < mask.pixels.size(); ++i) mask.pixels[i] = 255;
    cardImages().mask = createImage(std::move(mask), 0);
    midHandleImage(cardImages().mask);
    resetTableState();
    seedRnd(12345);
    // Each test gets its own folder, named after the test, so files written by one test cannot be
    // read by another.
    folder_ = harness::makeTempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    // The catalogue, the card mask and the resource catalogue are all shared globals, so each one
    // is emptied here for the next test.
    clearCardCatalogue();
    cardImages().mask.reset();
    resourceCatalogue().clear();
    resetTableState();
  }

  struct CardSpec {
    int id;
    float x, y;
    // forceSide, rocks and ice default to 0. rocks goes to utrudnienie1 and ice to utrudnienie2 in
    // addCard.
    int forceSide = 0, rocks = 0, ice = 0;
  };

  // Appends the card to the level's cards, so list order decides stacking: a card added later lies
  // above the cards added before it.
  static CardPtr addCard(TLevel& level, const CardSpec& s) {
    auto card = std::make_shared<TCard>();
    card->cd = getCardDataById(s.id);
    card->x = s.x;
    card->y = s.y;
    card->forceSide = s.forceSide;
    card->utrudnienie1 = s.rocks;
    card->utrudnienie2 = s.ice;
    card->myLevel = &level;
    level.cards.push_back(card);
    return card;
  }

  static std::vector<CardPtr> build(TLevel& level, const std::vector<CardSpec>& specs) {
    std::vector<CardPtr> out;
    for (const CardSpec& s : specs) out.push_back(addCard(level, s));
    return out;
  }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }

  std::string folder_;
};

// --- the file format -----------------------------------------------------------------

TEST_F(Level, WritesTheExactLevelFileLayout) {
  TLevel level;
  level.deckX = 460;
  level.deckY = 685;
  level.numerRewersu = 2;
  level.backGroundId = 3;
  level.score = 12.5f;
  level.soundID = 4;
  level.driveMN = 1.5f;
  level.allCardsCount = 2;
  level.allColumns = 1;
  level.utrudnienie1Odblokowane = 1;
  level.deck = {getCardDataById(7)};
  // The hammer's own rocks and ice are written as its card's utrudnienie1 and utrudnienie2; snow
  // (utrudnienie3) is never set here, so it is written as 0 for both cards.
  build(level, {{5, 200, 300, 1, 0, 0}, {kHammer, 250.5f, 320, 0, 1, 1}});
  // pomWaterX is a global, not a level field, yet saveLevel writes it into the data block.
  pomWaterX() = 250.5f;
  ASSERT_TRUE(saveLevel(level, path("exact.lvl")));
  const std::string expected =
      "level {\n\n"
      "\tdata {\n"
      "\t\tdeckDim = 460, 685\n\t\tnumerRewersu = 2\n\t\tbackground = 3\n"
      "\t\tscore = 12.5000000\n\t\tsoundId = 4\n\t\tdriveN = 0\n\t\tdriveMN = 1.50000000\n"
      "\t\tallCardsCount = 2\n\t\tallColumnsCount = 1\n\t\tnewRecord = 0\n"
      "\t\tpomWaterX = 250.500000\n\t\tlongestDrive = 0\n\t}\n\n"
      "\tspecs {\n\t\tutrudnienie1 = 1\n\t\tutrudnienie2 = 0\n\t}\n\n"
      "\tdeck {\n\t\ti = 1\n\t\tdeckCard1 = 7\n\t}\n\n"
      "\tcards {\n\t\ti = 2\n"
      "\t\tcard1 {\n\t\t\tid = 5\n\t\t\tdim = 200, 300\n\t\t\tforceSide = 1\n"
      "\t\t\tutrudnienie1 = 0\n\t\t\tutrudnienie2 = 0\n\t\t\tutrudnienie3 = 0\n\t\t}\n\n"
      "\t\tcard2 {\n\t\t\tid = 105\n\t\t\tdim = 250.500000, 320\n\t\t\tforceSide = 0\n"
      "\t\t\tutrudnienie1 = 1\n\t\t\tutrudnienie2 = 1\n\t\t\tutrudnienie3 = 0\n\t\t}\n\n"
      "\t}\n\n"
      "\tspot {\n\t\ti = 0\n\t}\n\n"
      "}\n\n";
  // Whole values are written with no decimals (200, 460). Other values are written with nine
  // significant digits: 12.5 becomes 12.5000000, 1.5 becomes 1.50000000 and 250.5 becomes
  // 250.500000.
  EXPECT_EQ(harness::readFile(path("exact.lvl")), expected);
}

TEST_F(Level, FileRoundTripIsByteForByte) {
  // A saved quest level in the middle of play: results, a water line with snow, a
  // covered hammer, forced and obstacle cards, a deck and a spot.
  TLevel level;
  // The next test shows the loader ignores deckDim in the file. Starting from the position the
  // loader itself sets means the resaved file can still match byte for byte.
  level.deckX = kLoadedDeckX;
  level.deckY = kLoadedDeckY;
  level.numerRewersu = 3;
  level.backGroundId = 2;
  level.score = 47.25f;
  level.soundID = 5;
  level.driveN = 4;
  level.driveMN = 2.3f;
  level.allCardsCount = 30;
  level.allColumns = 6;
  level.newRecord = 1;
  level.longestDrive = 9;
  level.hintsUsed = 3;
  level.utrudnienie2Odblokowane = 1;
  build(level, {{12, 150, 200, 0, 1, 0},
                {kHammer, 400, 200},
                {33, 430, 260, 1},
                {8, 300, 420, 0, 0, 1},
                {41, 600, 300},
                {17, 800, 310}});
  // Snow is set directly on the last card and on the fifth card.
  level.cards.back()->utrudnienie3 = 1;
  std::next(level.cards.begin(), 4)->get()->utrudnienie3 = 1;
  pomWaterX() = 300;
  for (int id : {3, 9, 51, 9, 214}) level.deck.push_back(getCardDataById(id));
  for (int id : {20, 6}) level.spot.push_back(getCardDataById(id));
  ASSERT_TRUE(saveLevel(level, path("first.lvl")));

  // Cleared before loading, so the second save can only match if the line saved in the file is
  // read back.
  pomWaterX() = 0;
  const LevelPtr read = loadLevel(path("first.lvl"), 0, 1, 1);
  EXPECT_FLOAT_EQ(read->score, 47.25f);
  EXPECT_FLOAT_EQ(read->driveMN, 2.3f);
  EXPECT_EQ(read->soundID, 5);
  EXPECT_EQ(read->numerRewersu, 3);
  EXPECT_EQ(read->cards.size(), 6u);
  EXPECT_EQ(read->cards.front()->numerRewersu, 3);
  EXPECT_EQ(read->cards.front()->myLevel, read.get());
  EXPECT_EQ(read->jestRocks, 1);
  EXPECT_EQ(read->jestIce, 1);
  // hintsUsed is not among the fields the exact-layout test writes, yet it has to come back from
  // this file.
  EXPECT_EQ(read->hintsUsed, 3) << "a resumed level keeps the hints it used";
  ASSERT_TRUE(saveLevel(*read, path("second.lvl")));
  EXPECT_EQ(harness::readFile(path("second.lvl")), harness::readFile(path("first.lvl")));
}

TEST_F(Level, ReadsStandardsTheWayTheGameExpects) {
  struct Case {
    const char* name;
    const char* data;  // entries of level::data
    float deckX, deckY, driveMN;
    int soundID;
  };
  const Case cases[] = {
      {"deck position in the file is ignored", "deckDim = 100, 100\n", 460, 685, 1, 0},
      {"multiplier 0 becomes 1", "driveMN = 0\n", 460, 685, 1, 0},
      {"multiplier below 1 becomes 1", "driveMN = 0.5\n", 460, 685, 1, 0},
      {"multiplier above 1 kept", "driveMN = 3.5\n", 460, 685, 3.5f, 0},
      {"sound key in the writer's spelling", "soundId = 7\n", 460, 685, 1, 7},
      {"sound key in another spelling", "SOUNDID = 8\n", 460, 685, 1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the data block is written, so every other field keeps what the loader sets when the
    // field is missing.
    harness::writeFile(path("std.lvl"), std::string("level {\n\tdata {\n\t\t") + c.data + "\t}\n}\n");
    const LevelPtr level = loadLevel(path("std.lvl"), 0, 0, 0);
    EXPECT_EQ(level->deckX, c.deckX);
    EXPECT_EQ(level->deckY, c.deckY);
    EXPECT_FLOAT_EQ(level->driveMN, c.driveMN);
    EXPECT_EQ(level->soundID, c.soundID);
  }
}

TEST_F(Level, MissingFileIsAnEmptyLevel) {
  // Even a missing file gives a level object rather than null, with background 1 and multiplier 1.
  const LevelPtr level = loadLevel(path("nothing-here.lvl"), 1, 1, 1);
  EXPECT_TRUE(level->cards.empty());
  EXPECT_TRUE(level->deck.empty());
  EXPECT_TRUE(level->spot.empty());
  EXPECT_EQ(level->backGroundId, 1);
  EXPECT_EQ(level->driveMN, 1);
  EXPECT_EQ(level->COUNT_level_value(), 0);
}

TEST_F(Level, BrokenFilesLoadWithoutCrashOrHang) {
  const std::string good = "\t\tcard1 {\n\t\t\tid = 5\n\t\t\tdim = 300, 300\n\t\t}\n";
  struct Case {
    const char* name;
    std::string cards;  // body of level::cards
    std::string deck;   // body of level::deck
    std::size_t tableCards, deckKinds;
  };
  // Worked through: id 999 and deck ids 0 and -8 are dropped, leaving 1 card and 1 deck kind.
  // Negative or unreadable counts load nothing. Counts of 2000000000 or 900 load only the entries
  // that are present.
  const Case cases[] = {
      {"card id not in the catalogue",
       "\t\ti = 2\n" + good + "\t\tcard2 {\n\t\t\tid = 999\n\t\t\tdim = 300, 300\n\t\t}\n",
       "\t\ti = 3\n\t\tdeckCard1 = 4\n\t\tdeckCard2 = 0\n\t\tdeckCard3 = -8\n", 1, 1},
      {"negative counts", "\t\ti = -4\n" + good, "\t\ti = -1\n\t\tdeckCard1 = 4\n", 0, 0},
      {"huge counts", "\t\ti = 2000000000\n" + good, "\t\ti = 1e30\n\t\tdeckCard1 = 4\n", 1, 1},
      {"unreadable counts", "\t\ti = nan\n" + good, "\t\ti = x\n\t\tdeckCard1 = 4\n", 0, 0},
      {"count larger than the entries", "\t\ti = 900\n" + good, "\t\ti = 5\n\t\tdeckCard1 = 4\n", 1,
       1},
      {"far positions are brought back",
       "\t\ti = 3\n\t\tcard1 {\n\t\t\tid = 5\n\t\t\tdim = 1e30, -1e30\n\t\t}\n"
       "\t\tcard2 {\n\t\t\tid = 6\n\t\t\tdim = -99999, 5000\n\t\t}\n"
       "\t\tcard3 {\n\t\t\tid = 7\n\t\t\tdim = 1e99, 1e99\n\t\t}\n",
       "\t\ti = 0\n", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness::writeFile(path("broken.lvl"),
                       "level {\n\tdata {\n\t\tnumerRewersu = 77\n\t\tdriveMN = nan\n\t}\n\tcards {\n" +
                           c.cards + "\t}\n\tdeck {\n" + c.deck + "\t}\n\tspot {\n\t\ti = 1e9\n\t}\n}\n");
    const auto start = std::chrono::steady_clock::now();
    const LevelPtr level = loadLevel(path("broken.lvl"), 1, 1, 1);
    // The time limit catches a loader that would walk counts such as 2000000000 or 1e30 entry by
    // entry.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(level->cards.size(), c.tableCards);
    EXPECT_EQ(level->deck.size(), c.deckKinds);
    EXPECT_TRUE(level->spot.empty());
    EXPECT_EQ(level->numerRewersu, 0);
    EXPECT_EQ(level->driveMN, 1);
    for (const CardPtr& card : level->cards) {
      ASSERT_NE(card->cd, nullptr);
      // Positions such as 1e30 or -99999 must be pulled back inside the 1024 by 768 screen.
      EXPECT_TRUE(card->x >= 0 && card->x <= 1024) << card->x;
      EXPECT_TRUE(card->y >= 0 && card->y <= 768) << card->y;
    }
  }
}

// --- covering ------------------------------------------------------------------------

TEST_F(Level, LaterCardsCoverEarlierOnesWithinReach) {
  struct Case {
    const char* name;
    std::vector<CardSpec> cards;
    std::vector<int> uncovered;  // odkryta per card after the initial pass
  };
  // Worked through: (100,100) and (180,226) are √(80² + 126²) ≈ 149.2 apart, so the later card
  // covers. (190,220) is exactly 150 apart, so nothing is covered even though 90 < 96 and 120 <
  // 140 mean the pictures overlap.
  const Case cases[] = {
      {"149 px apart and overlapping: the later covers", {{2, 100, 100}, {3, 180, 226}}, {0, 1}},
      {"150 px apart: no cover though the pictures overlap", {{2, 100, 100}, {3, 190, 220}}, {1, 1}},
      {"side by side, not touching", {{2, 100, 300}, {3, 200, 300}}, {1, 1}},
      {"an earlier card never covers a later one", {{2, 100, 100}, {3, 100, 100}}, {0, 1}},
      {"a pile of three", {{2, 300, 200}, {3, 330, 260}, {4, 360, 320}}, {0, 0, 1}},
      {"forced card under another stays unplayable", {{2, 300, 200, 1}, {3, 300, 260}}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLevel level;
    pomWaterX() = 0;
    const std::vector<CardPtr> cards = build(level, c.cards);
    level.init(0, 0, 0);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(cards[i]->odkryta, c.uncovered[i]);
      // In each case, side after the deal equals odkryta: uncovered cards lie face up and covered
      // ones face down.
      EXPECT_EQ(cards[i]->side, c.uncovered[i]);
    }
  }
}

TEST_F(Level, PlayingTheTopCardUncoversWhatItCovered) {
  TLevel level;
  const std::vector<CardPtr> c = build(level, {{2, 300, 200}, {3, 360, 200}, {4, 330, 280}});
  level.init(0, 0, 0);
  EXPECT_EQ(c[0]->odkryta, 0);
  EXPECT_EQ(c[1]->odkryta, 0);
  EXPECT_EQ(c[2]->odkryta, 1);

  // removeCard alone does not re-judge the cards left on the table; CHECK_Cover has to run after
  // it before odkryta changes.
  level.removeCard(*c[2]);
  level.CHECK_Cover(0);
  EXPECT_EQ(c[0]->odkryta, 0);  // still under the second card
  EXPECT_EQ(c[1]->odkryta, 1);
  EXPECT_EQ(c[1]->state, "SHOW");  // turns over rather than jumping face up

  // A card brought back by undo goes on top and covers again.
  level.cards.push_back(c[2]);
  c[1]->side = 1;
  level.CHECK_Cover(0);
  EXPECT_EQ(c[1]->odkryta, 0);
  EXPECT_EQ(c[1]->side, 0);
}

TEST_F(Level, CoveredForcedCardKeepsItsFace) {
  TLevel level;
  // c[2] covers the forced c[0] and c[3] covers c[1]. After CHECK_Cover both are covered, but only
  // the card that is not forced turns face down.
  const std::vector<CardPtr> c = build(level, {{2, 300, 200, 1}, {3, 600, 200}, {4, 300, 260}, {5, 600, 260}});
  level.init(0, 0, 0);
  c[0]->side = 1;  // a forced card has turned itself over
  c[1]->side = 1;
  level.CHECK_Cover(0);
  EXPECT_EQ(c[0]->side, 1);
  EXPECT_EQ(c[0]->odkryta, 0);
  EXPECT_EQ(c[1]->side, 0);
  EXPECT_EQ(c[1]->odkryta, 0);
}

TEST_F(Level, RocksStayLockedUntilTheHammerIsFound) {
  TLevel level;
  const std::vector<CardPtr> c = build(level, {{kHammer, 200, 200},
                                               {3, 230, 270},
                                               {4, 600, 250, 0, 1},
                                               {5, 800, 250, 0, 1}});
  // init must clear this flag because a hammer is on the table.
  level.utrudnienie1Odblokowane = 1;  // a hammer on the table locks the rocks whatever the file says
  level.init(0, 0, 0);
  EXPECT_EQ(level.utrudnienie1Odblokowane, 0);
  // The hammer is still on the table here because c[1], 30 across and 70 down, lies over it.
  EXPECT_TRUE(level.hasCard(*c[0]));
  for (int i : {2, 3}) {
    EXPECT_EQ(c[i]->side, 0);
    EXPECT_EQ(c[i]->odkryta, 0);
    EXPECT_EQ(c[i]->utrudnienie1, 1);
  }
  level.CHECK_Cover(0);  // no change while the hammer lies covered
  EXPECT_EQ(c[2]->odkryta, 0);

  // With c[1] gone the hammer is uncovered: CHECK_Cover takes it off the table, unlocks the rocks,
  // and the rocked cards turn face up.
  level.removeCard(*c[1]);
  level.CHECK_Cover(0);
  EXPECT_FALSE(level.hasCard(*c[0]));
  EXPECT_EQ(level.utrudnienie1Odblokowane, 1);
  for (int i : {2, 3}) {
    EXPECT_EQ(c[i]->odkryta, 1);
    EXPECT_EQ(c[i]->utrudnienie1, 0);  // the rocks burst off as it turns
  }
}

TEST_F(Level, UncoveredHammerIsFoundAtTheDeal) {
  TLevel level;
  // Nothing covers the hammer, so init itself takes it off the table and unlocks the rocks.
  const std::vector<CardPtr> c = build(level, {{kHammer, 200, 200}, {4, 600, 250, 0, 1}});
  level.init(0, 0, 0);
  EXPECT_FALSE(level.hasCard(*c[0]));
  EXPECT_EQ(level.utrudnienie1Odblokowane, 1);
  EXPECT_EQ(c[1]->odkryta, 1);
}

TEST_F(Level, IceHoldsTheSnowUntilTheLastIcedCardIsPlayed) {
  TLevel level;
  const std::vector<CardPtr> c = build(level, {{2, 100, 300},
                                               {3, 300, 300, 0, 0, 1},
                                               {4, 500, 300},
                                               {5, 700, 300},
                                               {6, 900, 300, 0, 1}});
  // The iced card at x = 300 sets the water line to 300. The cards at 500 and 700, to the right of
  // the line, get snow and stay face down. The rocked card at 900 gets no snow. The card at 100,
  // left of the line, stays dry.
  level.init(0, 0, 0);
  EXPECT_EQ(pomWaterX(), 300);
  EXPECT_EQ(level.waterPom, 1);
  const int snow[] = {0, 0, 1, 1, 0};  // rocks keep their own obstacle
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c[i]->utrudnienie3, snow[i]);
  }
  EXPECT_EQ(c[0]->odkryta, 1);
  EXPECT_EQ(c[1]->odkryta, 1);
  EXPECT_EQ(c[2]->odkryta, 0);
  EXPECT_EQ(c[3]->odkryta, 0);
  EXPECT_EQ(c[2]->side, 0);

  level.removeCard(*c[0]);  // playing a dry card changes nothing for the snow
  level.CHECK_Cover(0);
  EXPECT_EQ(c[2]->odkryta, 0);

  // c[1] is the only iced card, so playing it removes the water line; the snowed cards turn face
  // up and lose their snow.
  level.removeCard(*c[1]);
  level.CHECK_Cover(0);
  EXPECT_EQ(pomWaterX(), kNoWaterLine);
  EXPECT_EQ(level.waterPom, 0);
  EXPECT_EQ(c[2]->odkryta, 1);
  EXPECT_EQ(c[3]->odkryta, 1);
  EXPECT_EQ(c[2]->utrudnienie3, 0);  // snow bursts off as the card turns
}

TEST_F(Level, NoIceMeansNoSnow) {
  TLevel level;
  const std::vector<CardPtr> c = build(level, {{2, 100, 300}, {3, 900, 300}});
  level.init(0, 0, 0);
  EXPECT_EQ(pomWaterX(), kNoWaterLine);
  for (const CardPtr& card : c) {
    EXPECT_EQ(card->utrudnienie3, 0);
    EXPECT_EQ(card->odkryta, 1);
  }
}

TEST_F(Level, ColumnsAreTheBottomsOfThePiles) {
  TLevel level;
  const std::vector<CardPtr> c =
      build(level, {{2, 200, 200}, {3, 600, 200}, {4, 230, 260}, {5, 900, 400}, {6, 630, 260}});
  // c[2] lies on c[0] and c[4] lies on c[1], while c[3] stands alone. The columns are therefore
  // c[0], c[1] and c[3], in table order, and c[4] is not one.
  level.init(0, 0, 0);
  level.init_COLUMNS();
  EXPECT_EQ(level.columns, (CardList{c[0], c[1], c[3]}));
  EXPECT_TRUE(level.CHECK_card_column(*c[3]));
  EXPECT_FALSE(level.CHECK_card_column(*c[4]));
}

TEST_F(Level, ColumnTokensComeFromTheFileFirst) {
  // Three token kinds without pictures: tokens still pay.
  for (int id = 1; id <= 3; ++id) {
    auto kind = std::make_shared<TResourceData>();
    kind->id = id;
    resourceCatalogue().push_back(kind);
  }
  harness::writeFile(path("res.lvl"),
                     "level {\n\tcards {\n\t\ti = 3\n"
                     "\t\tcard1 {\n\t\t\tid = 5\n\t\t\tdim = 200, 300\n\t\t}\n"
                     "\t\tcard2 {\n\t\t\tid = 6\n\t\t\tdim = 500, 300\n\t\t}\n"
                     "\t\tcard3 {\n\t\t\tid = 7\n\t\t\tdim = 800, 300\n\t\t}\n\t}\n"
                     "\tresources {\n\t\ti = 1\n\t\tres1 {\n\t\t\tid = 2\n\t\t\tammount = 25\n\t\t}\n\t}\n}\n");
  // The file gives one token, of kind 2 worth 25. Each of the three separate cards is a column.
  const LevelPtr level = loadLevel(path("res.lvl"), 0, 0, 0);
  ASSERT_EQ(level->columns.size(), 3u);
  EXPECT_EQ(level->allColumns, 3);
  // The file's token goes to the first column; the others get random kinds worth 10.
  ASSERT_EQ(level->resources.size(), 1u);
  int i = 0;
  for (const CardPtr& column : level->columns) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(column->res && column->res->rd);
    if (i++ == 0) {
      EXPECT_EQ(column->res, level->resources.front());
      EXPECT_EQ(column->res->rd->id, 2);
      EXPECT_EQ(column->res->ammount, 25);
    } else {
      EXPECT_GE(column->res->rd->id, 1);
      EXPECT_LE(column->res->rd->id, 3);
      EXPECT_EQ(column->res->ammount, 10);
    }
  }
}

// --- the deal ------------------------------------------------------------------------

TEST_F(Level, TableShuffleMovesFacesNotPlaces) {
  // Each seed deals 16 cards with known forceSide, rocks, ice and side. After SHUFFLE_CARDS only
  // the faces may differ, and the multiset of ids must be unchanged.
  for (int seed : {1, 2, 3, 99}) {
    SCOPED_TRACE(seed);
    seedRnd(seed);
    TLevel level;
    std::vector<CardPtr> c;
    for (int i = 0; i < 16; ++i) {
      c.push_back(addCard(level, {i + 1, 100.0f + 50 * i, 200.0f + (i % 3) * 40, i % 4 == 0, i % 5 == 0,
                                  i % 7 == 0}));
      c.back()->side = i % 2;
    }
    // These two positions are given the hammer and the no-shuffle kind, which must both still be
    // in the same positions after the shuffle.
    c[3]->cd = getCardDataById(kHammer);
    c[9]->cd = getCardDataById(kNoShuffle);
    std::multiset<int> before;
    for (const CardPtr& card : c) before.insert(card->cd->id);
    const std::vector<CardDataPtr> facesBefore = [&] {
      std::vector<CardDataPtr> f;
      for (const CardPtr& card : c) f.push_back(card->cd);
      return f;
    }();

    level.SHUFFLE_CARDS();
    std::multiset<int> after;
    int moved = 0;
    for (int i = 0; i < 16; ++i) {
      const CardPtr& card = c[static_cast<size_t>(i)];
      after.insert(card->cd->id);
      moved += card->cd != facesBefore[static_cast<size_t>(i)];
      EXPECT_EQ(card->x, 100.0f + 50 * i);
      EXPECT_EQ(card->y, 200.0f + (i % 3) * 40);
      EXPECT_EQ(card->forceSide, i % 4 == 0);
      EXPECT_EQ(card->utrudnienie1, i % 5 == 0);
      EXPECT_EQ(card->utrudnienie2, i % 7 == 0);
      EXPECT_EQ(card->side, i % 2);
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(c[3]->cd->id, kHammer);
    EXPECT_EQ(c[9]->cd->id, kNoShuffle);
    // For every seed, more than 4 of the 16 positions must end up with a different face.
    EXPECT_GT(moved, 4);
  }
}

TEST_F(Level, DeckShuffleKeepsTheKindsOrEmptiesTheDeck) {
  TLevel level;
  for (int id : {1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 40}) level.deck.push_back(getCardDataById(id));
  const CardDataList before = level.deck;
  std::multiset<CardDataPtr> kinds(before.begin(), before.end());
  // The list has 11 entries, including two copies of id 2. With argument 1 only the order may
  // change; with 0 the deck is emptied.
  level.SHUFFLE_DECK(1);
  EXPECT_EQ(std::multiset<CardDataPtr>(level.deck.begin(), level.deck.end()), kinds);
  EXPECT_NE(level.deck, before);
  level.SHUFFLE_DECK(0);
  EXPECT_TRUE(level.deck.empty());
}

TEST_F(Level, SwordsFollowStageAndLevel) {
  struct Case {
    int stage, level;
    int minSwords, maxSwords;  // over every seed
  };
  // Over seeds 1..40, stage 1 level 1 never gets a sword, stage 1 level 2 always gets exactly one,
  // and stage 3 level 4 gets either none or one.
  const Case cases[] = {{1, 1, 0, 0}, {1, 2, 1, 1}, {3, 4, 0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << k.stage << " level " << k.level);
    currentProfile().stageID = k.stage;
    currentProfile().levelID = k.level;
    // Owned swords are not dealt: the player has the five.
    auto owned = std::make_shared<TSword>();
    owned->sd = std::make_shared<TSwordData>();
    // Kind 205 is the rank-5 sword. Because the player already owns it, the rank-5 card (id 4) is
    // never swapped, which leaves only the free rank-6 card, id 5, to become sword 206.
    owned->sd->cd = getCardDataById(205);
    currentProfile().swords = {owned};
    std::set<int> seen;
    for (int seed = 1; seed <= 40; ++seed) {
      seedRnd(seed);
      TLevel level;
      // Ranks 5 and 6 free; rank 7 only under ice, 8 only under rocks.
      build(level, {{4, 100, 200}, {5, 300, 200}, {6, 500, 200, 0, 0, 1}, {7, 700, 200, 0, 1}});
      level.SHUFFLE_SWORDS();
      int swords = 0;
      for (const CardPtr& card : level.cards) {
        if (!card->cd->isSword()) continue;
        ++swords;
        EXPECT_EQ(card->cd->id, 206);  // only the free rank-6 card qualifies
      }
      EXPECT_EQ(swords, level.swordsN);
      seen.insert(swords);
    }
    EXPECT_EQ(*seen.begin(), k.minSwords);
    EXPECT_EQ(*seen.rbegin(), k.maxSwords);
  }
}

TEST_F(Level, RevealItemsForceAShareOfTheTable) {
  struct Case {
    std::set<std::string> items;
    int forced;
  };
  // The counts fit a whole share of all 29 cards, rounded down: 10% of 29 is 2.9, giving 2; 20% is
  // 5.8, giving 5; both items together make 30%, or 8.7, giving 8.
  const Case cases[] = {{{}, 0}, {{"ODKRYCIE-10"}, 2}, {{"ODKRYCIE-20"}, 5}, {{"ODKRYCIE-10", "ODKRYCIE-20"}, 8}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.forced);
    currentProfile().items.clear();
    for (const std::string& id : k.items) currentProfile().items.push_back(shopItem(1, id));
    TLevel level;
    // 29 cards: 3 with obstacles and the hammer may never be forced.
    for (int i = 0; i < 25; ++i) addCard(level, {i + 1, 60.0f + 35 * i, 160.0f + 15 * (i % 20)});
    addCard(level, {30, 200, 500, 0, 1});
    addCard(level, {31, 400, 500, 0, 0, 1});
    addCard(level, {kHammer, 900, 550});
    // This card lies right of the iced card at x = 400, so it is snowed. With the rocked card, the
    // iced card and the hammer, that makes four cards that may never be forced.
    addCard(level, {32, 950, 550});  // right of the ice: snowed
    level.init(1, 0, 0);
    int forced = 0;
    for (const CardPtr& card : level.cards) {
      if (!card->forceSide) continue;
      ++forced;
      EXPECT_FALSE(card->utrudnienie1 || card->utrudnienie2 || card->utrudnienie3);
      EXPECT_NE(card->cd->id, kHammer);
    }
    EXPECT_EQ(forced, k.forced);
  }
}

TEST_F(Level, ExtraDeckCardsItemAddsFive) {
  currentProfile().items = {shopItem(1, "DECK-CARDS")};
  TLevel level;
  for (int id : {1, 2, 3}) level.deck.push_back(getCardDataById(id));
  level.init(1, 0, 0);
  // The deck grows from 3 to 8 cards.
  EXPECT_EQ(level.deck.size(), 8u);
}

TEST_F(Level, ExtraDeckCardsComeFromOneDeckThenASecondNeverAThird) {
  struct Case {
    const char* name;
    int table, deckOnce, deckTwice;  // ids 1..table on the table; the deck holds the next
                                     // deckOnce ids once, then deckTwice ids 1.. once more
    std::size_t added;
  };
  // Worked through: 12 + 8 = 20 cards, so five new ids come. 30 + 20 = 50, so ids 51 and 52 come,
  // then three second copies, for 55 in total. In the last case ids 1..50 are already held twice,
  // so only the two ids held once can be added.
  const Case cases[] = {
      // Room left in one deck: five cards the level does not hold yet.
      {"small", 12, 8, 0, 5},
      // Two cards short of one deck: both come first, then three second copies.
      {"one deck nearly full", 30, 20, 0, 5},
      // Two decks nearly full: only the two cards held once can still come.
      {"two decks nearly full", 30, 22, 50, 2},
  };
  currentProfile().items = {shopItem(1, "DECK-CARDS")};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    for (int seed = 1; seed <= 60; ++seed) {
      seedRnd(seed);
      TLevel level;
      for (int id = 1; id <= k.table; ++id) addCard(level, {id, 60.0f + 30 * (id % 30), 160.0f + 10 * (id / 3)});
      for (int id = k.table + 1; id <= k.table + k.deckOnce; ++id) level.deck.push_back(getCardDataById(id));
      for (int id = 1; id <= k.deckTwice; ++id) level.deck.push_back(getCardDataById(id));
      const std::size_t before = level.deck.size();
      level.init(1, 0, 0);
      ASSERT_EQ(level.deck.size(), before + k.added);
      std::map<int, int> copies;
      for (const CardPtr& card : level.cards) ++copies[card->cd->id];
      for (const CardDataPtr& kind : level.deck) ++copies[kind->id];
      const int total = k.table + k.deckOnce + k.deckTwice + static_cast<int>(k.added);
      // Once the total passes one deck of 52, each id may appear twice; otherwise only once.
      const int allowed = total > 52 ? 2 : 1;
      for (const auto& entry : copies) EXPECT_LE(entry.second, allowed) << "id " << entry.first << " seed " << seed;
      // A second copy only once every card of the first deck is in.
      if (total >= 52) {
        for (int id = 1; id <= 52; ++id) EXPECT_GE(copies[id], 1) << "id " << id << " seed " << seed;
      }
    }
  }
}

TEST_F(Level, MagicCardsArePlacedOnlyInTheQuest) {
  struct Case {
    const char* mode;
    int owned;
    int expected;  // wanted 2 plus one awaiting
  };
  const Case cases[] = {{"QUEST", 0, 3}, {"FREE-PLAY", 0, 0}, {"QUEST", 52, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    currentProfile().clear();
    currentProfile().tryb = k.mode;
    currentProfile().stageID = 1;
    currentProfile().levelID = 4;  // overall level 4
    // magicTable asks for two magic cards at overall level 4. Together with the one awaiting, that
    // gives 3 in the quest; free play places none, and owning all 52 twins places none.
    magicTable() = {{4, 2}};
    // The player owns k.owned magic cards (of the first ranks) and one waits from before.
    for (int id = 301; id < 301 + k.owned; ++id) currentProfile().magicCards.push_back(getCardDataById(id));
    currentProfile().awaitingMagicCards = {getCardDataById(340)};
    TLevel level;
    for (int i = 0; i < 10; ++i) addCard(level, {i + 1, 80.0f + 90 * i, 300});
    level.CHECK_magicCards();
    EXPECT_EQ(level.COUNT_magicCards(), k.expected);
  }
}

TEST_F(Level, RandomPicksFromEmptyListsPickNothing) {
  TLevel level;
  EXPECT_TRUE(TLevel::getRandomCardsFromList(3, {}).empty());
  EXPECT_TRUE(level.getRandomCards(5).empty());
  // The level has no cards yet, so this call adds no magic card.
  level.addMagicCard(getCardDataById(301));  // no card to take it
  // A hammer and a rocked card: neither one takes a magic card or a forced side, which the checks
  // below confirm.
  addCard(level, {kHammer, 100, 100});
  addCard(level, {3, 300, 300, 0, 1});
  level.addMagicCard(getCardDataById(301));
  EXPECT_EQ(level.COUNT_magicCards(), 0);
  level.forceSide(1);
  for (const CardPtr& card : level.cards) EXPECT_EQ(card->forceSide, 0);
  level.SHUFFLE_DECK(1);
  EXPECT_TRUE(level.deck.empty());
  EXPECT_EQ(level.getCardByIndex(2), nullptr);
  EXPECT_EQ(level.getCardByIndex(-1), nullptr);
  // Indexes run from 0, and index 1, the last card, is the one added most recently.
  EXPECT_EQ(level.getCardByIndex(1), level.cards.back());
  // Asking for 5 cards from a list of 2 returns both, each once.
  const CardList two = TLevel::getRandomCardsFromList(5, level.cards);
  EXPECT_EQ(two.size(), 2u);
  EXPECT_NE(two.front(), two.back());
}

TEST_F(Level, MagicListTakesOneFreeCardPerRank) {
  TLevel level;
  // ids 1 and 14 share rank 2; 27 is under rocks; 104 is no playing card.
  const std::vector<CardPtr> c =
      build(level, {{1, 100, 200}, {14, 300, 200}, {27, 500, 200, 0, 1}, {kNoShuffle, 700, 200}, {3, 900, 200}});
  // ids 1 and 14 share rank 2, so only the first one is taken. The rocked card and kind 104 are
  // both skipped.
  EXPECT_EQ(level.getAllAvailableForMagicCardsList(), (CardList{c[0], c[4]}));
  EXPECT_EQ(level.getAllCardsList(), (CardList{c[0], c[1], c[4]}));
}

// The table picture is decoded when a level is dealt; drawing the table every frame only
// draws it.
TEST_F(Level, BackgroundIsLoadedAtTheDealNotEveryFrame) {
  // The graphics context is opened because the deal decodes the background picture.
  ASSERT_TRUE(harness::openTestGraphics(1024, 768));
  const std::string savedRoot = globals().contentRoot;
  // The background file names "table.png" relative to the content root, so the root points at this
  // test's folder.
  globals().contentRoot = folder_ + "/";
  ASSERT_TRUE(savePixmapPNG(TPixmap(8, 8), path("table.png")));
  harness::writeFile(path("bg.dat"), "background {\n\tbackGFX = \"table.png\"\n}\n");
  auto background = std::make_shared<TBackground>();
  background->id = 1;
  background->url = path("bg.dat");
  backgroundCatalogue() = {background};

  TLevel level;
  addCard(level, {3, 300, 300});
  level.init(0, 0, 0);
  ASSERT_EQ(level.background, background);
  const ImagePtr dealt = background->img;
  // From here on the image pointer is compared, not its pixels: the same pointer after drawing
  // shows that nothing was decoded again.
  ASSERT_NE(dealt, nullptr);
  for (int frame = 0; frame < 3; ++frame) level.drawBackGround();
  EXPECT_EQ(background->img, dealt) << "drawing decoded the picture again";
  level.init(0, 0, 0);
  EXPECT_NE(background->img, dealt) << "a new deal loads the background afresh";

  // Both the background catalogue and the content root are process-wide, so both are put back.
  backgroundCatalogue().clear();
  globals().contentRoot = savedRoot;
}

// --- geometry ------------------------------------------------------------------------

TEST_F(Level, DeckAndSpotGeometry) {
  TLevel level;
  level.deckX = 460;
  level.deckY = 685;
  mainGame().deckHolderW = 400;
  mainGame().deckHolderH = 160;
  level.COUNT_deckHolder();
  // Worked through: deckHolderX = 460 − 400/2 = 260 and deckHolderY = 685 − 160/2 = 605. The spot
  // lies at 578, which is 118 right of the deck, and the spot's own dim keeps the deck's y of 685.
  EXPECT_EQ(level.deckHolderX, 260);
  EXPECT_EQ(level.deckHolderY, 605);
  EXPECT_EQ(level.deckSpotX, 578);
  EXPECT_EQ(level.deckSpotY, 695);
  EXPECT_EQ(level.COUNT_spotDim().x, 578);
  EXPECT_EQ(level.COUNT_spotDim().y, 685);

  struct Case {
    int kinds;
    float x;
  };
  // 345 + 13 + 12.2 + 11.4 ... + 0.2: after 17 kinds the step is spent.
  const Case cases[] = {{0, 345}, {1, 358}, {3, 381}, {17, 457}, {40, 457}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kinds);
    level.deck.assign(static_cast<size_t>(k.kinds), getCardDataById(1));
    EXPECT_EQ(level.COUNT_firstDeckCardDim().x, k.x);
    EXPECT_EQ(level.COUNT_firstDeckCardDim().y, 685);
  }
  level.allColumns = 4;
  level.allCardsCount = 21;
  EXPECT_EQ(level.COUNT_level_value(), 103);
}

TEST_F(Level, EmptyLevelForTheEditor) {
  const LevelPtr level = newEmptyLevel();
  EXPECT_EQ(level->backGroundId, 1);
  EXPECT_TRUE(level->deck.empty());
  EXPECT_TRUE(level->cards.empty());
  EXPECT_EQ(level->deckX, 512);
  // An editor level puts the deck at 512, 705, not at the 460, 685 that loading uses.
  EXPECT_EQ(level->deckY, 705);
}

// --- the shipped levels ---------------------------------------------------------------

// Plays every uncovered card until none is left; the table must clear.
void clearByPlaying(TLevel& level) {
  // Each round plays the last uncovered card in list order, which is the topmost one. The
  // assertion fails the test as soon as cards remain but none is uncovered, and 500 plays is the
  // upper limit.
  for (int plays = 0; plays < 500 && !level.cards.empty(); ++plays) {
    CardPtr free;
    for (const CardPtr& card : level.cards)
      if (card->odkryta) free = card;
    ASSERT_NE(free, nullptr) << level.cards.size() << " cards stuck";
    level.removeCard(*free);
    level.CHECK_Cover(0);
  }
  EXPECT_TRUE(level.cards.empty());
}

// The quest plays every one of the eight level pieces somewhere, and names no other.
TEST_F(Level, TheQuestPlaysEveryLevelPiece) {
  const std::string game = harness::gameFolder() + "/";
  const TRCMFile stages = openRecordFile(game + "data/stages.dat");
  const int stageCount = static_cast<int>(stages.getFloat("stages::i"));
  // The shipped quest must list exactly 12 stages, and every stage must have at least one level.
  ASSERT_EQ(stageCount, 12);
  std::set<int> pieces;
  for (int s = 1; s <= stageCount; ++s) {
    const std::string key = "stages::stage" + std::to_string(s) + "::levels::";
    const int levels = static_cast<int>(stages.getFloat(key + "i"));
    ASSERT_GT(levels, 0) << "stage " << s;
    for (int k = 1; k <= levels; ++k) {
      const std::string file = stages.getString(key + "level" + std::to_string(k));
      SCOPED_TRACE(file);
      const LevelPtr level = loadLevel(game + file, 0, 0, 0);
      ASSERT_TRUE(level);
      EXPECT_GE(level->soundID, 1);
      // The levels' sound ids must stay within 1..8 and, taken together, must use all eight.
      EXPECT_LE(level->soundID, 8) << "a level piece, not the story's";
      pieces.insert(level->soundID);
    }
  }
  EXPECT_EQ(pieces, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Level, SampleLevelsLoadAndCanBeCleared) {
  const std::filesystem::path dir = std::filesystem::path(harness::gameFolder()) / "data" / "levels";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".lvl") files.push_back(entry.path());
  ASSERT_GE(files.size(), 3u);
  bool hammer = false, rocks = false, ice = false, forced = false;
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    TRCMFile raw = openRecordFile(file.string());
    // The card count is read straight from the raw file, so every card listed there must survive
    // loading.
    const int inFile = static_cast<int>(raw.getFloat("level::cards::i"));
    // The water line is a global left over from the previous file, so it is reset before each
    // load.
    pomWaterX() = 0;
    const LevelPtr level = loadLevel(file.string(), 1, 1, 1);
    ASSERT_EQ(static_cast<int>(level->cards.size()), inFile);
    EXPECT_GT(inFile, 10);
    EXPECT_GT(level->deck.size(), 10u);
    EXPECT_EQ(level->allCardsCount, inFile);
    for (const CardPtr& card : level->cards) {
      EXPECT_TRUE(card->x >= 60 && card->x <= 970 && card->y >= 150 && card->y <= 560)
          << card->x << ", " << card->y;
      hammer = hammer || card->cd->id == kHammer;
      rocks = rocks || card->utrudnienie1;
      ice = ice || card->utrudnienie2;
      forced = forced || card->forceSide;
    }
    for (const CardPtr& card : level->cards) {
      if (card->cd->id == kHammer) {
        // Any hammer still on the table after loading must leave the rocks locked.
        EXPECT_EQ(level->utrudnienie1Odblokowane, 0);
      }
    }
    clearByPlaying(*level);
  }
  // The set of sample files as a whole, not each file on its own, must include a hammer, rocks,
  // ice and a forced card.
  EXPECT_TRUE(hammer && rocks && ice && forced);
}

}  // namespace
