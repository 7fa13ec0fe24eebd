// Clouds: each fades out when its time on the clock is up, and the pause screen holds
// that clock still for them.

#include "effects/clouds.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "support/harness.h"

namespace {

TEST(Clouds, TheyDoNotAgeWhileTheGameIsPaused) {
  ASSERT_TRUE(harness::openTestGraphics(1024, 768));
  setVirtualDisplay(1024, 768, 2);
  useFakeClock(true);
  setFakeClock(3'000'000);
  const std::string savedRoot = globals().contentRoot;
  globals().contentRoot = harness::makeTempFolder("clouds") + "/";
  testing::internal::CaptureStderr();  // no pictures: only the clock matters here
  TChmura::setup();
  testing::internal::GetCapturedStderr();
  TChmura::clearAll();
  const ChmuraPtr cloud = TChmura::createChmura(1);
  cloud->a = 1;
  cloud->time = static_cast<int>(millisecs()) + 5000;  // five seconds of play left

  // A minute in the background.
  int pausedFrames = 0;
  frameObserver() = [&] {
    if (!appSuspended()) return;
    advanceFakeClock(1000);
    if (++pausedFrames == 60) injectFocus(true);
  };
  injectFocus(false);
  flipFrame();
  frameObserver() = nullptr;
  ASSERT_EQ(pausedFrames, 60);

  advanceFakeClock(4900);
  cloud->update();
  EXPECT_EQ(cloud->da, 1) << "still within its five seconds of play";
  advanceFakeClock(200);
  cloud->update();
  EXPECT_EQ(cloud->da, 0) << "its time is up: it fades out";

  TChmura::clearAll();
  globals().contentRoot = savedRoot;
}

}  // namespace
