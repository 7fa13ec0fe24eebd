// Card kinds and table cards: the catalogue and its id families, the flip, the hover
// test against the card's outline, and the per-frame obstacle animations.

#include "game/card.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "engine/draw.h"
#include "game/level.h"
#include "game/main_game.h"
#include "game/table_state.h"
#include "support/harness.h"
#include "support/heard_effects.h"

namespace {

// The outline and the hover cases are built from these three numbers: with the card's middle at
// the origin, each rounded corner's circle is centred 48 - 20 = 28 px across and 70 - 20 = 50 px
// up or down, hence the (-28, -50) used below.
constexpr int kW = 96, kH = 140, kCorner = 20;

// The card outline: opaque inside a 96 x 140 rectangle with corners rounded by 20 px.
ImagePtr roundedMask() {
  TPixmap pm(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Clamping the pixel centre into the inner rectangle (20..76 across, 20..120 down) gives the
      // nearest point of that rectangle; a pixel is inside when it lies within 20 px of it. Pixel
      // (0, 0) has its centre at (0.5, 0.5), clamps to (20, 20) and lies 27.6 px away, so it is
      // transparent; pixel (48, 70) clamps to itself and is opaque.
      const float cx = std::clamp(x + 0.5f, float(kCorner), float(kW - kCorner));
      const float cy = std::clamp(y + 0.5f, float(kCorner), float(kH - kCorner));
      const bool in = std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= kCorner;
      // The colour is plain white; only the alpha channel carries the shape.
      pm.at(x, y)[0] = pm.at(x, y)[1] = pm.at(x, y)[2] = 255;
      pm.at(x, y)[3] = in ? 255 : 0;
    }
  ImagePtr img = createImage(pm, 0);
  // The handle goes to the middle so the image is placed by its centre, the way a card's x and y
  // are read.
  midHandleImage(img);
  return img;
}

ImagePtr solid(int w, int h, int r, int g, int b) {
  TPixmap pm(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = pm.at(x, y);
      // With the handle in the middle, a 40 px square drawn at x 200 covers 180 to 219, which the
      // drawing tests below rely on.
      p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    }
  ImagePtr img = createImage(pm, 0);
  midHandleImage(img);
  return img;
}

// A kind made here is in no catalogue until added; its sequence number comes from the name, so the
// default "2" gives 2.
CardDataPtr kind(int id, const std::string& name = "2", int colour = 1) {
  auto k = std::make_shared<TCardData>();
  k->id = id;
  k->nazwa = name;
  k->kolor = colour;
  k->seqN = seqNFromName(name);
  return k;
}

// Every test starts from empty catalogues, a fresh table and a frame step of 1.
class CardTest : public ::testing::Test {
 protected:
  // The catalogues, card pictures and table are shared state, so each test clears them, and a
  // frame step of 1 makes the per-frame counts below exact.
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    clearCardCatalogue();
    cardImages() = TCardImages{};
    resetTableState();
    setFrameStep(1);
  }
  void TearDown() override {
    clearCardCatalogue();
    cardImages() = TCardImages{};
    resetTableState();
    // The pointer picture set by the hover fixture would otherwise outlive it.
    globals().pointerImage = nullptr;
  }
};

TEST_F(CardTest, FlipScaleFollowsTheTable) {
  struct Case {
    float angle, scale;
    int side;
  } const cases[] = {
      {0, 1, 1},      {45, 0.5f, 1},   {90, 0, 1},    {135, 0.5f, 0}, {180, 1, 0},
      {225, 0.5f, 0}, {270, 0, 0},     {315, 0.5f, 1}, {360, 1, 1},   {-90, 0, 0},
      {450, 0, 1},    {-315, 0.5f, 1}, {720 + 135, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    TCard card;
    // The side starts opposite the expected one, so the check proves the call sets it rather than
    // leaving it.
    card.side = 1 - c.side;
    // The scale falls linearly to 0 at 90 and back to 1 at 180 (45 gives 0.5), and angles outside
    // 0..360 wrap: 450 acts as 90 and -315 as 45. The side is the face (1) up to 90 and after 270,
    // the back between.
    EXPECT_NEAR(card.countXSCaleBYRot(c.angle, 0), c.scale, 1e-5f);
    EXPECT_EQ(card.side, c.side);
  }
}

TEST_F(CardTest, FlipScaleOfBrokenAnglesStaysInRange) {
  for (const float a : {NAN, INFINITY, 1e30f, -1e30f}) {
    SCOPED_TRACE(a);
    TCard card;
    // Whatever the angle, even NaN or infinity, the scale must stay within 0..1.
    const float s = card.countXSCaleBYRot(a, 0);
    EXPECT_GE(s, 0);
    EXPECT_LE(s, 1);
  }
}

TEST_F(CardTest, SequenceNumbersFromNames) {
  struct Case {
    const char* name;
    int seq;
  } const cases[] = {{"A", 14}, {"K", 13}, {"Q", 12}, {"J", 11}, {"a", 14}, {"10", 10},
                     {"2", 2},  {"9", 9},  {"X", 0},  {"", 0},   {"7x", 0}, {"-3", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Face letters match in either case ("a" gives 14); anything else that is not a whole number
    // from 2 to 10 gives 0, as "X", "", "7x" and "-3" show.
    EXPECT_EQ(seqNFromName(c.name), c.seq);
  }
}

TEST_F(CardTest, FamiliesRouteToTheirCatalogues) {
  struct Case {
    int id;
    bool standard, special, magic, sword, hammer;
  } const cases[] = {
      {1, true, false, false, false, false},    {99, true, false, false, false, false},
      {100, true, false, false, false, false},  {101, false, true, false, false, false},
      {105, false, true, false, false, true},   {201, false, true, false, false, false},
      {202, false, true, false, true, false},   {214, false, true, false, true, false},
      {215, false, true, false, false, false},  {300, false, true, false, false, false},
      {301, false, true, true, false, false},   {352, false, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Cleared per case so each catalogue's size counts only this one kind.
    clearCardCatalogue();
    const CardDataPtr k = kind(c.id);
    addToCardCatalogue(k);
    EXPECT_EQ(standardCardCatalogue().size(), c.standard ? 1u : 0u);
    EXPECT_EQ(specialCardCatalogue().size(), c.special ? 1u : 0u);
    EXPECT_EQ(magicCardCatalogue().size(), c.magic ? 1u : 0u);
    EXPECT_EQ(k->isMagic(), c.magic);
    EXPECT_EQ(k->isSword(), c.sword);
    EXPECT_EQ(k->isSpecCard(), c.hammer);
    // Lookup by id finds a kind whichever family it was filed under.
    EXPECT_EQ(getCardDataById(c.id), k);
    // Random picks and new decks use only ids below 100.
    EXPECT_EQ(getStandardCards().size(), c.id < 100 ? 1u : 0u);
  }
}

TEST_F(CardTest, LookUpsByIdNameAndColour) {
  const CardDataPtr a1 = kind(13, "A", 1), a2 = kind(26, "A", 2), k1 = kind(12, "K", 1);
  for (const CardDataPtr& k : {a1, a2, k1, kind(313, "A", 1)}) addToCardCatalogue(k);
  // Name lookup ignores letter case but must match the colour, so ("K", 2) finds nothing.
  EXPECT_EQ(getCardDataByName("a", 2), a2);
  // The result is the id 13 kind, not the id 313 kind with the same name and colour.
  EXPECT_EQ(getCardDataByName("A", 1), a1);
  EXPECT_EQ(getCardDataByName("K", 2), nullptr);
  EXPECT_EQ(getCardDataById(313)->nazwa, "A");
  EXPECT_EQ(getCardDataById(7), nullptr);
  const CardDataList picks = getRandomStandardCards(40);
  ASSERT_EQ(picks.size(), 40u);
  // All 40 picks come from the three kinds below 100, never from 313.
  for (const CardDataPtr& k : picks) EXPECT_TRUE(k == a1 || k == a2 || k == k1);
  clearCardCatalogue();
  // With the catalogue empty, a random pick is null rather than a failure.
  EXPECT_EQ(getRandomStandardCard(), nullptr);
}

TEST_F(CardTest, SwordChangesFollowTheKindsThatExist) {
  const CardDataPtr seven = kind(6, "7"), sword = kind(207, "7"), eight = kind(7, "8");
  for (const CardDataPtr& k : {seven, sword, eight}) addToCardCatalogue(k);
  TCard card;
  card.cd = seven;
  // The seven becomes the sword kind with id 207 because that kind is in the catalogue.
  card.changeToSword();
  EXPECT_EQ(card.cd, sword);
  card.cd = eight;  // no sword 208 in this catalogue
  card.changeToSword();
  EXPECT_EQ(card.cd, eight);
}

// The flip: 20 frames at a frame step of 1, face side past the middle, eased by the sine.
TEST_F(CardTest, ShowTurnsTheCardInTwentyFrames) {
  TCard card;
  card.cd = kind(5);
  card.x = 300, card.y = 300;
  card.showUp();
  EXPECT_EQ(card.state, "SHOW");
  EXPECT_EQ(card.odkryta, 1);
  int frames = 0;
  // The limit of 100 makes a card stuck in "SHOW" fail the count instead of hanging the test.
  while (card.state == "SHOW" && frames < 100) {
    card.update();
    ++frames;
    if (frames == 10) {
      // Half way through the 20 frames, the card already shows its face (side 1) at about 0.414 of
      // its width.
      EXPECT_NEAR(card.p, 0.5f, 1e-5f);
      EXPECT_NEAR(card.sx, 0.4142f, 1e-3f);
      EXPECT_EQ(card.side, 1);
    }
    if (frames == 5) {
      EXPECT_EQ(card.side, 0);  // the back, narrowing
    }
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(card.side, 1);
  EXPECT_EQ(card.sx, 1);
}

TEST_F(CardTest, SwordIsPickedOnlyByAnOrdinaryShow) {
  struct Case {
    bool forced;
    int picks;
  } const cases[] = {{false, 1}, {true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forced);
    // The table picks a sword card up by taking it off its level.
    auto level = std::make_shared<TLevel>();
    auto card = std::make_shared<TCard>();
    card->cd = kind(205, "5");
    card->myLevel = level.get();
    level->cards.push_back(card);
    // Picking up goes through the table's current level, so that level is set to the one holding
    // the card.
    mainGame().level = level;
    if (c.forced)
      card->forceSide = 1;
    else
      card->showUp();
    // Thirty updates are more than the 20-frame flip needs, so the card has settled with an empty
    // state.
    for (int i = 0; i < 30; ++i) card->update();
    EXPECT_EQ(card->side, 1);
    EXPECT_EQ(card->state, "");
    EXPECT_EQ(level->hasCard(*card) ? 0 : 1, c.picks);
    // A forced card turns over by itself but stays unplayable until uncovered.
    EXPECT_EQ(card->odkryta, c.forced ? 0 : 1);
    // The table is shared, so it is reset before the next case reuses it.
    resetTableState();
  }
}

TEST_F(CardTest, RocksFadeInCellByCell) {
  // The cells must come in the same order at steps of 2 and 0.5 as at 1: a longer step must not
  // start two cells in one frame.
  for (const float step : {1.0f, 2.0f, 0.5f}) {
    SCOPED_TRACE(step);
    setFrameStep(step);
    TCard card;
    card.utrudnienie1 = 1;
    for (int i = 0; i < 8; ++i) {
      // Run until cell i has passed 0.7: cell i + 1 is still untouched in that frame.
      int guard = 0;
      // The check reads cell i + 1 when i is 7, so the array holds at least nine cells; the guard
      // stops a cell that never passes 0.7.
      while (card.specFrameAlpha[i] <= 0.7f && guard++ < 100) {
        EXPECT_EQ(card.specFrameAlpha[i + 1], 0) << "cell " << i + 1;
        card.update();
      }
      EXPECT_EQ(card.specFrameAlpha[i + 1], 0) << "cell " << i + 1;
      card.update();
      EXPECT_GT(card.specFrameAlpha[i + 1], 0) << "cell " << i + 1;
    }
    // A hundred more frames bring every cell to full.
    for (int i = 0; i < 100; ++i) card.update();
    for (const float a : card.specFrameAlpha) EXPECT_EQ(a, 1);
  }
}

TEST_F(CardTest, RocklessCardNeverFadesRocksIn) {
  TCard card;
  for (int i = 0; i < 20; ++i) card.update();
  // Without the rocks flag, no cell leaves 0.
  for (const float a : card.specFrameAlpha) EXPECT_EQ(a, 0);
}

TEST_F(CardTest, IceFormsOnceAndStays) {
  struct Case {
    int iced, frames;
    float cell;
  } const cases[] = {{1, 1, 0.3f}, {1, 10, 3.0f}, {1, 26, 7.8f}, {1, 27, 8}, {1, 200, 8}, {0, 50, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.iced << " " << c.frames);
    TCard card;
    card.utrudnienie2 = c.iced;
    // Ice grows 0.3 of a cell per frame: 1 frame gives 0.3, 10 give 3.0, 26 give 7.8, and 27 would
    // give 8.1 but stop at 8, where 200 frames still leave it.
    for (int i = 0; i < c.frames; ++i) card.update();
    EXPECT_NEAR(card.waterFrame, c.cell, 1e-4f);
  }
}

// Rocks and snow burst off a card turning face up: their sound and 11 + 11 fragments, 11
// starting right of the card and falling right, 11 below its middle falling either way.
TEST_F(CardTest, ObstaclesBurstWhenTheCardShows) {
  struct Case {
    bool rocks;
    const char* sound;
    int firstImage, lastImage;
  } const cases[] = {{true, "stone", 24, 25}, {false, "snow", 26, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    // Cleared first so the particle list holds only this card's burst.
    clearEffects();
    harness::HeardEffects heard;
    TCard card;
    card.cd = kind(3);
    card.x = 500, card.y = 300;
    (c.rocks ? card.utrudnienie1 : card.utrudnienie3) = 1;
    card.showUp();
    // Showing the card clears both obstacle flags, whichever one was set.
    EXPECT_EQ(card.utrudnienie1, 0);
    EXPECT_EQ(card.utrudnienie3, 0);
    EXPECT_EQ(heard.names(), std::vector<std::string>{c.sound});
    int right = 0, below = 0;
    for (const TParticle& p : liveParticles()) {
      SCOPED_TRACE(testing::Message() << p.x1 << "," << p.y1);
      EXPECT_GE(p.n, c.firstImage);
      EXPECT_LE(p.n, c.lastImage);
      EXPECT_GT(p.y2, p.y1) << "fragments fall";
      // The right-hand strip is 25 to 45 px right of the card's centre (500) and within its 70 px
      // half height; fragments from below the middle may also fall right there, which is why right
      // is only at least 11.
      if (p.x1 >= 525 && p.x1 <= 545 && p.y1 >= 230 && p.y1 <= 370 && p.x2 > p.x1) {
        ++right;
      } else {
        EXPECT_TRUE(p.x1 >= 455 && p.x1 <= 545 && p.y1 >= 325 && p.y1 <= 370);
        ++below;
      }
    }
    // The two sets of 11 give 22 fragments in all.
    EXPECT_EQ(right + below, 22);
    EXPECT_GE(right, 11);
  }
  clearEffects();
}

TEST_F(CardTest, RefusedFlashFadesAndHoldsTheGlowOff) {
  TCard card;
  card.negA = 1;
  card.overA = 0.5f;
  card.dOverA = 1;
  for (int i = 1; i <= 20; ++i) {
    card.update();
    EXPECT_EQ(card.overA, 0);
    EXPECT_EQ(card.dOverA, 0);
    // The flash loses 0.05 a frame and stops at 0, while the hover glow and its direction are held
    // at 0 throughout.
    EXPECT_NEAR(card.negA, std::max(0.0f, 1 - 0.05f * i), 1e-5f);
  }
  EXPECT_EQ(card.negA, 0);
  card.dOverA = 1;
  card.update();
  EXPECT_NEAR(card.overA, 0.05f, 1e-6f);  // the glow comes back once the flash is over
}

TEST_F(CardTest, MagicOutlineCrossFadesOnlyWhileNotCollected) {
  TCard card;
  // Id 305 is a magic kind, whose outline cross-fades.
  card.cd = kind(305);
  // The target starts where the value is, so the first frame only turns it round.
  const auto framesUntil = [&](float value) {
    int frames = 0;
    do {
      card.update();
      ++frames;
    } while (card.moa != value && frames < 500);
    return frames;
  };
  // Fifty steps of 0.02 in 32-bit floats fall just short of 1, so each leg takes 51.
  EXPECT_EQ(framesUntil(1), 1 + 51);
  EXPECT_EQ(card.dMoa, 0);
  EXPECT_EQ(framesUntil(0), 51);
  EXPECT_EQ(card.dMoa, 1);
  // One more frame moves the value off 0, so the held value below is above 0.
  card.update();
  card.cd->notFound = 0;  // collected: the outline stops
  const float held = card.moa;
  for (int i = 0; i < 10; ++i) card.update();
  EXPECT_GT(held, 0);
  EXPECT_EQ(card.moa, held);
}

TEST_F(CardTest, HintPulseRisesAndFalls) {
  // The pulse is shared by every card and changes by 0.05 per call: 20 calls take it from 0 to 1,
  // 10 more back to 0.5.
  TCard::_updatehint();  // starts at its target: turns round
  EXPECT_EQ(cardHintPulse().value, 0);
  EXPECT_EQ(cardHintPulse().target, 1);
  for (int i = 0; i < 20; ++i) TCard::_updatehint();
  EXPECT_EQ(cardHintPulse().value, 1);
  EXPECT_EQ(cardHintPulse().target, 0);
  for (int i = 0; i < 10; ++i) TCard::_updatehint();
  EXPECT_NEAR(cardHintPulse().value, 0.5f, 1e-5f);
}

TEST_F(CardTest, HammerHalvesTheDrawingScale) {
  struct Case {
    int id;
    float sx, sy;
  } const cases[] = {{105, 1, 1.5f}, {5, 2, 3}, {205, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    setScale(2, 3);
    // Only the hammer (105) halves the current scale, (2, 3) becoming (1, 1.5); the sword 205 and
    // ordinary 5 leave it as set.
    kind(c.id)->checkSpecScale();
    float sx = 0, sy = 0;
    getScale(sx, sy);
    EXPECT_EQ(sx, c.sx);
    EXPECT_EQ(sy, c.sy);
  }
  // The scale is shared drawing state, so it goes back to 1 for later tests.
  setScale(1, 1);
}

// Read back from the screen: a hammer's 40 px face covers 20 px, any other kind 40.
TEST_F(CardTest, HammerIsDrawnAtHalfSize) {
  struct Case {
    int id;
    bool drawnAt15;
  } const cases[] = {{105, false}, {5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Reopening the graphics gives each case a blank frame.
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    TCard card;
    card.cd = kind(c.id);
    card.cd->img = solid(40, 40, 255, 0, 0);
    card.x = 200, card.y = 200;
    card.side = 1;
    card.draw();
    const TPixmap shot = harness::frame();
    EXPECT_EQ(shot.at(205, 200)[0], 255);
    // At full size the 40 px square reaches 215; halved to 20 px it spans 190 to 209, so 215 stays
    // black.
    EXPECT_EQ(shot.at(215, 200)[0], c.drawnAt15 ? 255 : 0);
  }
}

TEST_F(CardTest, CardAtOriginIsNotDrawn) {
  TCard card;
  card.cd = kind(5);
  card.cd->img = solid(40, 40, 0, 255, 0);
  card.side = 1;
  card.draw();
  // A card at x 0 is skipped entirely; moved to x 1, its 40 px square around (1, 0) covers (5, 5).
  EXPECT_EQ(harness::frame().at(5, 5)[1], 0);
  card.x = 1;
  card.draw();
  EXPECT_EQ(harness::frame().at(5, 5)[1], 255);
}

// The pointer at a point given in the card's own pixels (from its centre), placed on the
// screen through the card's rotation and scale.
class CardHover : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    cardImages().mask = roundedMask();
    // A single pixel with its handle at its corner makes the pointer a point at the mouse
    // position.
    globals().pointerImage = solid(1, 1, 255, 255, 255);
    globals().pointerImage->handle_x = globals().pointerImage->handle_y = 0;
  }
  void pointAt(const TCard& card, float u, float v) {
    // The card-space offset (u, v) is scaled, rotated by the card's angle in degrees and floored
    // to a screen pixel; at rotation 0 and scale 1, (10, 0) lands 10 px right of the centre.
    const float r = card.rot * 3.14159265f / 180;
    const float s = card.scale;
    mouse.x = static_cast<int>(std::floor(card.x + u * s * std::cos(r) - v * s * std::sin(r)));
    mouse.y = static_cast<int>(std::floor(card.y + u * s * std::sin(r) + v * s * std::cos(r)));
  }
  TMouse mouse;
};

TEST_F(CardHover, FollowsTheRotatedScaledOutline) {
  // The corner circle's centre lies at (-28, -50) from the card's centre.
  const float d = 0.70710678f;
  struct Case {
    const char* what;
    float rot, scale, u, v;
    bool over;
  } const cases[] = {
      {"centre", 30, 1.5f, 0, 0, true},
      {"inside the rounded corner", 30, 1.5f, -28 - 16 * d, -50 - 16 * d, true},
      {"just outside the rounded corner", 30, 1.5f, -28 - 24 * d, -50 - 24 * d, false},
      {"inside the long edge", 30, 1.5f, 0, 67, true},
      {"beyond the long edge", 30, 1.5f, 0, 73, false},
      {"corner, other rotation", -65, 0.8f, -28 - 15 * d, -50 - 15 * d, true},
      {"outside, other rotation", -65, 0.8f, -28 - 26 * d, -50 - 26 * d, false},
      // 69 px along the card's axis: inside only because the card is scaled up.
      {"scaled card reaches further", 30, 1.5f, 46, 0, true},
      {"unscaled card does not", 30, 1.0f, 69, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCard card;
    card.x = 500, card.y = 380;
    card.rot = c.rot;
    card.scale = c.scale;
    card.odkryta = 1;
    card.side = 1;
    pointAt(card, c.u, c.v);
    EXPECT_EQ(card.update(), c.over);
  }
}

TEST_F(CardHover, CoveredCardIsNeverHovered) {
  TCard card;
  card.x = 500, card.y = 380;
  pointAt(card, 0, 0);
  EXPECT_FALSE(card.update());
  // Covered cards (odkryta 0) are not hovered in play.
  EXPECT_TRUE(card.EDITOR_over());  // the editor ignores the uncovered flag
  card.odkryta = 1;
  EXPECT_TRUE(card.update());
}

TEST_F(CardHover, OutlinesOverlapOnlyWhereTheyMeet) {
  struct Case {
    const char* what;
    float dx, dy, rot;
    bool overlap;
  } const cases[] = {
      {"side by side, touching edges", 90, 0, 0, true},
      {"side by side, apart", 100, 0, 0, false},
      {"diagonal, rounded corners miss", 92, 136, 0, false},
      {"diagonal, overlapping more", 80, 120, 0, true},
      {"apart but rotated into it", 100, 0, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCard a, b;
    a.x = 400, a.y = 300;
    b.x = 400 + c.dx, b.y = 300 + c.dy;
    b.rot = c.rot;
    // The test is checked both ways round, so the answer must not depend on argument order.
    EXPECT_EQ(cardsOverlap(a, b), c.overlap);
    EXPECT_EQ(cardsOverlap(b, a), c.overlap);
  }
}

// The catalogue file: pictures numbered from 1, broken counts and entries skipped.
class CardCatalogue : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    root = harness::makeTempFolder("cards") + "/";
    TPixmap strip(30, 10);
    // A white 30 x 10 strip: at "10 10 3" it cuts into three 10 px frames.
    for (auto& px : strip.pixels) px = 255;
    // Writing a file creates its folders, which the pictures saved next need.
    harness::writeFile(root + "gfx/cards/unused.txt", "");  // makes the folders
    ASSERT_TRUE(savePixmapPNG(strip, root + "gfx/faces.png"));
    ASSERT_TRUE(savePixmapPNG(strip, root + "gfx/single.png"));
    TPixmap mask(96, 140);
    for (auto& px : mask.pixels) px = 255;
    ASSERT_TRUE(savePixmapPNG(mask, root + "gfx/cards/mask.png"));
  }
  void load(const std::string& text) {
    harness::writeFile(root + "data/cards.dat", text);
    loadCardCatalogueFrom(root + "data/cards.dat", root);
  }
  std::string root;
};

TEST_F(CardCatalogue, LoadsKindsAndSkipsBrokenPictures) {
  load("cards {\n"
       "\timgs = 3\n"
       "\timg1 = \"gfx/faces.png\", \"10 10 3\"\n"
       "\timg2 = \"gfx/missing.png\", \"10 10 3\"\n"
       "\timg3 = \"gfx/single.png\", \"0 0 0\"\n"
       "\ti = 6\n"
       "\tc1 {\n\t\tid = 1\n\t\timg = 1\n\t\tframe = 2\n\t\tnazwa = \"A\"\n\t\tkolor = 3\n\t}\n"
       "\tc2 {\n\t\tid = 150\n\t\timg = 2\n\t\tframe = 0\n\t\tnazwa = \"5\"\n\t}\n"
       "\tc3 {\n\t\tid = 305\n\t\timg = 9\n\t\tnazwa = \"K\"\n\t}\n"
       "\tc4 {\n\t\tid = 105\n\t\timg = 3\n\t}\n"
       "\tc5 {\n\t\tid = 7\n\t\timg = 0\n\t\tnazwa = \"Z\"\n\t}\n"
       "\tc6 {\n\t\tid = 300\n\t\timg = 1\n\t\tframe = 99\n\t\tnazwa = \"10\"\n\t}\n"
       "}\n");
  struct Case {
    int id;
    bool picture;
    int frames, seq;
  } const cases[] = {{1, true, 3, 14}, {150, false, 0, 5}, {305, false, 0, 13},
                     {105, true, 1, 0}, {7, false, 0, 0},  {300, true, 3, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const CardDataPtr k = getCardDataById(c.id);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->img != nullptr, c.picture);
    EXPECT_EQ(k->img ? k->img->frameCount() : 0, c.frames);
    EXPECT_EQ(k->seqN, c.seq);
  }
  EXPECT_EQ(getCardDataById(1)->frame, 2);
  EXPECT_EQ(getCardDataById(1)->kolor, 3);
  // Ids 1 and 7 are standard; 150, 305, 105 and 300 are special, and 305 is also magic.
  EXPECT_EQ(standardCardCatalogue().size(), 2u);
  EXPECT_EQ(specialCardCatalogue().size(), 4u);
  EXPECT_EQ(magicCardCatalogue().size(), 1u);
  EXPECT_NE(cardImages().mask, nullptr);
  // The mask's handle is at its middle, 96 / 2 = 48.
  EXPECT_EQ(cardImages().mask->handle_x, 48);
  EXPECT_EQ(cardImages().over, nullptr);  // missing fixed pictures stay null
  // A kind without a picture draws nothing and does not fail.
  TCard card;
  card.cd = getCardDataById(150);
  card.x = 50, card.y = 50;
  card.side = 1;
  card.draw();
}

TEST_F(CardCatalogue, BrokenCountsNeitherHangNorCrash) {
  struct Case {
    const char* imgs;
    const char* count;
    size_t kinds;
  } const cases[] = {{"1", "1", 1},     {"-5", "-5", 0},     {"1e30", "1e30", 1},
                     {"nan", "nan", 0}, {"2147483647", "99999999", 1}, {"x", "1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    load(std::string("cards {\n\timgs = ") + c.imgs +
         "\n\timg1 = \"gfx/faces.png\", \"10 10 3\"\n\ti = " + c.count +
         "\n\tc1 {\n\t\tid = 4\n\t\timg = 1\n\t\tnazwa = \"5\"\n\t}\n}\n");
    EXPECT_EQ(standardCardCatalogue().size(), c.kinds);
  }
  // An empty file still leaves the catalogues empty rather than failing.
  load("");  // missing contents: empty catalogues
  EXPECT_TRUE(standardCardCatalogue().empty());
  EXPECT_TRUE(specialCardCatalogue().empty());
}

}  // namespace
