// The in-game menu over the card table, driven with the mouse and keys.

#include "screens/table_overlay.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "game/main_game.h"
#include "game/table_state.h"
#include "support/harness.h"

namespace {

// Each case starts from a fresh offscreen window at 1024x768 and emptied key and mouse queues, so
// nothing pressed in an earlier test reaches the menu.
class TableOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    resetTableState();
    flushKeys();
    flushMouse();
    mouse = std::make_unique<TMouse>();
  }
  // Dropping the level keeps one test's game from carrying into the next.
  void TearDown() override { mainGame().level.reset(); }
  std::unique_ptr<TMouse> mouse;
};

TEST_F(TableOverlayTest, MenuChoicesAndKeys) {
  struct Case {
    const char* what;
    int choice;  // -1: a key instead
    int keyCode;
    const char* result;
  } const cases[] = {
      {"play on", 0, 0, "CONTINUE"},
      {"restart", 1, 0, "RESTART"},
      {"title", 2, 0, "MAIN-MENU"},
      {"escape plays on", -1, key::ESCAPE, "CONTINUE"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The menu forgets what was pressed before it opened; the player acts once it shows.
    int frame = 0;
    // Runs once per menu frame and steps the fake clock 17 ms. At frame 30 the pointer goes to the
    // middle of the chosen row (choiceTop plus half of kChoiceHeight) or the key is pressed and
    // released. Frames 33 and 34 press and release button 1.
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (++frame == 30) {
        if (k.choice >= 0) {
          injectMouseMove(512, static_cast<int>(gameMenu().choiceTop(k.choice) + TTableOverlay::kChoiceHeight / 2));
        } else {
          injectKey(k.keyCode, true);
          injectKey(k.keyCode, false);
        }
      }
      if (frame == 33 && k.choice >= 0) injectMouseButton(1, true);
      if (frame == 34 && k.choice >= 0) injectMouseButton(1, false);
      // Frame 600 quits so a menu that never answers still ends the loop, and the EXPECT_LT below
      // then fails.
      if (frame == 600) injectQuit();
    };
    EXPECT_EQ(gameMenu().mainLoop(), k.result);
    EXPECT_LT(frame, 600);
    EXPECT_EQ(gameMenu().alpha, 0) << "faded out before returning";
    // The observer captures this case's locals by reference, so it is cleared before they go out
    // of scope.
    frameObserver() = nullptr;
  }
}

}  // namespace
