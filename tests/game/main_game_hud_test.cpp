// The table's head-up display: the multiplier bulbs and lights follow the multiplier, the
// screen shake swings twice within its width, the specks around the drive bulb follow the
// drive, the digit strip measures by position, and the undo button on the real table GUI
// takes a play back (at once, or as soon as the play has landed) while broken rocks stay
// broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/delta_time.h"
#include "core/frame_times.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "effects/particles.h"
#include "effects/rot_part.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/random.h"
#include "effects/background.h"
#include "effects/captions.h"
#include "game/drive_trail.h"
#include "game/events.h"
#include "game/level_manager.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "progress/profile.h"
#include "game/table_state.h"
#include "gui/button.h"
#include "gui/digit_font.h"
#include "gui/gui.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

namespace {

class TableHud : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    clearCardCatalogue();
    addOneSuitToCatalogue();
    cardImages() = TCardImages{};
    cardImages().mask = whiteTestPicture(96, 140);
    resetTableState();
    useTestCaptionPictures();
    seedRnd(99);
    setFrameStep(1);
    setFakeClock(2'000'000);
  }
  void TearDown() override {
    game.level.reset();
    game.Gui.reset();
    resetTableState();
    cardImages() = TCardImages{};
    clearCardCatalogue();
    globals().contentRoot = savedRoot;
    std::filesystem::current_path(savedDir);
  }

  // The table's own pictures, texts and GUI from the installation folder.
  void setUpFromContent() {
    // The GUI file names its pictures and texts from the installation folder, as the game runs.
    std::filesystem::current_path(harness::gameFolder());
    globals().contentRoot = "";
    game.setup();
    ASSERT_TRUE(game.Gui) << "the table's GUI file loads";
  }

  // A level with the given multiplier and drive, nothing else.
  void emptyLevel(float multiplier, int drive) {
    game.level = std::make_shared<TLevel>();
    game.level->driveMN = multiplier;
    game.level->driveN = drive;
    game.setState("NORMAL");
  }

  TMainGame& game = mainGame();
  std::string savedRoot = globals().contentRoot;
  std::filesystem::path savedDir = std::filesystem::current_path();
};

TEST_F(TableHud, BulbsAndLightsFollowTheMultiplier) {
  struct Case {
    float multiplier;
    float targets[4];
    int textBulb;
    int litLights;
  } const cases[] = {
      {1.0f, {0, 0, 0, 0}, 0, 0},          {1.5f, {1, 0.5f, 0, 0}, 0, 5},
      {2.0f, {1, 1, 2.0f / 3, 0}, 2, 10},      {2.9f, {1, 1, 1, 0.95f}, 3, 19},
      {3.0f, {1, 1, 1, 1}, 3, 20},         {5.0f, {1, 1, 1, 1}, 3, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    resetTableState();
    emptyLevel(c.multiplier, 0);
    // Brightness moves 0.01 a frame step: 100 frames reach any target.
    for (int frame = 0; frame < 120; ++frame) game._updateBulbA();
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(game.dBulbA[i], c.targets[i], 1e-5) << "bulb " << i;
      EXPECT_NEAR(game.bulbA[i], c.targets[i], 1e-5) << "bulb " << i;
    }
    EXPECT_EQ(game.numerBulb, c.textBulb);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(game.tba[i], i == c.textBulb ? 1.0f : 0.0f);
    const int lit = static_cast<int>(std::count(std::begin(game.ba), std::end(game.ba), 1.0f));
    EXPECT_EQ(lit, c.litLights);
    EXPECT_EQ(game.getComboDim().x, game.bulbX[c.textBulb]) << "the trail flies to the text's bulb";
  }
}

TEST_F(TableHud, TheShakeSwingsTwiceWithinFivePixelsAndSettles) {
  emptyLevel(1, 0);
  game.zatrzas();
  EXPECT_FALSE(liveParticles().empty() && liveEmitters().empty()) << "dust where the coin hit";
  float widest = 0;
  int returnsToRest = 0;
  float previous = game.trzas;
  int frames = 0;
  for (; frames < 100 && (game.eCount > 0); ++frames) {
    game._updateZatrzas();
    widest = std::max(widest, std::fabs(game.getAdXForCashPanel()));
    if (game.trzas == 0 && previous > 0) ++returnsToRest;
    previous = game.trzas;
  }
  EXPECT_EQ(returnsToRest, 2);
  EXPECT_NEAR(widest, 5, 1e-4);
  EXPECT_EQ(game.trzas, 0);
  // 0 -> 1 -> 0 at 0.3 a frame, twice.
  EXPECT_EQ(frames, 16);
  // At rest the panel is 5 pixels left of its place only while the swing lasts.
  EXPECT_LE(frames, 20);
}

TEST_F(TableHud, SpecksCircleTheDriveBulbWhileTheDriveLastsThenFade) {
  particleImages().assign(2, whiteTestPicture(8, 8));
  emptyLevel(1, 3);
  for (int frame = 0; frame < 10; ++frame) {
    advanceFakeClock(16);
    game._updateGreenBulb();
  }
  EXPECT_EQ(liveRotParts().size(), 6u) << "two per card of the drive";
  for (const RotPartPtr& part : liveRotParts()) {
    EXPECT_LE(std::fabs(part->x - TRotPart::kCentreX), TRotPart::kHalfWidth * 0.9f + 0.01f);
    EXPECT_LE(std::fabs(part->y - TRotPart::kCentreY), TRotPart::kHalfHeight * 0.9f + 0.01f);
  }
  // The drive ends: each speck fades out after its time and leaves the list.
  game.level->driveN = 0;
  for (int frame = 0; frame < 400 && !liveRotParts().empty(); ++frame) {
    advanceFakeClock(16);
    game._updateGreenBulb();
  }
  EXPECT_TRUE(liveRotParts().empty());
  EXPECT_FLOAT_EQ(game.greenB, 0);
  particleImages().clear();
}

TEST_F(TableHud, DigitStripAdvancesByPosition) {
  EXPECT_EQ(CyfryFont::numbersWidth(7), 16);
  EXPECT_EQ(CyfryFont::numbersWidth(10), 34);
  EXPECT_EQ(CyfryFont::numbersWidth(11), 34) << "the glyph does not matter";
  EXPECT_EQ(CyfryFont::numbersWidth(123456), 101);
  EXPECT_EQ(CyfryFont::numbersWidth(-2147483647 - 1), 189) << "eleven characters, every entry";
  EXPECT_EQ(CyfryFont::numbersHeight(), 34);
}

TEST_F(TableHud, SetUpReadsTheTablesTextsPicturesAndLayout) {
  setUpFromContent();
  EXPECT_EQ(game.txtUndo, "UNDO");
  EXPECT_GT(game.endH, 0);
  EXPECT_EQ(game.id, "MAIN-GAME");
  for (const char* name : {"undo", "undoBack", "menu"}) EXPECT_TRUE(game.Gui->getItem(name)) << name;
  EXPECT_TRUE(game.guiDeckHolder[0] && game.guiDeckHolder[1]);
  EXPECT_EQ(imageWidth(game.guiDeckHolder[0]), imageWidth(game.guiDeckHolder[1]));
  EXPECT_EQ(game.deckHolderW, static_cast<float>(imageWidth(game.guiDeckHolder[0])));
  EXPECT_GT(game.deckHolderW, 240) << "the deck's click area needs the room";
  EXPECT_FLOAT_EQ(game.bulbX[3], 964);
  EXPECT_FLOAT_EQ(game.by[19], 42);
}

// A quest level mid-combo with the real pictures: the combo caption over the table, a
// drive trail on its way, the multiplier's bulbs and lights, the drive counter. Kept as a
// picture with TARNWICK_KEEP_SCREENSHOTS.
TEST_F(TableHud, AMidComboFrameShowsTheWholeDisplay) {
  setUpFromContent();
  loadCardCatalogue();
  loadParticleImages();
  loadCaptionImages();
  loadBackgroundCatalogue();
  CyfryFont::setup();
  levelManager().setup();
  const StagePtr stage = levelManager().getStageById(1);
  ASSERT_TRUE(stage);
  game.setLevel(stage->getLevel(3));
  ASSERT_TRUE(game.level);
  game.setState("NORMAL");
  game.alpha = game.dAlpha = 1;
  game.level->driveMN = 2.3f;
  game.level->driveN = 7;
  game.dEndCAlpha = 1;
  game.caption("combo", 512, 200, 3000);
  driveTrail(game, 8);
  const auto hudFrame = [&] {
    for (int i = 0; i < 40; ++i) {
      advanceFakeClock(16);
      game.updatePlay();
    }
    cls();
    game.draw();
    return harness::frame();
  };
  const TPixmap shot = hudFrame();
  if (const char* dir = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) saveBackBuffer(std::string(dir) + "/hud-combo.png");
  EXPECT_FALSE(liveCaptions().empty());
  EXPECT_FALSE(liveParticles().empty()) << "the trail glitters";
  const auto brightness = [&](int x, int y) {
    const unsigned char* p = shot.at(x, y);
    return p[0] + p[1] + p[2];
  };
  // Multiplier 2.3: bulbs 0 to 2 full, bulb 3 still dark.
  EXPECT_GT(brightness(725, 59), brightness(964, 59) + 60);
  EXPECT_GT(brightness(907, 76), brightness(964, 59) + 60);
  // The combo marker glows over the top of the deck fan; without a combo it is gone.
  const TLevelPoint top = game.level->COUNT_firstDeckCardDim();
  game.level->driveN = 0;
  game.dEndCAlpha = 0;
  const TPixmap calm = hudFrame();
  int changed = 0, sampled = 0;
  for (int dy = -70; dy <= 70; dy += 5) {
    for (int dx = -45; dx <= 45; dx += 5) {
      const unsigned char* a = shot.at(static_cast<int>(top.x) + dx, static_cast<int>(top.y) + dy);
      const unsigned char* b = calm.at(static_cast<int>(top.x) + dx, static_cast<int>(top.y) + dy);
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30) ++changed;
      ++sampled;
    }
  }
  EXPECT_GT(changed, sampled / 10);

  // The developer overlay: a dark panel with a bar per recent frame.
  frameTimes().clear();
  for (int i = 0; i < 60; ++i) frameTimes().add(0.2f, 0.5f + 0.01f * static_cast<float>(i), 8);
  game.showFrameTimes = true;
  cls();
  game.draw();
  if (const char* dir = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) saveBackBuffer(std::string(dir) + "/frame-times.png");
  const TPixmap overlay = harness::frame();
  game.showFrameTimes = false;
  const unsigned char* newest = overlay.at(268, 258);  // the newest frame's present bar
  EXPECT_GT(newest[2], newest[0] + 60) << "present is drawn blue";
}

// On a wide screen the display keeps its layout, scaled and centred between bars.
TEST_F(TableHud, TheDisplayScalesToAWideScreen) {
  setUpFromContent();
  ASSERT_TRUE(harness::openTestGraphics(1920, 1080));
  setVirtualDisplay(1024, 768, vdisplay::MODE_UNIFORM);
  loadCardCatalogue();
  CyfryFont::setup();
  levelManager().setup();
  game.setup();  // pictures again for the new window
  game.setLevel(levelManager().getStageById(1)->getLevel(1));
  game.setState("NORMAL");
  game.alpha = game.dAlpha = 1;
  game.level->driveMN = 3;
  for (int i = 0; i < 120; ++i) game._updateBulbA();
  cls();
  game.draw();
  drawVirtualBorders();  // as every presented frame does
  if (const char* dir = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) saveBackBuffer(std::string(dir) + "/hud-1080.png");
  const TPixmap shot = harness::frame();
  setVirtualDisplay(1024, 768, vdisplay::MODE_STRETCH);
  // 1440 x 1080 in the middle of 1920 x 1080: 240-pixel bars.
  const auto window = [](float x, float y) {
    return std::pair<int, int>{static_cast<int>(240 + x * 1.40625f), static_cast<int>(y * 1.40625f)};
  };
  // All four bulbs lit at multiplier 3; the bars left and right stay black.
  for (const float bx : {725.0f, 781.0f, 907.0f, 964.0f}) {
    const auto [x, y] = window(bx, bx == 725.0f || bx == 964.0f ? 59.0f : 76.0f);
    const unsigned char* p = shot.at(x, y);
    EXPECT_GT(p[0] + p[1] + p[2], 150) << bx;
  }
  // The undo tab reaches left of the design area; the bar hides it.
  const unsigned char* bar = shot.at(120, static_cast<int>(706 * 1.40625f));
  EXPECT_EQ(bar[0] + bar[1] + bar[2], 0);
}

class TableUndoButton : public TableHud {
 protected:
  void SetUp() override {
    TableHud::SetUp();
    setUpFromContent();
    // A rock card under a free five; the hammer was found, so uncovering breaks the rocks.
    level = std::make_shared<TLevel>();
    under = addCard(9, 300, 400);
    under->utrudnienie1 = 1;
    top = addCard(5, 320, 420);
    level->utrudnienie1Odblokowane = 1;
    level->deck = {getCardDataById(10)};
    level->spot = {getCardDataById(5)};  // a six: the five fits
    game.setLevel(level);
    game.setState("NORMAL");
    currentProfile().undos = 1;
    game.dAlpha = game.alpha = 1;
  }

  CardPtr addCard(int seq, float x, float y) {
    auto card = std::make_shared<TCard>();
    card->cd = getCardDataById(seq - 1);
    card->x = x;
    card->y = y;
    card->myLevel = level.get();
    level->cards.push_back(card);
    return card;
  }

  // One frame of the table's loop, as the game runs it.
  void frame() {
    advanceFakeClock(16);
    game.update();
    for (const CardPtr& card : level->cards) card->update();
    if (game.Gui->clickedItem("undo")) game.undo();
  }

  void clickUndoButton() {
    const auto button = game.Gui->get<TButton>("undo");
    ASSERT_TRUE(button);
    clicks.clickAt((button->dim->x1 + button->dim->x2) / 2, (button->dim->y1 + button->dim->y2) / 2);
    for (int i = 0; i < 6 && clicks.busy(); ++i) frame();
  }

  int undoActive() const { return game.Gui->get<TButton>("undo")->_a; }

  TMouse mouse;
  harness::ScriptedClicks clicks{1, 1};
  LevelPtr level;
  CardPtr under, top;
};

TEST_F(TableUndoButton, TakesThePlayBackAndBrokenRocksStayBroken) {
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(undoActive(), 0) << "nothing to undo yet";
  game.useCard(top);
  for (int i = 0; i < 120; ++i) frame();
  ASSERT_TRUE(flights().empty());
  ASSERT_EQ(under->utrudnienie1, 0) << "uncovering broke the rocks";
  ASSERT_EQ(under->side, 1);
  EXPECT_EQ(undoActive(), 1);
  EXPECT_EQ(game.Gui->get<TButton>("undo")->_txt, "UNDO x1");

  clickUndoButton();
  EXPECT_EQ(currentProfile().undos, 0);
  EXPECT_EQ(level->cards.back(), top) << "the five lies on top again";
  EXPECT_EQ(level->spot.size(), 1u);
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(under->utrudnienie1, 0) << "broken rocks stay broken";
  EXPECT_EQ(under->side, 0);
  EXPECT_EQ(under->odkryta, 0);
  EXPECT_EQ(top->odkryta, 1);
  // No undos left: the button slides out and goes inactive.
  EXPECT_EQ(undoActive(), 0);
  EXPECT_EQ(game.Gui->get<TButton>("undo")->_txt, "UNDO x0");
}

// Slid out, the tab stops short of the deck holder: where the quest's levels put the deck,
// and where a level puts it further left, the tab slides less or not at all.
TEST_F(TableUndoButton, TheTabSlidesOutClearOfTheDeckHolder) {
  struct Case {
    float deckX;
    float leastSlide;  // how far the button comes out at least
  } const cases[] = {{460, 60}, {700, 100}, {420, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "deck at " << c.deckX);
    SetUp();
    level->deckX = c.deckX;
    level->COUNT_deckHolder();
    const auto button = game.Gui->get<TButton>("undo");
    const GuiObjectPtr back = game.Gui->getItem("undoBack");
    ASSERT_TRUE(button && back);
    for (int i = 0; i < 3; ++i) frame();
    const float restX = button->dim->x;
    game.useCard(top);
    for (int i = 0; i < 120; ++i) frame();
    ASSERT_EQ(game.undoA, 1) << "fully out";
    const float holderLeft = level->deckHolderX - 5;  // the picture's handle
    EXPECT_LE(button->dim->x2, holderLeft);
    EXPECT_LE(back->dim->x2, holderLeft);
    EXPECT_GE(button->dim->x - restX, c.leastSlide);
  }
}

TEST_F(TableUndoButton, AClickWhileThePlayIsLandingUndoesItOnceItHasLanded) {
  frame();
  currentProfile().undos = 2;
  game.useCard(top);
  for (int i = 0; i < 25; ++i) frame();  // the button slides in while the card flies
  ASSERT_FALSE(spotFlights().empty()) << "the five is still on its way";
  ASSERT_EQ(undoActive(), 1);
  clickUndoButton();
  EXPECT_TRUE(game.undoPending);
  EXPECT_EQ(currentProfile().undos, 2) << "nothing spent yet";
  for (int i = 0; i < 200 && game.undoPending; ++i) frame();
  EXPECT_FALSE(game.undoPending);
  EXPECT_EQ(currentProfile().undos, 1) << "exactly one undo";
  EXPECT_TRUE(undoEvents().empty());
  EXPECT_EQ(level->spot.size(), 1u);
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_TRUE(level->hasCard(*top));
  EXPECT_EQ(top->odkryta, 1);
}

TEST_F(TableUndoButton, AWaitingUndoIsDroppedWhenTheLevelEnds) {
  frame();
  game.useCard(top);
  game.undo();
  ASSERT_TRUE(game.undoPending);
  game.setState("END");
  game._updateUndo();
  EXPECT_FALSE(game.undoPending);
  EXPECT_EQ(currentProfile().undos, 1);
}

}  // namespace
