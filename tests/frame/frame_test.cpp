// The standard frame update's global keys: switching full screen and ending the game
// with the settings saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "support/harness.h"

namespace {

class StandardFrameUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    globals().dataFolder = harness::makeTempFolder("data");
    std::filesystem::create_directories(globals().dataFolder + "/Data");
    globals().desktopWidth = 1024;
    globals().desktopHeight = 768;
    options() = TOptions();
    flushKeys();
  }
};

TEST_F(StandardFrameUpdate, WindowsKeyAndFSwitchesFullScreenAndSaves) {
  options().openScreen();
  injectKey(key::LWIN, true);
  injectKey('F', true);
  injectKey('F', false);
  standardFrameUpdate();
  injectKey(key::LWIN, false);
  EXPECT_EQ(options().fullScreen, 0);
  EXPECT_NE(harness::readFile(TOptions::settingsPath()).find("\tfullScreen = 0\n"), std::string::npos);
  EXPECT_EQ(virtualWidth(), 1024);
  EXPECT_EQ(graphics().g_width, 819) << "a 768-pixel desktop gets the smaller window";
}

TEST_F(StandardFrameUpdate, AltF4EndsTheGameWithTheSettingsSaved) {
  options().musicVol = 0.25f;
  EXPECT_EXIT(
      {
        injectKey(key::LALT, true);
        injectKey(key::F4, true);
        standardFrameUpdate();
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_NE(harness::readFile(TOptions::settingsPath()).find("\tmusicVolume = 0.250000000\n"), std::string::npos);
}

TEST_F(StandardFrameUpdate, CloseRequestEndsTheGameWithTheSettingsSaved) {
  options().soundVol = 0.75f;
  EXPECT_EXIT(
      {
        injectQuit();
        standardFrameUpdate();
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_NE(harness::readFile(TOptions::settingsPath()).find("\tsoundVolume = 0.750000000\n"), std::string::npos);
}

// F11 and Alt+Enter switch full screen like the Windows key with F, both ways, and each
// switch is saved at once as the options panel saves it.
TEST_F(StandardFrameUpdate, F11AndAltEnterSwitchFullScreenAndSave) {
  struct KeyCase {
    const char* name;
    int modifier;  // held around the key; 0 for none
    int key;
  };
  const KeyCase cases[] = {{"F11", 0, key::F11}, {"Alt+Enter", key::LALT, key::ENTER},
                           {"right Alt+Enter", key::RALT, key::ENTER}};
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    options() = TOptions();
    options().openScreen();
    ASSERT_TRUE(graphicsFullScreen());
    // Off, on, and off again (which also leaves the next case a window to start from).
    for (const int expected : {0, 1, 0}) {
      if (c.modifier) injectKey(c.modifier, true);
      injectKey(c.key, true);
      injectKey(c.key, false);
      standardFrameUpdate();
      if (c.modifier) injectKey(c.modifier, false);
      pollSystem();
      EXPECT_EQ(options().fullScreen, expected);
      EXPECT_EQ(graphicsFullScreen(), expected == 1);
      const std::string saved = harness::readFile(TOptions::settingsPath());
      EXPECT_NE(saved.find("\tfullScreen = " + std::to_string(expected) + "\n"), std::string::npos) << saved;
    }
    EXPECT_EQ(getChar(), 0U) << "Alt+Enter types nothing into a text entry";
  }
}

// Enter alone belongs to the screen (pop-ups, name entry): it neither switches nor is taken.
TEST_F(StandardFrameUpdate, EnterAloneDoesNotSwitchFullScreen) {
  options().openScreen();
  injectKey(key::ENTER, true);
  injectKey(key::ENTER, false);
  standardFrameUpdate();
  EXPECT_EQ(options().fullScreen, 1);
  EXPECT_EQ(keyHit(key::ENTER), 1);
  EXPECT_EQ(getChar(), U'\r');
}

}  // namespace
