// Every quest stage deals over its own painted background with its bushes, the one
// table picture held at a time; the card area of each picture stays calm enough for the
// cards to read. With TARNWICK_KEEP_SCREENSHOTS set, each stage's first table and a
// contact sheet of all twelve are kept for looking at side by side.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/globals.h"
#include "data/record_file.h"
#include "effects/background.h"
#include "effects/bushes.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "game/level_manager.h"
#include "game/main_game.h"
#include "game/table_state.h"
#include "gui/digit_font.h"
#include "progress/profile.h"
#include "support/harness.h"

namespace {

constexpr int kStages = 12;
// The contact sheet: four across, three down, each table at a third of its size.
constexpr int kSheetColumns = 4, kShrink = 3;

// Mean and spread of the luminance (0..255) over a rectangle of a picture.
struct Luminance {
  double mean = 0, spread = 0;
};
Luminance luminance(const TPixmap& pm, int x0, int y0, int x1, int y1) {
  double sum = 0, squares = 0;
  long n = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      const unsigned char* p = pm.at(x, y);
      const double l = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
      sum += l;
      squares += l * l;
      ++n;
    }
  Luminance out;
  out.mean = sum / static_cast<double>(n);
  out.spread = std::sqrt(std::max(0.0, squares / static_cast<double>(n) - out.mean * out.mean));
  return out;
}

// Box-shrinks a frame into its cell of the sheet.
void pasteShrunk(const TPixmap& shot, TPixmap& sheet, int cellX, int cellY) {
  const int w = shot.width / kShrink, h = shot.height / kShrink;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < kShrink; ++dy)
        for (int dx = 0; dx < kShrink; ++dx) {
          const unsigned char* p = shot.at(x * kShrink + dx, y * kShrink + dy);
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
        }
      unsigned char* out = sheet.at(cellX + x, cellY + y);
      for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>(sum[c] / (kShrink * kShrink));
      out[3] = 255;
    }
}

class StageBackgrounds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    savedDir = std::filesystem::current_path();
    savedRoot = globals().contentRoot;
    // The files name their pictures from the installation folder, as the game runs.
    std::filesystem::current_path(harness::gameFolder());
    globals().contentRoot = "";
    useFakeClock(true);
    setFakeClock(5'000'000);
    seedRnd(12);
    resetTableState();
    loadCardCatalogue();
    CyfryFont::setup();
    levelManager().setup();
    loadBushes();
    loadBackgroundCatalogue();
    game.setup();
  }
  void TearDown() override {
    game.level.reset();
    game.Gui.reset();
    resetTableState();
    releaseBackgroundsExcept(nullptr);
    globals().contentRoot = savedRoot;
    std::filesystem::current_path(savedDir);
  }

  TMainGame& game = mainGame();
  std::filesystem::path savedDir;
  std::string savedRoot;
};

TEST_F(StageBackgrounds, EachStageDealsOverItsOwnPaintedBackground) {
  ASSERT_EQ(static_cast<int>(backgroundCatalogue().size()), kStages);
  const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS");
  const int cellW = 1024 / kShrink, cellH = 768 / kShrink;
  TPixmap sheet(cellW * kSheetColumns, cellH * ((kStages + kSheetColumns - 1) / kSheetColumns));
  std::set<std::string> pictures;

  for (int s = 1; s <= kStages; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    const StagePtr stage = levelManager().getStageById(s);
    ASSERT_NE(stage, nullptr);
    game.setLevel(stage->getLevel(1));
    ASSERT_NE(game.level, nullptr);
    const BackgroundPtr background = game.level->background;
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->id, s);
    ASSERT_TRUE(background->loaded());

    // Its own picture, and every bush its description places, of a kind that exists.
    const TRCMFile description = openRecordFile(background->url);
    EXPECT_TRUE(pictures.insert(description.getString("background::backGFX")).second)
        << "a picture another stage already shows";
    const int placed = truncToInt(description.getFloat("background::bushes::i"));
    EXPECT_GT(placed, 0) << "a painted table has plants swaying at its edges";
    EXPECT_EQ(static_cast<int>(background->bushes.size()), placed);
    for (const BushPtr& bush : background->bushes) ASSERT_NE(bush->img, nullptr) << bush->bd->url;

    // Only the table being dealt holds its pictures.
    for (const BackgroundPtr& other : backgroundCatalogue()) {
      if (other == background) continue;
      EXPECT_FALSE(other->loaded()) << "background " << other->id;
    }

    // Cream faces and dark backs both stand out from the middle of the table.
    const Luminance middle = luminance(background->img->pixels(0), 60, 140, 964, 540);
    EXPECT_LT(middle.mean, 150) << "too bright under the cards";
    EXPECT_GT(middle.mean, 35) << "too dark for the card backs";
    EXPECT_LT(middle.spread, 42) << "too busy under the cards";

    // The stage's own name on the plaque, as the quest shows it.
    TProfile& player = currentProfile();
    player.tryb = "QUEST";
    player.stageID = s;
    player.levelID = 1;
    game.setState("NORMAL");
    game.alpha = game.dAlpha = 1;
    cls();
    game.draw();
    const TPixmap shot = harness::frame();
    if (keep) saveBackBuffer(std::string(keep) + "/stage-" + std::to_string(s) + "-table.png");
    pasteShrunk(shot, sheet, ((s - 1) % kSheetColumns) * cellW, ((s - 1) / kSheetColumns) * cellH);
  }
  if (keep) {
    EXPECT_TRUE(savePixmapPNG(sheet, std::string(keep) + "/backgrounds-sheet.png"));
  }
}

}  // namespace
