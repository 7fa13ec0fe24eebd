// Frame timing: the frame step, the approach rule and the fades built on them.

#include <gtest/gtest.h>

#include "core/delta_time.h"
#include "engine/clock.h"
#include "frame/screen.h"

namespace {

class FrameTiming : public ::testing::Test {
 protected:
  // Fake clock at 100000 ms, then one update of the global frame timer so the next frameTimerStep
  // measures from that reading; the step is set to 1 so approach cases start from a known value.
  void SetUp() override {
    useFakeClock(true);
    setFakeClock(100000);
    frameTimer().Update();
    setFrameStep(1);
  }
  // Restores step 1 so tests after this fixture never see a step left over from a case here.
  void TearDown() override { setFrameStep(1); }
};

TEST_F(FrameTiming, FrameStepIsElapsedTimeInSixtiethsOfASecond) {
  struct Case {
    int elapsedMs;
    float step;
  };
  // Step is elapsed milliseconds times 60 / 1000: 16 ms gives 0.96, 50 gives 3, a whole second
  // gives 60. The clock is not reset between cases, so each step is measured from the previous
  // case's reading.
  const Case cases[] = {{16, 0.96f}, {50, 3.0f}, {0, 0.0f}, {1000, 60.0f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.elapsedMs);
    advanceFakeClock(k.elapsedMs);
    frameTimerStep();
    EXPECT_NEAR(frameStep(), k.step, 1e-4);
  }
}

TEST_F(FrameTiming, FrameStepSurvivesTheClockWrap) {
  // The clock starts 6 ms before the wrap and moves 20 ms past it; the expected 1.2 is 20 × 0.06,
  // so the difference is taken across the wrap instead of going hugely negative.
  setFakeClock(0xFFFFFFFFll - 5);  // 6 ms before the 32-bit clock wraps
  frameTimer().Update();
  advanceFakeClock(20);
  frameTimerStep();
  EXPECT_NEAR(frameStep(), 1.2f, 1e-4);
}

TEST_F(FrameTiming, ApproachStopsExactlyAtTheTarget) {
  struct Case {
    float from, target, rate, step;
    float after;
  };
  // Each case moves rate × step toward the target and clamps there: 0.9 + 0.3 would pass 1, so it
  // stops at 1; 1 toward 0 at 0.25 with step 2 gives 0.5; 0.05 × 40 would move 2, clamped to 1.
  const Case cases[] = {
      {0, 1, 0.3f, 1, 0.3f}, {0.9f, 1, 0.3f, 1, 1},  {1, 0, 0.25f, 2, 0.5f},
      {0.1f, 0, 0.3f, 1, 0}, {0.5f, 0.5f, 1, 1, 0.5f}, {0, 1, 0.05f, 40, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.from << " -> " << k.target);
    setFrameStep(k.step);
    float v = k.from;
    approach(v, k.target, k.rate);
    EXPECT_FLOAT_EQ(v, k.after);
  }
}

TEST_F(FrameTiming, AFadeTakesTwentyFramesAtSixtyFramesPerSecond) {
  TEkran screen;
  screen.fade = 1;
  screen.dFade = 0;
  int frames = 0;
  // The 100-frame cap ends the loop if fade never reaches 0, so the test fails instead of hanging.
  while (screen.fade != 0 && frames < 100) {
    // Three frames take 16 + 16 + 17 = 50 ms, so each step is about 1 and the fade from 1 is
    // expected to finish in about 20 frames.
    advanceFakeClock(1000 / 60 + (frames % 3 == 2 ? 1 : 0));  // 16, 16, 17: 60 a second
    frameTimerStep();
    screen._updateFade();
    ++frames;
  }
  EXPECT_EQ(screen.fade, 0.0f);
  EXPECT_NEAR(frames, 20, 1);
}

TEST_F(FrameTiming, PrepareDeltaHidesLoadingTime) {
  advanceFakeClock(5000);  // a long load
  TEkran screen;
  // Called after the 5000 ms load, it makes the next step near zero, so the load is not counted as
  // frame time.
  screen._prepareDelta();
  frameTimerStep();
  EXPECT_NEAR(frameStep(), 0.0f, 1e-6);
}

TEST_F(FrameTiming, FpsCountsThePreviousWholeSecond) {
  TDeltaTime timer;
  timer.SetFPS(60);
  setFakeClock(500000);
  timer.Update();
  // No second has been counted yet, so FPS is 0.
  EXPECT_EQ(timer.FPS(), 0);
  for (int i = 0; i < 30; ++i) {
    advanceFakeClock(20);
    timer.Update();
  }
  // 30 updates 20 ms apart fill 600 ms; another 500 ms puts the clock past 501000, so FPS reports
  // the 30 updates of the finished second.
  advanceFakeClock(500);  // into the next second
  timer.Update();
  EXPECT_EQ(timer.FPS(), 30);
}

TEST_F(FrameTiming, TimersListThemselvesUntilDestroyed) {
  const size_t before = TDeltaTime::all().size();
  {
    TDeltaTime a;
    EXPECT_EQ(TDeltaTime::all().size(), before + 1);
    // Destroy takes the timer off the list; leaving the scope afterwards leaves the size
    // unchanged, so the destructor does not remove it a second time.
    a.Destroy();
    EXPECT_EQ(TDeltaTime::all().size(), before);
  }
  EXPECT_EQ(TDeltaTime::all().size(), before);
}

}  // namespace
