// The logo screens at start-up on the fake clock: whichever numbered pictures exist, in
// order, two seconds each between fades; a click only after the first half second.

#include "extras/branding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "support/harness.h"

namespace {

constexpr int kFrameMs = 17;

class Branding : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    mouse = std::make_unique<TMouse>();
    root = harness::makeTempFolder("branding") + "/";
    savedRoot = globals().contentRoot;
    globals().contentRoot = root;
    useFakeClock(true);
    setFakeClock(1'000'000);
  }
  void TearDown() override {
    frameObserver() = nullptr;
    globals().contentRoot = savedRoot;
  }

  // Picture n: a flat colour whose red channel is 20 * n, so the screen tells which shows.
  void writeLogo(int n) {
    TPixmap pm(1024, 768);
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) {
        unsigned char* p = pm.at(x, y);
        p[0] = static_cast<unsigned char>(20 * n), p[1] = 90, p[2] = 40, p[3] = 255;
      }
    harness::writeFile(root + "gfx/branding/keep.txt", "");
    ASSERT_TRUE(harness::writeJpeg(root + "gfx/branding/partnerscreen-" + std::to_string(n) + ".jpg", pm));
  }

  // Runs the screens, noting each frame which picture was fully shown (0 for none) and
  // clicking at the given frames.
  std::vector<int> run(const std::vector<int>& clickAt = {}) {
    std::vector<int> seen;
    int frame = 0;
    frameObserver() = [&] {
      advanceFakeClock(kFrameMs);
      ++frame;
      for (int f : clickAt)
        if (f == frame) {
          injectMouseButton(1, true);
          injectMouseButton(1, false);
        }
      const TBranding& b = branding();
      seen.push_back(b.aktImg && b.fade == 0 ? pictureNumber(*b.aktImg) : 0);
      if (frame > 2000) injectQuit();
    };
    branding().setup();
    branding().mainLoop();
    frameObserver() = nullptr;
    return seen;
  }

  // Which picture it is, by its colour.
  static int pictureNumber(TImage& img) {
    if (img.pixmaps.empty()) return -1;
    return (img.pixels(0).at(512, 384)[0] + 10) / 20;
  }

  // Frames during which each picture stood in full, in showing order.
  static std::vector<std::pair<int, int>> runs(const std::vector<int>& seen) {
    std::vector<std::pair<int, int>> out;
    for (int n : seen) {
      if (n == 0) continue;
      if (out.empty() || out.back().first != n) out.push_back({n, 0});
      ++out.back().second;
    }
    return out;
  }

  std::unique_ptr<TMouse> mouse;
  std::string root, savedRoot;
};

TEST_F(Branding, NoPicturesNoScreen) {
  int frames = 0;
  frameObserver() = [&] { ++frames; };
  branding().setup();
  branding().mainLoop();
  EXPECT_EQ(frames, 0);
}

TEST_F(Branding, ShowsTheNumberedPicturesThereAreInOrder) {
  writeLogo(1);
  writeLogo(3);
  const std::vector<std::pair<int, int>> shown = runs(run());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, 1);
  EXPECT_EQ(shown[1].first, 3);
  // Each stands in full for most of its two seconds (the fade in takes the first part).
  for (const auto& entry : shown) {
    EXPECT_GT(entry.second * kFrameMs, 1500) << "picture " << entry.first;
    EXPECT_LE(entry.second * kFrameMs, 2000 + kFrameMs) << "picture " << entry.first;
  }
  EXPECT_TRUE(branding().imgList.empty() && !branding().aktImg) << "let go once shown";
}

TEST_F(Branding, AClickSkipsOnlyAfterHalfASecond) {
  writeLogo(2);
  // A click 0.2 s in is ignored: the picture still stands its time.
  EXPECT_GT(runs(run({12}))[0].second * kFrameMs, 1500);
  // A click 1 s in starts the fade at once.
  const std::vector<std::pair<int, int>> cut = runs(run({60}));
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_LT(cut[0].second * kFrameMs, 1100);
}

}  // namespace
