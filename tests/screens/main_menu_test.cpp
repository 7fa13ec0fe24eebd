// The title screen driven like a player would: through the controller, with the mouse and
// keys on its buttons, headless, with the shipped content.

#include "screens/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "../progress/game_content_fixture.h"
#include "app/control.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "game/main_game.h"
#include "gui/button.h"
#include "progress/level_end_screen.h"
#include "progress/profile_manager.h"
#include "screens/quest_continue.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

namespace {

class TitleScreen : public WithGameScreens {
 protected:
  void SetUp() override {
    WithGameScreens::SetUp();
    mainMenu().setup();
    popUp().setup();
    questContinue().setup();
    ASSERT_TRUE(mainMenu().Gui) << "the title's GUI file loads";
    mainMenu().firstTime = 0;  // the opening zoom is looked at on its own
    profileManager().createNewProfile2("Robin");
  }

  // Runs the title; once its board is up, the player does the steps in order, one per
  // quiet moment (a step answers false to be tried again next frame).
  static std::string run(std::vector<std::function<bool()>> steps) {
    harness::ScriptedClicks clicks(2, 4);
    std::size_t next = 0;
    int frames = 0;
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (++frames == 4000) injectQuit();
      if (clicks.busy() || next >= steps.size()) return;
      if (steps[next]()) ++next;
    };
    clicksNow() = &clicks;
    const std::string result = Control::dispatch("MAIN-MENU");
    frameObserver() = nullptr;
    appTerminate();  // a quit the watch injected is not left for later loops
    clicksNow() = nullptr;
    EXPECT_LT(frames, 4000) << "the title ended by itself";
    return result;
  }

  static harness::ScriptedClicks*& clicksNow() {
    static harness::ScriptedClicks* clicks = nullptr;
    return clicks;
  }

  // Clicks a button of the board once the board is up.
  static std::function<bool()> button(const char* name) {
    return [name] {
      if (mainMenu().menuA < 1 || mainMenu().fade > 0 || popUp().isOpen() || questContinue().isOpen()) return false;
      const harness::ItemPoint p = harness::itemCentre(mainMenu().Gui.get(), name);
      EXPECT_TRUE(p.found) << name;
      clicksNow()->clickAt(p.x, p.y);
      return true;
    };
  }
  // Answers the pop-up on screen: 0 yes, 1 no.
  static std::function<bool()> answer(int n) {
    return [n] {
      const harness::ItemPoint choice = harness::popUpChoice(n);
      if (!choice.found) return false;
      clicksNow()->clickAt(choice.x, choice.y);
      return true;
    };
  }
  // Chooses on the saved quest's scroll once it is fully shown.
  static std::function<bool()> choose(const char* name) {
    return [name] {
      const TQuestContinue& scroll = questContinue();
      if (!scroll.isOpen() || scroll.alpha < 1 || scroll.dAlpha < 1) return false;
      const harness::ItemPoint p = harness::itemCentre(scroll.Gui.get(), name);
      EXPECT_TRUE(p.found) << name;
      clicksNow()->clickAt(p.x, p.y);
      return true;
    };
  }
};

TEST_F(TitleScreen, ButtonsGiveTheirResults) {
  EXPECT_EQ(run({button("PLAY")}), "NEW-QUEST") << "no quest to continue: a new one";
  EXPECT_EQ(currentProfile().tryb, "QUEST");

  EXPECT_EQ(run({button("freeplay")}), "FREE-PLAY");
  EXPECT_EQ(currentProfile().tryb, "FREE-PLAY");
  ASSERT_TRUE(mainGame().level) << "a free-play level is dealt";

  EXPECT_EQ(run({button("EXIT"), answer(0)}), "END");
}

TEST_F(TitleScreen, ASavedQuestIsContinuedOrReplacedOnlyWhenConfirmed) {
  Control::NEW_Quest();
  ASSERT_TRUE(currentProfile().canResumeQuest());
  const LevelPtr saved = currentProfile().questLevel;
  EXPECT_EQ(run({button("PLAY"), choose("resume")}), "RESUME-QUEST");
  // A new quest over the saved one, then "No": the title stays and the quest is intact.
  EXPECT_EQ(run({button("PLAY"), choose("new"), answer(1), button("PLAY"), choose("exit"), button("PLAY"),
                 choose("new"), answer(0)}),
            "NEW-QUEST");
  EXPECT_EQ(currentProfile().questLevel, saved) << "nothing is lost before the controller starts the new quest";
}

// The title comes back after a free-play level whose last button lies over the board's
// Quit: clicks while it fades in are not heard, and Quit itself always asks.
TEST_F(TitleScreen, ClicksWhileFadingInAreNotHeard) {
  int clicksWhileFading = 0;
  const auto clickQuitWhileFading = [&] {
    // A click takes a few frames from move to release: none is started near the end.
    if (mainMenu().fade <= 0.3f) return true;
    EXPECT_FALSE(popUp().isOpen()) << "a click during the fade opened the question";
    const harness::ItemPoint quit = harness::itemCentre(mainMenu().Gui.get(), "EXIT");
    clicksNow()->clickAt(quit.x, quit.y);
    ++clicksWhileFading;
    return false;
  };
  const auto fadedIn = [] {
    EXPECT_FALSE(popUp().isOpen()) << "a click during the fade opened the question";
    return mainMenu().fade == 0;
  };
  EXPECT_EQ(run({clickQuitWhileFading, fadedIn, button("freeplay")}), "FREE-PLAY");
  EXPECT_GT(clicksWhileFading, 0) << "the title faded in";
}

// The free-play summary's Continue leads here: a double click on it must not find a
// button of the title under the pointer, whether shown now or later.
TEST_F(TitleScreen, NoButtonLiesUnderTheSummarysContinue) {
  currentProfile().tryb = "FREE-PLAY";
  levelEndScreen().setup();
  ASSERT_TRUE(levelEndScreen().Gui);
  levelEndScreen()._prepareButtonsCheck();
  const GuiObjectPtr go = levelEndScreen().Gui->getItem("go");
  ASSERT_TRUE(go);
  int buttons = 0;
  for (const GuiObjectPtr& o : mainMenu().Gui->_listaObiektow) {
    if (!std::dynamic_pointer_cast<TButton>(o)) continue;
    ++buttons;
    const TDim& a = *o->dim;
    const TDim& b = *go->dim;
    EXPECT_TRUE(a.x2 <= b.x1 || b.x2 <= a.x1 || a.y2 <= b.y1 || b.y2 <= a.y1)
        << o->_id << " (" << a.x1 << "," << a.y1 << ")-(" << a.x2 << "," << a.y2 << ") lies under Continue";
  }
  EXPECT_GE(buttons, 4);
}

TEST_F(TitleScreen, EscapeAsksBeforeQuitting) {
  EXPECT_EQ(run({[] {
                   if (mainMenu().menuA < 1) return false;
                   harness::ScriptedClicks::press(key::ESCAPE);
                   return true;
                 },
                 answer(1), button("EXIT"), answer(0)}),
            "END");
}

TEST_F(TitleScreen, OnlyTheFirstShowingZoomsIn) {
  mainMenu().firstTime = 1;
  mainMenu().prepare();
  EXPECT_EQ(mainMenu().per, 0);
  mainMenu().prepare();
  EXPECT_EQ(mainMenu().per, 1) << "the second showing starts with the board up";
  EXPECT_EQ(mainMenu().menuA, 1);
}

// The opening zoom lands at once on a click, Enter or Space, also while the white flash
// it opens with still fades; the board then fades in and the click that landed it presses
// nothing.
TEST_F(TitleScreen, AClickOrKeyLandsTheOpeningZoom) {
  const auto click = [] {
    injectMouseButton(1, true);
    injectMouseButton(1, false);
  };
  struct Case {
    const char* what;
    std::function<void()> act;
    float flash;
  } const cases[] = {
      {"a click", click, 0},
      {"Enter", [] { injectKey(key::ENTER, true); injectKey(key::ENTER, false); }, 0},
      {"Space", [] { injectKey(key::SPACE, true); injectKey(key::SPACE, false); }, 0},
      {"a click in the white flash", click, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mainMenu().firstTime = 1;
    mainMenu().prepare();
    mainMenu().fade = c.flash;
    injectMouseMove(512, 384);
    for (int i = 0; i < 5; ++i) {
      advanceFakeClock(17);
      mainMenu().update();
    }
    ASSERT_LT(mainMenu().per, 0.2f) << "still zooming";
    c.act();
    advanceFakeClock(17);
    mainMenu().update();
    EXPECT_EQ(mainMenu().per, 1);
    EXPECT_TRUE(mainMenu().wynik.empty()) << "nothing pressed";
    for (int i = 0; i < 80; ++i) {
      advanceFakeClock(17);
      mainMenu().update();
    }
    EXPECT_EQ(mainMenu().menuA, 1) << "the board is up";
  }
}

TEST_F(TitleScreen, UnknownResultsGoBackToTheTitle) {
  // Must not run anything: the next result is the title screen.
  EXPECT_EQ(Control::dispatch("NO-SUCH-SCREEN"), "MAIN-MENU");
}

// The owl blinks every three seconds and follows the pointer; a picture of the title.
TEST_F(TitleScreen, TheOwlBlinksAndTheBoardFadesIn) {
  mainMenu().firstTime = 1;
  mainMenu().prepare();
  injectMouseMove(200, 300);
  std::vector<int> frames;
  for (int i = 0; i < 600; ++i) {
    advanceFakeClock(17);
    cls();
    mainMenu().update();
    mainMenu().draw();
    frames.push_back(truncToInt(mainMenu().sowa.frame));
    if (i < 599) flipFrame();
  }
  EXPECT_EQ(mainMenu().menuA, 1) << "the board is up after the zoom";
  EXPECT_NE(std::find(frames.begin() + 300, frames.end(), 1), frames.end()) << "a blink once the zoom is over";
  const TPixmap shot = harness::frame();
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) savePixmapPNG(shot, std::string(keep) + "/title.png");

  // The game's name stands in gold over the night sky, left of the moon, where the painted
  // landscape holds only blues.
  const auto goldIn = [](const TPixmap& frame) {
    int gold = 0;
    for (int y = 40; y < 130; ++y)
      for (int x = 70; x < 440; ++x) {
        const unsigned char* px = frame.at(x, y);
        if (px[0] > 180 && px[1] > 130 && px[2] < 110 && px[0] > px[2] + 90) ++gold;
      }
    return gold;
  };
  EXPECT_GT(goldIn(shot), 3000) << "the name is on the title";
  const ImagePtr name = mainMenu().nameGfx;
  mainMenu().nameGfx = nullptr;
  cls();
  mainMenu().draw();
  EXPECT_LT(goldIn(harness::frame()), 50) << "without the name the sky holds no gold";
  mainMenu().nameGfx = name;
}

}  // namespace
