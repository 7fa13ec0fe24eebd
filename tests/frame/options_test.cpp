// The options panel with its shipped layout, played with the mouse and keys over the title
// screen and over the card table: what each control changes, what the settings file holds
// afterwards, and what the table does with the panel's answer.

#include "frame/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../progress/game_content_fixture.h"
#include "core/delta_time.h"
#include "data/record_file.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "frame/credits.h"
#include "frame/frame.h"
#include "game/level_manager.h"
#include "gui/gui.h"
#include "progress/album_screens.h"
#include "screens/main_menu.h"
#include "sound/global_snd.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/heard_effects.h"
#include "support/scripted_clicks.h"
#include "support/suit_colour.h"

namespace {

// The settings file's bytes; volumes as the file writes them.
std::string settingsText(int full, int wide, int cursor, const char* music, const char* sound, int fourColour = 0) {
  return "settings {\n\tfullScreen = " + std::to_string(full) + "\n\twideScreen = " + std::to_string(wide) +
         "\n\tcustomCursor = " + std::to_string(cursor) + "\n\tfourColourSuits = " + std::to_string(fourColour) +
         "\n\tmusicVolume = " + music + "\n\tsoundVolume = " + sound + "\n}\n\n";
}
constexpr const char* kHalf = "0.500000000";

// Where a volume of v lies on a bar.
int barX(float v) { return static_cast<int>(TOptions::kBarLeft + TOptions::kBarWidth * v); }

class OptionsPanel : public WithGameScreens {
 protected:
  void SetUp() override {
    WithGameScreens::SetUp();
    createFolder(globals().dataFolder + "/Data");
    globals().desktopWidth = 1280;  // a window of the design size fits
    globals().desktopHeight = 1024;
    options().setup();
    ASSERT_TRUE(options().Gui) << "the panel's layout loads";
    ASSERT_TRUE(options().pasek);
    set(0, 0, 0, 0.5f, 0.5f);
  }
  void TearDown() override {
    options().fourColour = 0;
    useFourColourFaces(false);
    options().customCursor = 0;
    options().setupMouse();
    options().fullScreen = 0;
    harness::openTestGraphics(1024, 768);
    setVirtualDisplay(1024, 768, 2);
    WithGameScreens::TearDown();
  }

  static void set(int full, int wide, int cursor, float music, float sound) {
    TOptions& o = options();
    o.fullScreen = full;
    o.wideScreen = wide;
    o.customCursor = cursor;
    o.musicVol = music;
    o.soundVol = sound;
    o.checkSoundStuff();
  }

  // Runs the panel; once it is fully shown the steps run in order, one per quiet frame (a
  // step answers false to be tried again). The panel must close by itself.
  std::string run(TEkran* behind, bool inGame, std::vector<std::function<bool()>> steps) {
    std::size_t next = 0;
    int frames = 0;
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (++frames == 2000) injectQuit();
      if (clicks_.busy() || next >= steps.size() || options().alpha < 1 || options().dAlpha < 1) return;
      if (steps[next]()) ++next;
    };
    const std::string result = options().mainLoop(behind, inGame);
    frameObserver() = nullptr;
    appTerminate();
    EXPECT_LT(frames, 2000) << "the panel closed";
    EXPECT_EQ(options().alpha, 0) << "faded out before returning";
    return result;
  }

  std::function<bool()> click(const char* item) {
    return [this, item] {
      const harness::ItemPoint p = harness::itemCentre(options().Gui.get(), item);
      EXPECT_TRUE(p.found) << item;
      clicks_.clickAt(p.x, p.y);
      return true;
    };
  }
  std::function<bool()> clickAt(float x, float y) {
    return [this, x, y] {
      clicks_.clickAt(x, y);
      return true;
    };
  }
  static std::function<bool()> press(int code) {
    return [code] {
      harness::ScriptedClicks::press(code);
      return true;
    };
  }
  // Holds the left button down along the points, one point per frame, then lets go.
  static std::function<bool()> drag(std::vector<std::pair<int, int>> points) {
    auto step = std::make_shared<std::size_t>(0);
    return [points, step] {
      const std::size_t i = (*step)++;
      if (i < points.size()) {
        injectMouseMove(points[i].first, points[i].second);
        if (i == 0) injectMouseButton(1, true);
        return false;
      }
      injectMouseButton(1, false);
      return true;
    };
  }

  // Closes the awards board once it is up; counts it as seen.
  std::function<bool()> closeAwards() {
    return [this] {
      if (!awardsScreen().isOpen() || awardsScreen().alpha < 1) return false;
      ++awardsSeen_;
      harness::ScriptedClicks::press(key::ESCAPE);
      return true;
    };
  }

  harness::ScriptedClicks clicks_{2, 4};
  int awardsSeen_ = 0;
};

TEST_F(OptionsPanel, EachControlChangesItsSettingAndTheFileKeepsIt) {
  const float switchX = TOptions::kSwitchLeft + 30;
  struct Case {
    const char* what;
    float startSound;
    int startFull, startWide;
    std::vector<std::function<bool()>> steps;
    std::string file;
  };
  const std::vector<Case> cases = {
      {"music up", 0.5f, 0, 0, {click("plus1"), click("ok")}, settingsText(0, 0, 0, "0.550000012", kHalf)},
      {"music down twice", 0.5f, 0, 0, {click("minus1"), click("minus1"), press(key::ESCAPE)},
       settingsText(0, 0, 0, "0.399999976", kHalf)},
      {"effects up stops at full", 0.98f, 0, 0, {click("plus2"), click("ok")}, settingsText(0, 0, 0, kHalf, "1")},
      {"effects down stops at off", 0.02f, 0, 0, {click("minus2"), click("ok")}, settingsText(0, 0, 0, kHalf, "0")},
      {"full screen", 0.5f, 0, 0, {clickAt(switchX, TOptions::kFullScreenTop + 18), click("ok")},
       settingsText(1, 0, 0, kHalf, kHalf)},
      {"back to a window turns wide screen off", 0.5f, 1, 1,
       {clickAt(switchX, TOptions::kFullScreenTop + 18), click("ok")}, settingsText(0, 0, 0, kHalf, kHalf)},
      {"wide screen in a window", 0.5f, 0, 0, {clickAt(switchX, TOptions::kWideScreenTop + 18), click("ok")},
       settingsText(0, 1, 0, kHalf, kHalf)},
      {"own cursor", 0.5f, 0, 0, {clickAt(switchX, TOptions::kCursorTop + 18), click("ok")},
       settingsText(0, 0, 1, kHalf, kHalf)},
      {"four-colour suits", 0.5f, 0, 0, {clickAt(switchX, TOptions::kFourColourTop + 18), click("ok")},
       settingsText(0, 0, 0, kHalf, kHalf, 1)},
      // Dragged past the bar's right end, the music stays at full.
      {"music dragged", 0.5f, 0, 0,
       {drag({{barX(0.2f), 290}, {barX(0.6f), 291}, {700, 300}, {900, 310}}), click("ok")},
       settingsText(0, 0, 0, "1", kHalf)},
      // Let go at x 472: (472 - 406) / 265.
      {"effects dragged", 0.5f, 0, 0, {drag({{barX(0.9f), 380}, {barX(0.25f), 385}}), click("ok")},
       settingsText(0, 0, 0, kHalf, "0.249056607")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    set(k.startFull, k.startWide, 0, 0.5f, k.startSound);
    options().fourColour = 0;
    options().openScreen();
    std::filesystem::remove(TOptions::settingsPath());
    EXPECT_EQ(run(&mainMenu(), false, k.steps), "");
    EXPECT_EQ(harness::readFile(TOptions::settingsPath()), k.file) << "saved when the panel closes";
    EXPECT_EQ(globalSnd().musicVol, options().musicVol) << "the sound manager follows";
    EXPECT_EQ(globalSnd().soundVol, options().soundVol);
  }
}

TEST_F(OptionsPanel, TheSwitchesShowTheirStateAndOpenTheDisplay) {
  set(0, 0, 0, 0.5f, 0.5f);
  options().openScreen();
  const auto shown = [](const char* item) { return options().Gui->getItem(item)->_v == 1; };
  const auto mode = [] { return virtualDisplayState().mode; };
  const float switchX = TOptions::kSwitchLeft + 30;
  // Each check runs after the click before it; all of them must run.
  int checks = 0;
  run(&mainMenu(), false,
      {[&] {
         EXPECT_TRUE(shown("off") && !shown("on") && shown("offW") && shown("offC") && shown("offF"));
         EXPECT_FALSE(graphicsFullScreen());
         return ++checks;
       },
       clickAt(switchX, TOptions::kWideScreenTop + 18),
       [&] {
         EXPECT_TRUE(shown("onW") && !shown("offW"));
         EXPECT_FALSE(graphicsFullScreen());
         EXPECT_EQ(mode(), vdisplay::MODE_UNIFORM) << "wide screen waits for full screen";
         return ++checks;
       },
       clickAt(switchX, TOptions::kFullScreenTop + 18),
       [&] {
         EXPECT_TRUE(shown("on") && !shown("off"));
         EXPECT_TRUE(graphicsFullScreen());
         EXPECT_EQ(mode(), vdisplay::MODE_STRETCH) << "wide screen stretches the full screen";
         return ++checks;
       },
       clickAt(switchX, TOptions::kFullScreenTop + 18),
       [&] {
         EXPECT_TRUE(shown("off") && shown("offW")) << "a window has no wide screen";
         EXPECT_FALSE(graphicsFullScreen());
         EXPECT_EQ(mode(), vdisplay::MODE_UNIFORM);
         return ++checks;
       },
       clickAt(switchX, TOptions::kCursorTop + 18),
       [&] {
         EXPECT_TRUE(shown("onC") && !shown("offC"));
         EXPECT_EQ(gMouse()->_v, 1) << "the game draws its own cursor";
         return ++checks;
       },
       clickAt(switchX, TOptions::kFourColourTop + 18),
       [&] {
         EXPECT_TRUE(shown("onF") && !shown("offF"));
         EXPECT_EQ(harness::aceSignColour(*getCardDataById(26)), "blue") << "the faces change at once";
         return ++checks;
       },
       click("ok")});
  EXPECT_EQ(checks, 6);
}

// The four-colour switch outlives the run: read again at the next start, the faces with it;
// a file saved before the switch existed reads as off.
TEST_F(OptionsPanel, FourColourSuitsAreKeptAcrossARestart) {
  const auto savedWith = [](int fourColour) {
    options().fourColour = fourColour;
    options().saveOptions();
    return harness::readFile(TOptions::settingsPath());
  };
  struct Case {
    const char* what;
    std::string file;
    int fourColour;
    const char* diamonds;
  };
  const std::vector<Case> cases = {
      {"saved on", savedWith(1), 1, "blue"},
      {"saved off", savedWith(0), 0, "red"},
      {"from before the switch", "settings {\n\tfullScreen = 0\n\twideScreen = 0\n\tcustomCursor = 0\n"
                                 "\tmusicVolume = 0.5\n\tsoundVolume = 0.5\n}\n", 0, "red"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The run before ended the other way round.
    options().fourColour = 1 - k.fourColour;
    useFourColourFaces(options().fourColour != 0);
    harness::writeFile(TOptions::settingsPath(), k.file);
    options().loadOptions();
    EXPECT_EQ(options().fourColour, k.fourColour);
    EXPECT_EQ(harness::aceSignColour(*getCardDataById(26)), k.diamonds);
  }
}

TEST_F(OptionsPanel, TheEffectsBarChimesAtEachTenth) {
  harness::HeardEffects heard;
  set(0, 0, 0, 0.5f, 0.31f);
  run(&mainMenu(), false, {drag({{barX(0.31f) + 1, 380}, {barX(0.39f), 380}}), [&] {
                             EXPECT_EQ(heard.count("test"), 0) << "within one tenth: silent";
                             return true;
                           },
                           drag({{barX(0.39f), 380}, {barX(0.41f) + 1, 380}}), click("ok")});
  EXPECT_EQ(heard.count("test"), 1) << "crossing 0.4";
}

// The panel as the table's menu: its answer reaches the game.
TEST_F(OptionsPanel, TheTablesMenuRestartsLeavesOrPlaysOn) {
  struct Case {
    const char* what;
    std::vector<std::function<bool()>> steps;
    const char* gameResult;
  };
  // A picture of the menu over the table, for looking at.
  const auto keepPicture = [] {
    if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
      mainGame().alpha = 1;  // the table as it shows once dealt
      mainGame().fade = 0;
      cls();
      options().draw();
      savePixmapPNG(harness::frame(), std::string(keep) + "/options-table.png");
    }
    return true;
  };
  const std::vector<Case> cases = {
      {"play on", {keepPicture, click("ok")}, ""},
      {"escape plays on", {press(key::ESCAPE)}, ""},
      {"restart", {click("restart")}, "RESTART-LEVEL"},
      {"main menu", {click("mainMenu")}, "MAIN-MENU"},
      {"the awards, then play on", {click("awards"), closeAwards(), click("ok")}, ""},
  };
  awardsScreen().setup();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    currentProfile().tryb = "FREE-PLAY";
    mainGame().setLevel(levelManager().getRandomLevel());
    ASSERT_TRUE(mainGame().level);
    mainGame().prepare();
    mainGame().wynik.clear();
    std::size_t next = 0;
    int frames = 0;
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (++frames == 2000) injectQuit();
      const bool panelUp = options().isOpen() && options().alpha == 1;
      const bool boardUp = awardsScreen().isOpen() && awardsScreen().alpha == 1;
      if (clicks_.busy() || next >= k.steps.size() || !(panelUp || boardUp)) return;
      if (k.steps[next]()) ++next;
    };
    mainGame().goMenu();
    frameObserver() = nullptr;
    appTerminate();
    EXPECT_EQ(next, k.steps.size());
    EXPECT_EQ(mainGame().wynik, k.gameResult);
    EXPECT_FALSE(options().Gui->getItem("credits")->_v) << "credits belong to the title's panel";
  }
  EXPECT_EQ(awardsSeen_, 1) << "the board showed, between two showings of the menu";
}

TEST_F(OptionsPanel, TheAwardsOpenBetweenTwoShowingsOfThePanel) {
  awardsScreen().setup();
  // Over the title the panel answers for the title, which shows the board and the panel
  // again (the title's own loop); here the panel's answer is what the title acts on.
  EXPECT_EQ(run(&mainMenu(), false, {click("awards")}), "AWARDS");
}

TEST_F(OptionsPanel, TheTitlesPanelRollsTheCreditsAndStaysOpenAfterThem) {
  credits().setup();
  bool rolled = false;
  const std::string result = run(&mainMenu(), false,
                                 {click("credits"),
                                  [&] {
                                    if (credits().alpha < 1) return false;
                                    rolled = credits().isOpen() && !credits().lista.empty();
                                    clicks_.clickAt(300, 300);  // anywhere closes them
                                    return true;
                                  },
                                  [] { return !credits().isOpen(); }, click("ok")});
  EXPECT_TRUE(rolled);
  EXPECT_EQ(result, "") << "back on the panel, then closed with OK";
}

// Pictures loaded before the display changes still draw after it, in a window again.
TEST_F(OptionsPanel, PicturesSurviveTheDisplaySwitch) {
  set(0, 0, 0, 0.5f, 0.5f);
  options().openScreen();
  const auto drawBar = [] {
    cls();
    setColor(255, 255, 255);
    setAlpha(1);
    setBlend(BLEND_ALPHA);
    drawImage(options().pasek, 100, 100);
    return harness::frame();
  };
  const TPixmap before = drawBar();
  options().switchScreen();
  EXPECT_TRUE(graphicsFullScreen());
  options().switchScreen();
  EXPECT_FALSE(graphicsFullScreen());
  const TPixmap after = drawBar();
  ASSERT_EQ(before.width, after.width);
  EXPECT_EQ(before.pixels, after.pixels);
  int lit = 0;
  for (std::size_t i = 0; i < after.pixels.size(); i += 4) lit += after.pixels[i] > 40 ? 1 : 0;
  EXPECT_GT(lit, 1000) << "the bar is drawn, not a blank";
}

}  // namespace

namespace {

// The display switch trusts the size the window really has, not the size it asked for: a
// desktop that gives full screen at another size than the one asked for, and a window
// manager that puts a window at a size of its own, leave the picture whole and the
// pointer on the controls under it.
TEST_F(OptionsPanel, TheDisplayFollowsTheSizeTheWindowReallyHas) {
  const int askedW = globals().desktopWidth, askedH = globals().desktopHeight;
  const auto pointerAtTheMiddle = [](int w, int h) {
    injectMouseMove(w / 2, h / 2);
    pollSystem();
    EXPECT_NEAR(virtualMouseX(), 512, 2);
    EXPECT_NEAR(virtualMouseY(), 384, 2);
  };
  options().openScreen();
  // Full screen asked at 1280 x 1024 on a display that gives its own 1024 x 768.
  globals().desktopWidth = 1280;
  globals().desktopHeight = 1024;
  options().switchScreen();
  ASSERT_TRUE(graphicsFullScreen());
  flipFrame();
  TPixmap shown = harness::frame();
  EXPECT_EQ(graphics().g_width, shown.width) << "the picture is drawn for the window there is";
  EXPECT_EQ(graphics().g_height, shown.height);
  pointerAtTheMiddle(shown.width, shown.height);
  // Back in a window, which the window manager then makes 640 x 480.
  options().switchScreen();
  ASSERT_FALSE(graphicsFullScreen());
  setWindowSize(640, 480);
  flipFrame();
  shown = harness::frame();
  EXPECT_EQ(shown.width, 640);
  EXPECT_EQ(graphics().g_width, 640);
  EXPECT_EQ(graphics().g_height, 480);
  pointerAtTheMiddle(640, 480);
  globals().desktopWidth = askedW;
  globals().desktopHeight = askedH;
}

}  // namespace
