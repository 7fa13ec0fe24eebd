// Damaged and hostile content given to the catalogue loaders: counts and ranges near the
// int limit, and paths that lead outside the installation folder. Each loads within
// bounds, reports the problem and leaves the rest of the file working.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/globals.h"
#include "data/texts.h"
#include "engine/files.h"
#include "game/card_data.h"
#include "game/level_manager.h"
#include "game/resource.h"
#include "support/harness.h"

namespace {

// The text that a story line past the loaded texts reads as.
const std::string kMissing = "(BEYOND TEXT ARRAY LENGTH!)";

class HostileCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    root = harness::makeTempFolder("hostile") + "/";
    savedRoot = globals().contentRoot;
    // Content paths resolve against the temporary root for the whole test; TearDown restores the
    // saved root.
    globals().contentRoot = root;
    gameLanguage() = "en";
    harness::writeFile(root + "txt/en/stagesNames.txt", "Mossy Vale\n");
    // Three story lines, so an index that asks for more yields kMissing.
    harness::writeFile(root + "txt/en/storyTexts.txt", "one\ntwo\nthree\n");
    TPixmap picture(8, 8);
    for (unsigned char& p : picture.pixels) p = 255;
    ASSERT_TRUE(createFolder(root + "gfx"));
    ASSERT_TRUE(savePixmapPNG(picture, root + "gfx/coin.png"));
    // The same picture just outside the installation folder.
    ASSERT_TRUE(savePixmapPNG(picture, root + "../outside-coin.png"));
  }
  void TearDown() override {
    globals().contentRoot = savedRoot;
    levelManager().stages.clear();
    // The stage list and resource catalogue are shared between tests, so they are emptied after
    // each one.
    resourceCatalogue().clear();
  }

  // Loads a stage file of one stage with the given extra lines; the stage or null.
  StagePtr loadStage(const std::string& lines) {
    // Each call overwrites stages.dat with a single stage1 (i = 1), so stages[0] is the stage just
    // written.
    harness::writeFile(root + "data/stages.dat",
                       "stages {\n\ti = 1\n\tstage1 {\n\t\tid = 1\n\t\ttitle = 1\n" + lines + "\t}\n}\n");
    levelManager().setupStagesFrom(root + "data/stages.dat");
    return levelManager().stages.empty() ? nullptr : levelManager().stages[0];
  }

  std::string root, savedRoot;
};

TEST_F(HostileCatalogue, StoryRangesNearTheIntLimitStayBounded) {
  struct Case {
    const char* texts;
    std::vector<std::string> lines;
  };
  // The first case is an ordinary range; the rest sit at or past the int limit, or are negative,
  // infinite-sized or nan, and each must end in a bounded list: at most one kMissing line, or
  // none.
  const Case cases[] = {
      {"2, 3, 2", {"two", "three"}},
      // Once a signed sum that wrapped around (2147483640 reads as a float: the int limit).
      {"2147483640, 2147483647, 2", {kMissing}},
      {"2147483647, 2147483647", {kMissing}},
      {"-2147483648, 3", {}},
      {"3, -2147483648", {}},
      {"1e30, 1e30", {kMissing}},
      {"-1e30, 1e30", {}},
      {"nan, 2", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts);
    const StagePtr stage = loadStage(std::string("\t\ttexts = ") + c.texts + "\n");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->texts, c.lines);
  }
  // A range that starts well inside is cut at the story-line limit.
  const StagePtr wide = loadStage("\t\ttexts = 1, 2147483647, 2\n");
  ASSERT_NE(wide, nullptr);
  ASSERT_EQ(wide->texts.size(), 100u);
  EXPECT_EQ(wide->texts[2], "three");
}

TEST_F(HostileCatalogue, HugeCountsAreCapped) {
  const StagePtr stage = loadStage(
      "\t\tobjectives {\n\t\t\ti = 2147483647\n\t\t\tobjective1 = 0, 10\n\t\t}\n"
      "\t\tlevels {\n\t\t\ti = 3e9\n\t\t\tlevel1 = \"data/a.lvl\"\n\t\t}\n");
  ASSERT_NE(stage, nullptr);
  EXPECT_LE(stage->objectives.size(), 1000u);
  EXPECT_LE(stage->levelsUrls.size(), 1000u);
  // Level URLs are resolved against the content root.
  EXPECT_EQ(stage->levelsUrls.at(0), root + "data/a.lvl");

  harness::writeFile(root + "data/resources.dat",
                     "resources {\n\ti = 2147483647\n\tres1 {\n\t\tid = 1\n\t\timg = \"gfx/coin.png\"\n\t}\n}\n");
  loadResourceCatalogueFrom(root + "data/resources.dat", root);
  ASSERT_EQ(resourceCatalogue().size(), 1u);
  EXPECT_NE(resourceCatalogue().front()->img, nullptr);
}

TEST_F(HostileCatalogue, PictureNumbersAtTheIntLimitNameNoPicture) {
  harness::writeFile(root + "data/cards.dat",
                     "cards {\n\timgs = 1\n\timg1 = \"gfx/coin.png\", \"0 0 0\"\n\ti = 3\n"
                     "\tc1 {\n\t\tid = 1\n\t\timg = -2147483648\n\t}\n"
                     "\tc2 {\n\t\tid = 2\n\t\timg = -1e30\n\t}\n"
                     "\tc3 {\n\t\tid = 3\n\t\timg = 1\n\t}\n}\n");
  // Picture numbers -2147483648 and -1e30 name no picture, while 1 names img1.
  loadCardCatalogueFrom(root + "data/cards.dat", root);
  for (int id : {1, 2}) {
    SCOPED_TRACE(id);
    ASSERT_NE(getCardDataById(id), nullptr);
    EXPECT_EQ(getCardDataById(id)->img, nullptr);
  }
  ASSERT_NE(getCardDataById(3), nullptr);
  EXPECT_NE(getCardDataById(3)->img, nullptr);
  // The card catalogue is cleared here because TearDown does not clear it.
  clearCardCatalogue();
}

TEST_F(HostileCatalogue, PathsLeadingOutsideAreIgnoredAndReported) {
  const std::string outsidePicture = root + "../outside-coin.png";
  struct Case {
    std::string named;
    bool followed;
  };
  const Case cases[] = {
      {"gfx/coin.png", true},
      {"../outside-coin.png", false},
      {"gfx/../../outside-coin.png", false},
      {"gfx\\..\\..\\outside-coin.png", false},
      {outsidePicture, false},  // absolute
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    harness::writeFile(root + "data/resources.dat",
                       "resources {\n\ti = 1\n\tres1 {\n\t\tid = 1\n\t\timg = \"" + c.named + "\"\n\t}\n}\n");
    // Stderr is captured so the refusal message can be checked.
    testing::internal::CaptureStderr();
    loadResourceCatalogueFrom(root + "data/resources.dat", root);
    const std::string message = testing::internal::GetCapturedStderr();
    ASSERT_EQ(resourceCatalogue().size(), 1u);
    EXPECT_EQ(resourceCatalogue().front()->img != nullptr, c.followed);
    if (!c.followed) {
      EXPECT_NE(message.find("outside the installation folder"), std::string::npos) << message;
    }

    testing::internal::CaptureStderr();
    const StagePtr stage = loadStage("\t\timage = \"" + c.named + "\"\n\t\tlevels {\n\t\t\ti = 2\n\t\t\tlevel1 = \"" +
                                     c.named + "\"\n\t\t\tlevel2 = \"data/b.lvl\"\n\t\t}\n");
    // Stage messages are discarded; only the stage's fields are checked.
    testing::internal::GetCapturedStderr();
    ASSERT_NE(stage, nullptr);
    // The stage image keeps its name as written, while level URLs are rooted; a refused path
    // leaves either one empty.
    EXPECT_EQ(stage->imgUrl, c.followed ? c.named : "");
    ASSERT_EQ(stage->levelCount(), 2);
    EXPECT_EQ(stage->levelsUrls[0], c.followed ? root + c.named : "");
    // A refused first level leaves an empty slot rather than shifting level2 down.
    EXPECT_EQ(stage->levelsUrls[1], root + "data/b.lvl") << "later levels keep their numbers";
  }
}

}  // namespace
