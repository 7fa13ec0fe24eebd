// The more-games screen on the fake clock, over a content folder of its own: a list of
// games with small pictures written here, and a GUI with EXIT, NEXT and PREV.

#include "extras/more_games.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "support/harness.h"

namespace {

constexpr int kFrameMs = 17;

struct Game {
  int id;
  std::string gfx;  // "" for no entry
  std::string url;
};

// Where the test GUI puts its buttons (80 x 40 pictures), clear of the tabs. The points
// used for the mouse lie 20 and 10 pixels in, inside the button whether its position is
// its centre or its corner.
constexpr int kExitX = 940, kExitY = 720;
constexpr int kNextX = 940, kNextY = 640;
constexpr int kPrevX = 840, kPrevY = 640;
constexpr int kIn = 20, kInY = 10;

class MoreGames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    mouse = std::make_unique<TMouse>();
    root = harness::makeTempFolder("more-games") + "/";
    savedRoot = globals().contentRoot;
    globals().contentRoot = root;
    useFakeClock(true);
    setFakeClock(1'000'000);
    writePicture(root + "gfx/gui/more/button.png", 80, 40);
    harness::writeFile(root + "gfx/gui/more/more.gui",
                       button("EXIT", kExitX, kExitY) + button("NEXT", kNextX, kNextY) +
                           button("PREV", kPrevX, kPrevY));
    // Headless, opening an address only notes it.
    headlessOpenedURLs().clear();
  }
  void TearDown() override {
    frameObserver() = nullptr;
    injectKey(key::LEFT, false);
    injectKey(key::RIGHT, false);
    injectKey(key::ESCAPE, false);
    flushKeys();
    flushMouse();
    globals().contentRoot = savedRoot;
  }

  static std::string button(const std::string& name, int x, int y) {
    return "BUTTON " + name + " {\n\tTYP = SIMPLE_BUTTON\n\tPOSITION = \"" + std::to_string(x) + " " +
           std::to_string(y) + "\"\n\tGFX = \"button.png\"\n}\n";
  }

  static void writePicture(const std::string& path, int w, int h) {
    TPixmap pm(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        unsigned char* px = pm.at(x, y);
        px[0] = 200, px[1] = 120, px[2] = 60, px[3] = 255;
      }
    harness::writeFile(path, "");
    ASSERT_TRUE(savePixmapPNG(pm, path));
  }

  // A game picture for each listed game with a path, then the list itself.
  void writeList(const std::string& count, const std::vector<Game>& games, bool pictures = true) {
    std::string text = "games {\n\ti = " + count + "\n";
    for (size_t k = 0; k < games.size(); ++k) {
      const Game& g = games[k];
      text += "\tgame" + std::to_string(k + 1) + " {\n\t\tid = " + std::to_string(g.id) + "\n";
      if (!g.gfx.empty()) text += "\t\tgfx = \"" + g.gfx + "\"\n";
      text += "\t\turl = \"" + g.url + "\"\n\t}\n";
      if (pictures && !g.gfx.empty()) writePicture(root + g.gfx, 300, 200);
    }
    harness::writeFile(root + "data/MORE_GAMES.dat", text + "}\n");
  }

  void writeGames(int n) {
    std::vector<Game> games;
    for (int k = 1; k <= n; ++k)
      games.push_back({10 + k, "gfx/more/game-" + std::to_string(k) + ".png",
                       "https://example.org/game-" + std::to_string(k)});
    writeList(std::to_string(n), games);
  }

  // Runs the screen; `each(frame)` runs after every frame. A safety stop closes the window.
  std::string run(const std::function<void(int)>& each) {
    int frame = 0;
    frameObserver() = [&] {
      advanceFakeClock(kFrameMs);
      ++frame;
      each(frame);
      if (frame > 3000) injectQuit();
    };
    const std::string result = moreGames().mainLoop();
    frameObserver() = nullptr;
    frames = frame;
    return result;
  }

  static void click(int x, int y) {
    injectMouseMove(x, y);
    injectMouseButton(1, true);
    injectMouseButton(1, false);
  }

  // The id of the current game while no slide runs, 0 during one.
  static int currentId() {
    const TMoreGames& m = moreGames();
    if (m.p != 0 || m.dP != 0) return 0;
    return m.tabs[static_cast<size_t>(m.ind)].id;
  }

  // Distinct current games seen at rest, in order.
  static void noteCurrent(std::vector<int>& seen) {
    const int id = currentId();
    if (id != 0 && (seen.empty() || seen.back() != id)) seen.push_back(id);
  }

  std::unique_ptr<TMouse> mouse;
  std::string root, savedRoot;
  // What the screen asked the desktop to open.
  const std::vector<std::string>& opened = headlessOpenedURLs();
  int frames = 0;
};

TEST_F(MoreGames, SetupPutsEachGameInItsSlotAndLaysTheSlotsOut) {
  writeGames(3);
  moreGames().setup();
  const TMoreGames& m = moreGames();
  ASSERT_EQ(m.tabs.size(), 10u);
  ASSERT_EQ(m.ind, 5);
  for (int i = 0; i < 10; ++i) {
    const bool game = i >= 5 && i <= 7;
    EXPECT_EQ(m.tabs[i].img != nullptr, game) << "slot " << i;
    EXPECT_EQ(m.tabs[i].id, game ? 11 + i - 5 : 0) << "slot " << i;
    EXPECT_EQ(m.tabs[i].url, game ? "https://example.org/game-" + std::to_string(i - 4) : "") << "slot " << i;
  }
  EXPECT_EQ(m.gameCount(), 3);
  // The current slot at the left, later ones half a spacing apart and smaller, earlier
  // ones far off to the left, grown and invisible.
  struct Slot {
    int i;
    float x, s, a;
  };
  const Slot expected[] = {
      {5, 210, 1, 1},      {6, 410, 0.8f, 1},       {7, 610, 0.64f, 1}, {9, 1010, 0.4096f, 1},
      {4, -390, 1.2f, 0}, {3, -990, 1.44f, 0}, {0, -2790, 2.48832f, 0},
  };
  for (const Slot& e : expected) {
    EXPECT_NEAR(m.tabs[e.i].x, e.x, 1e-3) << "slot " << e.i;
    EXPECT_NEAR(m.tabs[e.i].s, e.s, 1e-4) << "slot " << e.i;
    EXPECT_EQ(m.tabs[e.i].a, e.a) << "slot " << e.i;
  }
}

TEST_F(MoreGames, HoldingAnArrowSlidesFromGameToGameAndStopsAtTheEnds) {
  writeGames(3);
  moreGames().setup();
  std::vector<int> seen;
  // Left held for long enough for many slides, then Right as long: each stops at the end.
  const std::string result = run([&](int frame) {
    noteCurrent(seen);
    if (frame == 1) injectKey(key::LEFT, true);
    if (frame == 150) injectKey(key::LEFT, false);
    if (frame == 151) {
      EXPECT_EQ(currentId(), 13) << "the last game stays current";
      injectKey(key::RIGHT, true);
    }
    if (frame == 300) injectKey(key::RIGHT, false);
    if (frame == 301) injectKey(key::ESCAPE, true);
  });
  EXPECT_EQ(result, "MAIN-MENU");
  EXPECT_EQ(seen, (std::vector<int>{11, 12, 13, 12, 11}));
  EXPECT_EQ(moreGames().tabs.size(), 10u);
}

TEST_F(MoreGames, TheNextAndPrevButtonsSlideWhileHeld) {
  writeGames(2);
  moreGames().setup();
  std::vector<int> seen;
  run([&](int frame) {
    noteCurrent(seen);
    if (frame == 1) {
      injectMouseMove(kNextX + kIn, kNextY + kInY);
      injectMouseButton(1, true);
    }
    if (frame == 60) injectMouseButton(1, false);
    if (frame == 61) {
      injectMouseMove(kPrevX + kIn, kPrevY + kInY);
      injectMouseButton(1, true);
    }
    if (frame == 120) injectMouseButton(1, false);
    if (frame == 125) click(kExitX + kIn, kExitY + kInY);
  });
  EXPECT_EQ(seen, (std::vector<int>{11, 12, 11}));
  EXPECT_LT(frames, 140) << "EXIT ends the screen";
}

TEST_F(MoreGames, WithOneGameNeitherWaySlides) {
  writeGames(1);
  moreGames().setup();
  bool moved = false;
  run([&](int frame) {
    moved = moved || moreGames().p != 0 || moreGames().dP != 0;
    if (frame == 1) injectKey(key::LEFT, true);
    if (frame == 40) injectKey(key::LEFT, false);
    if (frame == 41) injectKey(key::RIGHT, true);
    if (frame == 80) injectKey(key::RIGHT, false);
    if (frame == 81) injectKey(key::ESCAPE, true);
  });
  EXPECT_FALSE(moved);
  EXPECT_EQ(currentId(), 11);
}

TEST_F(MoreGames, ASlideGlidesEachTabIntoItsNewPlace) {
  writeGames(3);
  moreGames().setup();
  TMoreGames& m = moreGames();
  std::vector<float> restX, restS, restA;
  for (const TGameCom& t : m.tabs) restX.push_back(t.x), restS.push_back(t.s), restA.push_back(t.a);

  // Where the second game is drawn, found by its id wherever it sits.
  const auto secondGame = [&m](float& x, float& s, float& a) {
    for (int i = 0; i < static_cast<int>(m.tabs.size()); ++i)
      if (m.tabs[i].id == 12) x = m.drawnX(i), s = m.drawnScale(i), a = m.drawnAlpha(i);
  };
  setFrameStep(1);
  m.dP = -1;
  float x = 0, s = 0, a = 0;
  secondGame(x, s, a);
  EXPECT_EQ(x, 410);
  bool sawMiddle = false;
  for (int step = 0; step < 40 && m.dP != 0; ++step) {
    const float lastX = x, lastS = s;
    m.updateSlide();
    secondGame(x, s, a);
    // No jumps: at most one small step per frame, also across the turn of the row.
    EXPECT_LT(std::fabs(x - lastX), 20.0f) << "step " << step;
    EXPECT_LT(std::fabs(s - lastS), 0.02f) << "step " << step;
    EXPECT_LE(x, lastX) << "the tab moves left, toward the front";
    if (std::fabs(m.p + 0.5f) < 1e-4f) {
      sawMiddle = true;
      const float k = std::sin(3.14159265f / 4);
      EXPECT_NEAR(x, 410 + k * (210 - 410), 1e-2);
      EXPECT_NEAR(s, 0.8f + k * 0.2f, 1e-4);
      // The first game heads off to the left, fading.
      EXPECT_NEAR(m.drawnX(m.ind), 210 + k * (-390 - 210), 1e-2);
      EXPECT_NEAR(m.drawnAlpha(m.ind), 1 - k, 1e-4);
    }
  }
  EXPECT_TRUE(sawMiddle);
  EXPECT_EQ(m.p, 0);
  EXPECT_EQ(m.dP, 0);
  EXPECT_EQ(x, 210);
  EXPECT_EQ(s, 1);
  // The row turned one slot left; the games moved, the layout did not.
  EXPECT_EQ(m.tabs[m.ind - 1].id, 11);
  EXPECT_EQ(m.tabs[m.ind].id, 12);
  EXPECT_EQ(m.tabs[m.ind].url, "https://example.org/game-2");
  EXPECT_EQ(m.tabs[m.ind + 1].id, 13);
  ASSERT_NE(m.tabs[m.ind].img, nullptr);
  for (size_t i = 0; i < m.tabs.size(); ++i) {
    EXPECT_EQ(m.tabs[i].x, restX[i]) << "slot " << i;
    EXPECT_EQ(m.tabs[i].s, restS[i]) << "slot " << i;
    EXPECT_EQ(m.tabs[i].a, restA[i]) << "slot " << i;
  }
  // And back: a right slide turns the row the other way.
  m.dP = 1;
  for (int step = 0; step < 40 && m.dP != 0; ++step) m.updateSlide();
  EXPECT_EQ(m.tabs[m.ind].id, 11);
  EXPECT_EQ(m.tabs[m.ind + 1].id, 12);
}

TEST_F(MoreGames, AClickOnTheCurrentGameOpensItsAddressOnly) {
  writeGames(2);
  moreGames().setup();
  int overAt = -1;
  run([&](int frame) {
    // The next game's tab and the empty background open nothing.
    if (frame == 5) click(410, 340);
    if (frame == 10) click(500, 700);
    if (frame == 15) injectMouseMove(210, 340);
    if (frame == 17) overAt = moreGames().over;
    if (frame == 20) click(210 + 140, 340 + 90);
    if (frame == 25) injectKey(key::ESCAPE, true);
  });
  EXPECT_EQ(overAt, 1);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/game-1"}));
}

TEST_F(MoreGames, EscapeOrExitLeaveForTheTitleEvenWithNoGames) {
  writeList("0", {});
  moreGames().setup();
  EXPECT_EQ(moreGames().tabs.size(), 4u);
  EXPECT_EQ(moreGames().gameCount(), 0);
  EXPECT_EQ(run([](int frame) {
              if (frame == 10) injectKey(key::ESCAPE, true);
            }),
            "MAIN-MENU");
  EXPECT_EQ(frames, 11) << "ends with the frame that saw the key";
  injectKey(key::ESCAPE, false);
  EXPECT_EQ(run([](int frame) {
              if (frame == 10) click(kExitX + kIn, kExitY + kInY);
            }),
            "MAIN-MENU");
  EXPECT_EQ(frames, 11);
  EXPECT_TRUE(opened.empty());
}

TEST_F(MoreGames, ABrokenListNeitherCrashesNorOpensAnything) {
  // A picture outside the installation folder that the list tries to reach.
  writePicture(root + "../outside.png", 300, 200);
  writeList("1000000000",
            {
                {1, "gfx/more/one.png", "file:///etc/passwd"},
                {2, "gfx/more/missing.png", "https://example.org/missing"},
                {3, "../outside.png", "https://example.org/outside"},
                {4, "/etc/hostname", "https://example.org/absolute"},
                {5, "gfx/more/five.png", "javascript:alert(1)"},
            },
            false);
  writePicture(root + "gfx/more/one.png", 300, 200);
  writePicture(root + "gfx/more/five.png", 300, 200);
  moreGames().setup();
  TMoreGames& m = moreGames();
  ASSERT_EQ(m.tabs.size(), static_cast<size_t>(2 * TMoreGames::kMaxGames + 4));
  ASSERT_EQ(m.ind, TMoreGames::kMaxGames + 2);
  EXPECT_NE(m.tabs[m.ind].img, nullptr);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.tabs[m.ind + k].img, nullptr) << "game " << k + 1;
  EXPECT_NE(m.tabs[m.ind + 4].img, nullptr);
  EXPECT_EQ(m.gameCount(), 2);

  bool moved = false;
  run([&](int frame) {
    moved = moved || m.p != 0;
    if (frame == 3) click(210, 340);
    // The slot after the current one is empty: nothing to slide to.
    if (frame == 5) injectKey(key::LEFT, true);
    if (frame == 40) injectKey(key::LEFT, false);
    if (frame == 45) injectKey(key::ESCAPE, true);
  });
  EXPECT_FALSE(moved);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(m.open("javascript:alert(1)"));
  EXPECT_FALSE(m.open("https://example.org/a b"));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(m.open("http://example.org/"));
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
