// The loading screen: its bar, and the order that lets the profiles find what they name.

#include "app/loading_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/globals.h"
#include "core/virtual_display.h"
#include "engine/draw.h"
#include "engine/image.h"
#include "frame/screen.h"
#include "support/harness.h"

namespace {

class Loading : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(harness::gameFolder());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

// How bright the bar is at x, on its middle row.
int barAt(const TPixmap& seen, int x) {
  const unsigned char* p = seen.at(x, 675);
  return p[0] + p[1] + p[2];
}

TEST_F(Loading, TheBarFillsFromTheLeftAndStaysFull) {
  TLoadingScreen& screen = loadingScreen();
  screen.open();
  ASSERT_TRUE(screen.Img) << "the bar's picture";
  const int w = screen.Img->width;
  const int left = 512 - w / 2;
  screen.p = 18;
  cls();
  screen.draw();
  TPixmap seen = harness::frame();
  const int edge = left + 18 * w / screen.maxProgress;
  // Well inside the filled part it is brighter than the same bar still empty further on.
  EXPECT_GT(barAt(seen, left + 18 * w / screen.maxProgress / 2), barAt(seen, edge + (w - (edge - left)) / 2) + 60);
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) savePixmapPNG(seen, std::string(keep) + "/loading.png");

  screen.shown = false;  // counting only
  screen.p = 36;
  for (int i = 0; i < 5; ++i) screen.progress();
  EXPECT_EQ(screen.p, screen.maxProgress) << "a step past the last keeps the bar full";
  screen.p = 0;
}

TEST_F(Loading, TheProfilesAreReadAfterEverythingTheyName) {
  TLoadingScreen& screen = loadingScreen();
  screen.loadAll(false);
  EXPECT_EQ(screen.p, screen.maxProgress) << "every step moved the bar";
  EXPECT_EQ(static_cast<int>(screen.times.size()), screen.maxProgress);
  const auto at = [&](const std::string& name) {
    const auto it = std::find_if(screen.times.begin(), screen.times.end(), [&](const auto& t) { return t.first == name; });
    EXPECT_NE(it, screen.times.end()) << name;
    return it - screen.times.begin();
  };
  const auto profiles = at("profiles");
  for (const char* named : {"cards", "swords", "shop", "awards", "tutorial", "stages"})
    EXPECT_LT(at(named), profiles) << named << " before the profiles";
  EXPECT_TRUE(globals().whiteImage);
  EXPECT_TRUE(globals().pointerImage);
}

// The white flash at the title's start and the story's ends, at its fullest, as loaded.
TEST_F(Loading, TheWhiteFlashCoversTheWholeScreen) {
  loadingScreen().loadAll(false);
  ASSERT_TRUE(globals().whiteImage);
  TEkran screen;
  screen.fade = 1;
  cls();
  screen._drawFade();
  const TPixmap seen = harness::frame();
  const struct {
    int x, y;
  } points[] = {{6, 6}, {1017, 6}, {6, 761}, {1017, 761}, {512, 384}, {300, 600}};
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
    const unsigned char* px = seen.at(p.x, p.y);
    EXPECT_GT(px[0] + px[1] + px[2], 3 * 240);
  }
}

}  // namespace
