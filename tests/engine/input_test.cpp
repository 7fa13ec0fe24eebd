// Polled input built from window-system events.

#include <gtest/gtest.h>

#include "engine/input.h"
#include "support/harness.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(320, 240));
    pollSystem();
    flushKeys();
    flushMouse();
    // `getChar` returns 0 once the queue is empty, as the character test below checks, so this
    // loop drains whatever typed characters are left over.
    while (getChar() != 0) {
    }
    // `appTerminate` reports a quit only once, as the window-state test shows, so this call
    // consumes any quit still pending.
    appTerminate();
  }
};

TEST_F(InputTest, KeyHitCountsPressesUntilAsked) {
  struct Case {
    int code;
    int presses;
  };
  const Case cases[] = {{key::SPACE, 1}, {key::ESCAPE, 3}, {'A', 2}, {key::F1, 1}, {key::LEFT, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    for (int i = 0; i < k.presses; ++i) {
      injectKey(k.code, true);
      injectKey(k.code, false);
    }
    // ESCAPE pressed three times, for example, gives 3 here.
    EXPECT_EQ(keyHit(k.code), k.presses);
    EXPECT_EQ(keyHit(k.code), 0) << "cleared by the query";
  }
}

TEST_F(InputTest, AHeldKeyRepeatsOnlyForMovingOn) {
  // Held, the arrows and Tab step on with the window system's repeat; a letter does not
  // type again into the game's keys, nor does Enter press twice.
  const struct {
    int code;
    int hits;
  } cases[] = {{key::LEFT, 4}, {key::DOWN, 4}, {key::TAB, 4}, {'D', 1}, {key::ENTER, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    injectKey(c.code, true);
    for (int i = 0; i < 3; ++i) injectKey(c.code, true, true);
    injectKey(c.code, false);
    EXPECT_EQ(keyHit(c.code), c.hits);
  }
}

TEST_F(InputTest, KeysShowTheFocusUntilThePointerMoves) {
  injectMouseMove(40, 40);
  EXPECT_FALSE(navigatingByKeys());
  injectKey('A', true);
  EXPECT_FALSE(navigatingByKeys()) << "typing is not moving a focus";
  injectKey(key::RIGHT, true);
  // `navigatingByKeys` is set by arrows and Tab but not by a letter. It is cleared by a real
  // pointer move or a click, but not by a `moveMouse` warp to the position the pointer already
  // has.
  injectKey(key::RIGHT, false);
  EXPECT_TRUE(navigatingByKeys());
  moveMouse(40, 40);  // a warp where the pointer is: no move of the player's
  EXPECT_TRUE(navigatingByKeys());
  injectMouseMove(60, 45);
  EXPECT_FALSE(navigatingByKeys());
  injectKey(key::TAB, true);
  EXPECT_TRUE(navigatingByKeys());
  injectMouseButton(1, true);
  injectMouseButton(1, false);
  EXPECT_FALSE(navigatingByKeys());
}

// The fixture adds a virtual pad after the base drain, then polls and flushes keys again so
// attaching the pad leaves no key state behind. TearDown detaches the pad for every test.
class PadTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    ASSERT_TRUE(attachVirtualPad());
    pollSystem();
    flushKeys();
  }
  void TearDown() override { detachVirtualPad(); }
};

TEST_F(PadTest, ButtonsPlayAsTheirKeys) {
  const struct {
    int button;
    int code;
  } cases[] = {{pad::A, key::ENTER}, {pad::B, key::ESCAPE}, {pad::X, 'D'},          {pad::Y, 'Z'},
               {pad::BACK, 'H'},         {pad::START, key::ESCAPE}, {pad::LEFT, key::LEFT}, {pad::RIGHT, key::RIGHT}, {pad::UP, key::UP},
               {pad::DOWN, key::DOWN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Each case first moves the pointer to a new x, 10 + button, which clears `navigatingByKeys`,
    // so the assertion after the press shows that the pad press itself sets it.
    injectMouseMove(10 + c.button, 10);
    pressVirtualPad(c.button, true);
    // Pad changes only reach the key state after `pollSystem`, unlike the injected key events
    // above.
    pollSystem();
    EXPECT_TRUE(keyDown(c.code));
    EXPECT_TRUE(navigatingByKeys());
    pressVirtualPad(c.button, false);
    pollSystem();
    EXPECT_FALSE(keyDown(c.code));
    EXPECT_EQ(keyHit(c.code), 1);
  }
}

// An axis at ±30000 holds exactly one arrow, the one matching its sign, while ±9000 holds none;
// recentring the axis to 0 releases the arrow again.
TEST_F(PadTest, TheStickMovesPastItsDeadZoneOnly) {
  const struct {
    int axis;
    int value;
    int code;  // 0: none
  } cases[] = {{pad::LEFT_X, 30000, key::RIGHT}, {pad::LEFT_X, -30000, key::LEFT}, {pad::LEFT_Y, 30000, key::DOWN},
               {pad::LEFT_Y, -30000, key::UP},   {pad::LEFT_X, 9000, 0},           {pad::LEFT_Y, -9000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    moveVirtualPadStick(c.axis, c.value);
    pollSystem();
    for (int code : {key::LEFT, key::RIGHT, key::UP, key::DOWN})
      EXPECT_EQ(keyHit(code), code == c.code ? 1 : 0) << code;
    moveVirtualPadStick(c.axis, 0);
    pollSystem();
    for (int code : {key::LEFT, key::RIGHT, key::UP, key::DOWN}) EXPECT_FALSE(keyDown(code));
  }
}

// A left-hand modifier also holds the generic CONTROL code but not the right-hand one, and
// `flushKeys` drops held keys such as LALT.
TEST_F(InputTest, KeyDownFollowsTheKeyAndModifiersCountTwice) {
  injectKey(key::LCONTROL, true);
  EXPECT_TRUE(keyDown(key::LCONTROL));
  EXPECT_TRUE(keyDown(key::CONTROL));
  EXPECT_FALSE(keyDown(key::RCONTROL));
  injectKey(key::LCONTROL, false);
  EXPECT_FALSE(keyDown(key::CONTROL));
  injectKey(key::LALT, true);
  injectKey(key::F4, true);
  EXPECT_TRUE(keyDown(key::LALT));
  EXPECT_EQ(keyHit(key::F4), 1);
  flushKeys();
  EXPECT_FALSE(keyDown(key::LALT));
}

// Special keys go into the character queue in the same order as the text: Backspace as 8, Tab as
// 9, Enter as 13 and Escape as 27. The two UTF-8 bytes arrive as the single character U+00E9, and
// `flushKeys` also empties this queue.
TEST_F(InputTest, TypedCharactersQueueInOrderWithControlCodes) {
  injectText("Ab");
  injectKey(key::BACKSPACE, true);
  injectKey(key::TAB, true);
  injectText("\xC3\xA9");  // é
  injectKey(key::ENTER, true);
  injectKey(key::ESCAPE, true);
  const char32_t want[] = {U'A', U'b', 8, 9, U'\u00E9', 13, 27};
  for (char32_t c : want) EXPECT_EQ(getChar(), c);
  EXPECT_EQ(getChar(), 0u);
  injectText("x");
  flushKeys();
  EXPECT_EQ(getChar(), 0u);
}

// Hits are counted per press, so press, release, press on button 1 gives 2 even while it is held.
// Wheel steps add up: +2 and then -1 leave `mouseZ` one above where it started.
TEST_F(InputTest, MouseButtonsMapAndCountHits) {
  injectMouseMove(120, 80);
  injectMouseButton(1, true);
  injectMouseButton(1, false);
  injectMouseButton(1, true);
  injectMouseButton(2, true);
  EXPECT_EQ(mouseX(), 120);
  EXPECT_EQ(mouseY(), 80);
  EXPECT_TRUE(mouseDown(1));
  EXPECT_TRUE(mouseDown(2));
  EXPECT_FALSE(mouseDown(3));
  EXPECT_EQ(mouseHit(1), 2);
  EXPECT_EQ(mouseHit(1), 0);
  EXPECT_EQ(mouseHit(2), 1);
  const int z = mouseZ();
  injectWheel(2);
  injectWheel(-1);
  EXPECT_EQ(mouseZ(), z + 1);
  flushMouse();
  EXPECT_FALSE(mouseDown(1));
}

// `appSuspended` follows focus, and `appTerminate` is true only on the first call after a quit.
TEST_F(InputTest, WindowStateReportsSuspendAndTerminateOnce) {
  injectFocus(false);
  EXPECT_TRUE(appSuspended());
  injectFocus(true);
  EXPECT_FALSE(appSuspended());
  injectQuit();
  EXPECT_TRUE(appTerminate());
  EXPECT_FALSE(appTerminate());
}

}  // namespace
