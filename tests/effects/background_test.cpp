// The background catalogue, its description files and drawing a background's picture.

#include "effects/background.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "engine/draw.h"
#include "support/harness.h"

namespace {

// Content lives in a temporary folder that stands in for the content root.
class BackgroundTest : public ::testing::Test {
 protected:
  // The temporary folder, trailing slash included, becomes the content root, since urls are joined
  // to it directly; both catalogues are emptied so no id from an earlier test is found.
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    root = harness::makeTempFolder("backgrounds") + "/";
    savedRoot = globals().contentRoot;
    globals().contentRoot = root;
    backgroundCatalogue().clear();
    bushKinds().clear();
  }
  void TearDown() override {
    globals().contentRoot = savedRoot;
    backgroundCatalogue().clear();
    bushKinds().clear();
  }
  void write(const std::string& path, const std::string& text) {
    harness::writeFile(root + path, text);
  }
  std::string root, savedRoot;
};

// Group and key names match in any case. Id 4 is listed twice, yet the catalogue keeps all three
// entries; ids that are not listed give nullptr.
TEST_F(BackgroundTest, CatalogueMapsIdsToDescriptions) {
  // Mixed letter case in group names, as the files spell them.
  write("data/backgrounds.dat",
        "backGrounds {\n\ti = 3\n"
        "\tbg1 {\n\t\tid = 4\n\t\turl = \"data/backgrounds/a.dat\"\n\t}\n"
        "\tBG2 {\n\t\tID = 2\n\t\tURL = \"data/backgrounds/b.dat\"\n\t}\n"
        "\tbg3 {\n\t\tid = 4\n\t\turl = \"data/backgrounds/c.dat\"\n\t}\n}\n");
  loadBackgroundCatalogue();
  struct Case {
    int id;
    const char* url;  // "" : none
  } const cases[] = {{4, "data/backgrounds/a.dat"}, {2, "data/backgrounds/b.dat"}, {1, ""}, {0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const BackgroundPtr bg = getBackground(c.id);
    if (*c.url == 0) {
      EXPECT_EQ(bg, nullptr);
    } else {
      ASSERT_NE(bg, nullptr);
      EXPECT_EQ(bg->url, root + c.url);  // the first entry wins
    }
  }
  EXPECT_EQ(backgroundCatalogue().size(), 3u);
}

// The count only caps how many entries are read: zero, negative or unparsable counts give none,
// larger ones give the one entry listed. Each load replaces the catalogue, or "1e30" would leave
// two.
TEST_F(BackgroundTest, BrokenCataloguesGiveWhatTheyList) {
  const std::string entry = "\tbg1 {\n\t\tid = 1\n\t\turl = \"x.dat\"\n\t}\n";
  struct Case {
    const char* count;
    size_t size;
  } const cases[] = {{"0", 0}, {"-4", 0}, {"nan", 0}, {"1", 1}, {"1e30", 1}, {"2147483647", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    write("data/backgrounds.dat", std::string("backgrounds {\n\ti = ") + c.count + "\n" + entry + "}\n");
    loadBackgroundCatalogue();
    EXPECT_EQ(backgroundCatalogue().size(), c.size);
  }
  // An empty file leaves no catalogue, and lookups then answer nullptr.
  harness::writeFile(root + "data/backgrounds.dat", "");
  loadBackgroundCatalogue();
  EXPECT_TRUE(backgroundCatalogue().empty());
  EXPECT_EQ(getBackground(1), nullptr);
}

TEST_F(BackgroundTest, DrawsItsPictureAtTheTopLeft) {
  TPixmap pm(64, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      unsigned char* p = pm.at(x, y);
      p[0] = 40, p[1] = 120, p[2] = 200, p[3] = 255;
    }
  // keep.txt is written first so its folder is there when the 64 x 32 PNG is saved.
  harness::writeFile(root + "gfx/backgrounds/keep.txt", "");
  ASSERT_TRUE(savePixmapPNG(pm, root + "gfx/backgrounds/one.png"));
  write("data/bg.dat", "background {\n\tbackGFX = \"gfx/backgrounds/one.png\"\n}\n");
  TBackground bg;
  bg.url = root + "data/bg.dat";
  bg.check();
  ASSERT_NE(bg.img, nullptr);
  // Whatever transform the previous drawing left behind.
  setTransform(45, 3, 3);
  // Alpha and colour are left set too: draw must still put the picture unturned, unscaled, opaque
  // and untinted, matching the pixmap's channels exactly.
  setAlpha(0.2f);
  setColor(255, 0, 0);
  bg.draw();
  const TPixmap shot = harness::frame();
  // (63, 31) is the last pixel inside; (64, 10) and (10, 32) lie one past the right and bottom
  // edges.
  for (const auto& [x, y, inside] : {std::tuple{0, 0, true}, {63, 31, true}, {64, 10, false}, {10, 32, false}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    EXPECT_EQ(shot.at(x, y)[2], inside ? 200 : 0);
    EXPECT_EQ(shot.at(x, y)[1], inside ? 120 : 0);
  }
  // check() loads only once; loadMe() loads again.
  const ImagePtr first = bg.img;
  bg.check();
  EXPECT_EQ(bg.img, first);
  bg.loadMe();
  EXPECT_NE(bg.img, first);
}

// Description files are content: their paths stay inside the installation folder.
TEST_F(BackgroundTest, PathsOutsideTheInstallationFolderAreRefused) {
  TPixmap pm(8, 8);
  // The picture exists outside the root, so a refusal cannot be mistaken for a missing file; the
  // message must name the refused path.
  harness::writeFile(root + "../outside/keep.txt", "");
  ASSERT_TRUE(savePixmapPNG(pm, root + "../outside/one.png"));
  for (const char* picture : {"../outside/one.png", "/etc/passwd"}) {
    SCOPED_TRACE(picture);
    write("data/bg.dat", std::string("background {\n\tbackGFX = \"") + picture + "\"\n}\n");
    TBackground bg;
    bg.url = root + "data/bg.dat";
    testing::internal::CaptureStderr();
    bg.loadMe();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bg.img, nullptr);
    EXPECT_NE(err.find(picture), std::string::npos) << err;
  }
}

TEST_F(BackgroundTest, MissingPictureDrawsNothing) {
  write("data/bg.dat", "background {\n\tbackGFX = \"gfx/none.png\"\n}\n");
  TBackground bg;
  bg.url = root + "data/bg.dat";
  bg.loadMe();
  EXPECT_EQ(bg.img, nullptr);
  bg.draw();
  EXPECT_EQ(harness::frame().at(5, 5)[0], 0);
  // The table draws through check() every frame: the missing picture is looked for (and
  // reported) once, not once a frame, until the background is released.
  const auto reportsOver = [&bg](int frames) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < frames; ++i) bg.check();
    const std::string err = testing::internal::GetCapturedStderr();
    int lines = 0;
    // Searching on from at + 1 counts each report in the captured text.
    for (std::size_t at = err.find("not found!"); at != std::string::npos; at = err.find("not found!", at + 1)) ++lines;
    return lines;
  };
  EXPECT_EQ(reportsOver(30), 0);
  bg.release();
  // After release the first check looks once more and reports; the other 29 do not.
  EXPECT_EQ(reportsOver(30), 1);
  TBackground absent;  // no description file at all
  absent.url = root + "data/none.dat";
  absent.check();
  EXPECT_EQ(absent.img, nullptr);
}

}  // namespace
