// The profile manager as a player uses it over the title: adding, renaming, deleting and
// picking players, each checked after the game starts again; the names it refuses; and the
// pop-up's answers.

#include "progress/profile_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game_content_fixture.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "gui/button.h"
#include "progress/enter_text.h"
#include "progress/stats_screen.h"
#include "screens/main_menu.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

namespace {

using Step = std::function<bool()>;

class ProfileScreens : public WithGameScreens {
 protected:
  void SetUp() override {
    WithGameScreens::SetUp();
    createFolder(globals().dataFolder + "/Profiles");
    mainMenu().setup();
    mainMenu().firstTime = 0;
    popUp().setup();
    enterText().setup();
    profileManager().setup();
    statsScreen().setup();
  }

  // The process ends and starts again: only what is on disk comes back.
  static void restart() {
    profileManager() = TProfileManager{};
    profileManager().setup();
    profileManager().loadProfiles();
  }

  static std::vector<std::string> names() {
    std::vector<std::string> list;
    for (const ProfilePtr& p : profileManager().profiles) list.push_back(p->name);
    return list;
  }
  static std::string current() { return profileManager().profile ? profileManager().profile->name : "(none)"; }
  static ProfilePtr listed(const std::string& name) {
    for (const ProfilePtr& p : profileManager().profiles)
      if (p->name == name) return p;
    return nullptr;
  }

  // A player with some progress of its own, saved.
  static void player(const std::string& name, int stage, int score) {
    profileManager().createNewProfile2(name);
    currentProfile().stageID = stage;
    currentProfile().score = score;
    ASSERT_TRUE(profileManager().save());
  }

  // Runs the manager over the title; the steps run in order, one per quiet frame (a step
  // answers false to be tried again). The manager must close by itself.
  std::string run(std::vector<Step> steps) {
    std::size_t next = 0;
    int frames = 0;
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (++frames == 6000) injectQuit();
      if (clicks_.busy() || next >= steps.size()) return;
      if (steps[next]()) ++next;
    };
    const std::string result = profileManager().mainLoop(&mainMenu());
    frameObserver() = nullptr;
    appTerminate();
    EXPECT_EQ(next, steps.size()) << "every step was taken";
    EXPECT_LT(frames, 6000) << "the manager closed";
    return result;
  }

  // A screen is ready for the player: fully shown and not closing.
  static bool ready(const TEkran& screen) { return screen.isOpen() && screen.alpha == 1 && screen.dAlpha == 1; }
  static bool managerReady() { return ready(profileManager()) && !enterText().isOpen() && !popUp().isOpen(); }

  Step click(const char* item) {
    return [this, item] {
      if (!managerReady()) return false;
      const harness::ItemPoint p = harness::itemCentre(profileManager().Gui.get(), item);
      EXPECT_TRUE(p.found) << item;
      clicks_.clickAt(p.x, p.y);
      return true;
    };
  }
  Step row(const std::string& name) {
    return [this, name] {
      if (!managerReady()) return false;
      TProfileManager& m = profileManager();
      for (int r = 0; r < TProfileManager::kRows; ++r) {
        const ProfilePtr p = m.row(m.startN + r);
        if (p && p->name == name) {
          clicks_.clickAt(TProfileManager::kRowX, TProfileManager::kRowTop + TProfileManager::kRowHeight * static_cast<float>(r) + 12);
          return true;
        }
      }
      ADD_FAILURE() << "no row " << name;
      return true;
    };
  }
  // Types into the name entry once it is up; `keys` are pressed after the text.
  static Step type(const std::string& text, std::vector<int> keys = {}) {
    return [text, keys] {
      if (!ready(enterText()) || popUp().isOpen()) return false;
      if (!text.empty()) injectText(text);
      for (int k : keys) harness::ScriptedClicks::press(k);
      return true;
    };
  }
  static Step pressOnEntry(int key) {
    return [key] {
      if (!ready(enterText()) || popUp().isOpen()) return false;
      harness::ScriptedClicks::press(key);
      return true;
    };
  }
  Step answer(int n) {
    return [this, n] {
      const harness::ItemPoint choice = harness::popUpChoice(n);
      if (!choice.found) return false;
      clicks_.clickAt(choice.x, choice.y);
      return true;
    };
  }
  static Step check(std::function<void()> look) {
    return [look] {
      look();
      return true;
    };
  }
  // Looks once the manager is back in front (a pop-up or the name entry closed).
  static Step checkOnManager(std::function<void()> look) {
    return [look] {
      if (!managerReady()) return false;
      look();
      return true;
    };
  }
  // Looks once the name entry holds that text.
  static Step checkEntry(const std::string& entry, std::function<void()> look) {
    return [entry, look] {
      if (!ready(enterText()) || enterText().entry != entry) return false;
      look();
      return true;
    };
  }

  // Runs the real title screen with the steps, as run does for the manager alone; the
  // title must end (the player quits it).
  std::string runTitle(std::vector<Step> steps) {
    std::size_t next = 0;
    int frames = 0;
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (++frames == 12000) injectQuit();
      if (clicks_.busy() || next >= steps.size()) return;
      if (steps[next]()) ++next;
    };
    const std::string result = mainMenu().mainLoop();
    frameObserver() = nullptr;
    appTerminate();
    EXPECT_EQ(next, steps.size()) << "every step was taken";
    EXPECT_LT(frames, 12000) << "the title closed";
    return result;
  }
  // A click on a title's item once its menu takes clicks.
  Step clickTitle(const char* item) {
    return [this, item] {
      TMainMenu& title = mainMenu();
      if (profileManager().isOpen() || popUp().isOpen() || title.menuA < 1 || title.fade > 0) return false;
      const harness::ItemPoint p = harness::itemCentre(title.Gui.get(), item);
      EXPECT_TRUE(p.found) << item;
      clicks_.clickAt(p.x, p.y);
      return true;
    };
  }

  harness::ScriptedClicks clicks_{2, 4};
};

// The welcome banner on the title opens the manager, where a player is added, renamed,
// picked and deleted by clicks and keys; the banner then greets the player picked.
TEST_F(ProfileScreens, TheTitlesBannerOpensTheManager) {
  player("ROBIN", 3, 500);
  const auto bannerText = [] { return mainMenu().Gui->get<TButton>("manager")->_txt; };
  const std::string result = runTitle({
      clickTitle("manager"), click("NEW"), type("Ada", {key::ENTER}),
      checkOnManager([] { EXPECT_EQ(profileManager()._profilesList.size(), 2u) << "added"; }),
      row("ADA"), click("RENAME"), type("", std::vector<int>(3, key::BACKSPACE)), type("Bea", {key::ENTER}),
      row("ROBIN"), click("DELETE"), answer(0), row("BEA"), click("OK"),
      [bannerText] {
        if (profileManager().isOpen()) return false;
        EXPECT_NE(bannerText().find("BEA"), std::string::npos) << bannerText();
        return true;
      },
      [](){ if (profileManager().isOpen() || mainMenu().menuA < 1) return false;
            harness::ScriptedClicks::press(key::ESCAPE); return true; },
      answer(0)});
  EXPECT_EQ(str::upper(result), "END");
  restart();
  EXPECT_EQ(names(), (std::vector<std::string>{"BEA"}));
  EXPECT_EQ(current(), "BEA");
  EXPECT_EQ(fileType(globals().dataFolder + "/Profiles/" + TProfile::idOf("ROBIN") + "/profile.dat"), 1)
      << "a deleted player's progress stays on disk";
}

// The statistics board opens from the title with the current player's figures, and from
// the players' panel with the selected player's; Escape or its OK closes it.
TEST_F(ProfileScreens, TheStatisticsBoardShowsThePlayersFiguresFromTheTitleAndThePanel) {
  player("ROBIN", 1, 0);
  // The longest figures there can be, for the board's columns.
  currentProfile().questStats = {2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647,
                                 2147483647, 2147483647};
  currentProfile().freeStats = currentProfile().questStats;
  currentProfile().stageBests = {{1, 2147483647, 1}};
  ASSERT_TRUE(profileManager().save());
  player("ANNA", 1, 0);
  currentProfile().questStats.levelsPlayed = 5;
  currentProfile().questStats.levelsWon = 4;
  currentProfile().freeStats.secondsPlayed = 3 * 3600 + 5 * 60 + 9;
  ASSERT_TRUE(profileManager().save());

  const auto boardUp = [] { return ready(statsScreen()); };
  // Looks at the board once it is up, then closes it with key (or its OK when key is 0).
  const auto onBoard = [this, boardUp](const char* shot, std::function<void()> look, int key) -> Step {
    return [this, boardUp, shot, look, key] {
      if (!boardUp()) return false;
      look();
      harness::keepScreenshot(statsScreen(), shot);
      if (key != 0) {
        harness::ScriptedClicks::press(key);
      } else {
        const harness::ItemPoint ok = harness::itemCentre(statsScreen().Gui.get(), "go");
        EXPECT_TRUE(ok.found);
        clicks_.clickAt(ok.x, ok.y);
      }
      return true;
    };
  };
  const Step boardGone = [] { return !statsScreen().isOpen(); };
  const auto figure = [](const std::string& label) {
    for (const TStatsScreen::Row& r : statsScreen().figureRows())
      if (r.label == label) return r;
    ADD_FAILURE() << "no row " << label;
    return TStatsScreen::Row{};
  };
  const std::string result = runTitle({
      clickTitle("STATS"),
      onBoard("statistics-title.png",
              [&figure] {
                EXPECT_NE(statsScreen().title().find("ANNA"), std::string::npos) << statsScreen().title();
                EXPECT_EQ(figure("Levels played").quest, "5");
                EXPECT_EQ(figure("Share won").quest, "80 %");
                EXPECT_EQ(figure("Time played").free, "3 h 05 min");
                EXPECT_EQ(figure("Levels played").free, "0") << "free play is counted apart";
              },
              key::ESCAPE),
      boardGone, clickTitle("manager"), row("ROBIN"), click("STATS"),
      onBoard("statistics-players.png",
              [&figure] {
                EXPECT_NE(statsScreen().title().find("ROBIN"), std::string::npos) << statsScreen().title();
                EXPECT_EQ(figure("Levels played").quest, "2147483647");
                EXPECT_EQ(figure("Share won").quest, "100 %");
                EXPECT_EQ(figure("Time played").quest, "596523 h") << "hours alone past a hundred";
                const std::vector<TStatsScreen::Row> stages = statsScreen().stageRows();
                ASSERT_FALSE(stages.empty());
                EXPECT_EQ(stages.front().quest, "2147483647");
                EXPECT_EQ(stages.front().free, "1") << "stage 1 mastered";
                EXPECT_EQ(stages.back().quest, "-") << "a stage never played";
              },
              0),
      boardGone, click("CANCEL"),
      [] {
        if (profileManager().isOpen() || mainMenu().menuA < 1) return false;
        harness::ScriptedClicks::press(key::ESCAPE);
        return true;
      },
      answer(0)});
  EXPECT_EQ(str::upper(result), "END");
  EXPECT_EQ(current(), "ANNA") << "looking at a player's figures picks no one";
}

// A save that failed away from any screen is told on the title, in a pop-up of the game's
// own, once.
TEST_F(ProfileScreens, TheTitleTellsOnceThatProgressCannotBeSaved) {
  player("ROBIN", 3, 500);
  resetNotices();
  std::filesystem::remove_all(globals().dataFolder + "/Profiles");
  harness::writeFile(globals().dataFolder + "/Profiles", "a file where the players' folder should be");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(profileManager().save());
  int told = 0;
  const std::string result = runTitle({
      [&told] {
        if (!popUp().isOpen() || popUp().alpha < 1) return false;
        ++told;
        EXPECT_NE(popUp().txt.find("cannot be saved"), std::string::npos) << popUp().txt;
        cls();
        popUp().draw();
        if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
          savePixmapPNG(harness::frame(), std::string(keep) + "/save-failed.png");
        return true;
      },
      answer(0),
      [] {
        if (popUp().isOpen() || mainMenu().menuA < 1) return false;
        EXPECT_FALSE(noticesWaiting());
        EXPECT_FALSE(profileManager().save()) << "still failing, not told again";
        harness::ScriptedClicks::press(key::ESCAPE);
        return true;
      },
      [&told] {
        if (!popUp().isOpen()) return false;
        EXPECT_EQ(popUp().txt.find("cannot be saved"), std::string::npos) << "the quit question, not the notice again";
        return true;
      },
      answer(0)});
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(str::upper(result), "END");
  resetNotices();
  std::filesystem::remove(globals().dataFolder + "/Profiles");
}

// Names whose saved progress is on disk but not on the list (a player deleted from it):
// a new player of that name takes the progress up when the player says yes, and nothing
// is made when they say no; renaming someone to it is refused. Nothing is overwritten.
TEST_F(ProfileScreens, ANameWithProgressOnDiskIsNeverOverwritten) {
  player("ROBIN", 3, 500);
  player("ANNA", 5, 77);
  run({row("ROBIN"), click("DELETE"), answer(0), click("OK")});
  restart();
  ASSERT_EQ(names(), (std::vector<std::string>{"ANNA"}));
  const std::string robin = globals().dataFolder + "/Profiles/" + TProfile::idOf("ROBIN") + "/profile.dat";
  const std::string robinsFile = harness::readFile(robin);

  run({row("ANNA"), click("RENAME"), type("", std::vector<int>(4, key::BACKSPACE)), type("Robin", {key::ENTER}),
       answer(0), click("NEW"), type("Robin", {key::ENTER}), answer(1), click("OK")});
  restart();
  EXPECT_EQ(names(), (std::vector<std::string>{"ANNA"})) << "renaming refused, the new player declined";
  EXPECT_EQ(listed("ANNA")->score, 77);
  EXPECT_EQ(harness::readFile(robin), robinsFile);

  run({click("NEW"), type("Robin", {key::ENTER}), answer(0), click("OK")});
  restart();
  EXPECT_EQ(names(), (std::vector<std::string>{"ANNA", "ROBIN"}));
  ASSERT_TRUE(listed("ROBIN"));
  EXPECT_EQ(listed("ROBIN")->stageID, 3) << "the progress on disk, taken up";
  EXPECT_EQ(listed("ROBIN")->score, 500);
}

TEST_F(ProfileScreens, ANewPlayerIsMadeAndPickedAndBothKeepTheirProgress) {
  player("ROBIN", 3, 500);
  run({click("NEW"), type("Anna", {key::ENTER}), click("OK")});
  EXPECT_EQ(names(), (std::vector<std::string>{"ROBIN", "ANNA"}));
  EXPECT_EQ(current(), "ANNA") << "the new row is picked";

  restart();
  EXPECT_EQ(names(), (std::vector<std::string>{"ROBIN", "ANNA"}));
  EXPECT_EQ(current(), "ANNA");
  ASSERT_TRUE(listed("ROBIN"));
  EXPECT_EQ(listed("ROBIN")->stageID, 3);
  EXPECT_EQ(listed("ROBIN")->score, 500);

  // Picking the other player again.
  run({row("ROBIN"), click("OK")});
  restart();
  EXPECT_EQ(current(), "ROBIN");
  EXPECT_EQ(currentProfile().score, 500);
}

TEST_F(ProfileScreens, ARenamedPlayerKeepsItsProgressUnderItsNewName) {
  player("ROBIN", 3, 500);
  player("ANNA", 5, 77);
  const std::string robinsOldFolder = listed("ROBIN")->folder();
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    int stage, score;
  } const cases[] = {{"not the current player", "ROBIN", "ROBYN", 3, 500}, {"the current player", "ANNA", "ANNIE", 5, 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string keep = current();
    run({row(c.from), click("RENAME"), type("", std::vector<int>(5, key::BACKSPACE)), type(c.to, {key::ENTER}),
         row(keep == c.from ? c.to : keep), click("OK")});
    restart();
    ASSERT_TRUE(listed(c.to)) << "listed under the new name";
    EXPECT_FALSE(listed(c.from));
    EXPECT_EQ(listed(c.to)->stageID, c.stage) << "its progress came along";
    EXPECT_EQ(listed(c.to)->score, c.score);
  }
  EXPECT_EQ(current(), "ANNIE");
  EXPECT_EQ(fileType(robinsOldFolder), 0) << "the old folder moved, not copied";
}

TEST_F(ProfileScreens, DeletingAsksFirstAndCancelBringsThePlayerBack) {
  player("ROBIN", 3, 500);
  player("ANNA", 5, 77);
  // Deleted, then Cancel: nothing happened.
  run({row("ROBIN"), click("DELETE"), answer(0), checkOnManager([] { EXPECT_EQ(profileManager()._profilesList.size(), 1u); }),
       click("CANCEL")});
  restart();
  EXPECT_EQ(names(), (std::vector<std::string>{"ROBIN", "ANNA"}));

  // "No" keeps the player; "yes" and OK deletes; the current player deleted: the first left
  // takes over, and the last player cannot be deleted.
  run({row("ANNA"), click("DELETE"), answer(1), checkOnManager([] { EXPECT_EQ(profileManager()._profilesList.size(), 2u); }),
       click("DELETE"), answer(0), row("ROBIN"), checkOnManager([] {
         const GuiObjectPtr del = profileManager().Gui->getItem("DELETE");
         EXPECT_FALSE(del->_v && del->_a) << "the last player stays";
       }),
       click("OK")});
  restart();
  EXPECT_EQ(names(), (std::vector<std::string>{"ROBIN"}));
  EXPECT_EQ(current(), "ROBIN");
  EXPECT_EQ(currentProfile().score, 500);
}

TEST_F(ProfileScreens, TakenNamesAreRefusedEvenForPlayersMadeThisVisit) {
  player("ROBIN", 1, 0);
  run({click("NEW"), type("zed", {key::ENTER}),
       // A second "ZED" before the list is committed: the same folder, refused.
       click("NEW"), type("ZeD"), checkEntry("ZED", [] {
         EXPECT_EQ(enterText().exists, 1);
         EXPECT_FALSE(enterText().Gui->getItem("ok")->_v) << "no OK for a taken name";
       }),
       pressOnEntry(key::ENTER), answer(0), pressOnEntry(key::ESCAPE),
       // Renaming to another player's name is refused the same way.
       row("ROBIN"), click("RENAME"), type("", std::vector<int>(5, key::BACKSPACE)), type("ZED", {key::ENTER}),
       answer(0), pressOnEntry(key::ESCAPE), click("OK")});
  restart();
  EXPECT_EQ(names(), (std::vector<std::string>{"ROBIN", "ZED"}));
}

TEST_F(ProfileScreens, WithElevenPlayersTheListScrollsOnce) {
  for (int i = 1; i <= 11; ++i) player("P" + std::to_string(i), 1, 0);
  run({check([] { EXPECT_EQ(profileManager().row(profileManager().startN)->name, "P1"); }), click("DOWN"),
       check([] {
         EXPECT_EQ(profileManager().startN, 1);
         EXPECT_EQ(profileManager().row(profileManager().startN + 9)->name, "P11");
         const GuiObjectPtr down = profileManager().Gui->getItem("DOWN");
         EXPECT_FALSE(down->_v && down->_a) << "the last player is on the last row";
       }),
       click("UP"), check([] { EXPECT_EQ(profileManager().startN, 0); }), click("CANCEL")});
}

// Without a mouse: the arrows pick a player, the list scrolling with them; Tab goes to OK
// and Enter presses it.
TEST_F(ProfileScreens, PlayersArePickedByKeys) {
  for (int i = 1; i <= 11; ++i) player("P" + std::to_string(i), 1, 0);
  const auto keys = [](std::vector<int> codes) {
    return Step([codes] {
      if (!managerReady()) return false;
      for (int k : codes) harness::ScriptedClicks::press(k);
      return true;
    });
  };
  const auto focusOn = [](const char* item) {
    return Step([item] {
      if (!managerReady()) return false;
      TGui& gui = *profileManager().Gui;
      if (str::equalsIgnoreCase(gui._focused, item) && navigatingByKeys()) return true;
      harness::ScriptedClicks::press(key::TAB);
      return false;
    });
  };
  std::string picked;
  const std::string result =
      run({keys(std::vector<int>(12, key::UP)), checkOnManager([] {
             EXPECT_EQ(profileManager().clicked->name, profileManager().row(0)->name);
             EXPECT_EQ(profileManager().startN, 0);
           }),
           keys(std::vector<int>(12, key::DOWN)), checkOnManager([] {
             EXPECT_EQ(profileManager().clicked, profileManager().row(10)) << "the last player";
             EXPECT_EQ(profileManager().startN, 1) << "the list scrolled to show the player picked";
           }),
           keys({key::UP}), checkOnManager([&picked] {
             EXPECT_EQ(profileManager().clicked, profileManager().row(9));
             picked = profileManager().row(9)->name;
           }),
           focusOn("OK"), keys({key::ENTER})});
  EXPECT_EQ(current(), picked) << "OK took the player the arrows picked";
  (void)result;
}

// Typing a name: what a name may hold, one character at a time.
TEST(NameEntry, TypingKeepsPrintableNameCharactersOnly) {
  TEnterText& e = enterText();
  struct Case {
    std::u32string typed;
    const char* entry;
  } const cases[] = {
      {U"ab c", "ABC"},
      {U"\"{}()[]+-= *!@#$%^&\\/?<>.,:;'", ""},  // every forbidden character
      {U"a\tb\x1b\x7f\x85" "c", "ABC"},          // control characters
      {U"abcdefghijklmnopq", "ABCDEFGHIJKLMNO"},  // 15 at most
      {U"zo\u00eb", "ZO\u00cb"},
  };
  for (const Case& c : cases) {
    e.entry.clear();
    for (const char32_t ch : c.typed) e.type(ch);
    EXPECT_EQ(e.entry, c.entry);
  }
  struct Name {
    const char* name;
    bool good;
  } const names[] = {{"ANNA", true}, {"R2", true}, {"", false}, {"__", false}, {"~", false}, {"\u00c9", true}};
  for (const Name& n : names) EXPECT_EQ(TEnterText::goodName(n.name), n.good) << n.name;
}

TEST_F(ProfileScreens, APopUpAnswersByKeysAndAMessageHasOneButton) {
  struct Case {
    int showNo;
    int key;
    bool pointerOverNo;
    int answer;
  } const cases[] = {{1, key::ESCAPE, false, 0}, {1, key::ENTER, true, 1}, {0, key::ESCAPE, false, 0}, {0, key::ENTER, false, 1}};
  int shots = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.showNo) + " " + std::to_string(c.key));
    bool oneButton = false;
    std::string caption;
    frameObserver() = [&] {
      advanceFakeClock(17);
      TPopUp& pop = popUp();
      if (!pop.isOpen() || pop.alpha < 1 || pop.dAlpha < 1) return;
      const GuiObjectPtr no = pop.Gui->getItem("no");
      oneButton = !no->_v;
      caption = pop.Gui->get<TButton>("yes")->_txt;
      if (c.pointerOverNo) {
        const harness::ItemPoint p = harness::itemCentre(pop.Gui.get(), "no");
        injectMouseMove(static_cast<int>(p.x), static_cast<int>(p.y));
      }
      if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"); keep && c.showNo && shots++ == 0) {
        cls();
        pop.draw();
        savePixmapPNG(harness::frame(), std::string(keep) + "/pop-up.png");
      }
      harness::ScriptedClicks::press(c.key);
    };
    const int got = popUp().mainLoop("Delete the player 'ROBIN'?", &mainMenu(), c.showNo);
    frameObserver() = nullptr;
    EXPECT_EQ(got, c.answer);
    EXPECT_EQ(oneButton, c.showNo == 0);
    EXPECT_EQ(caption, c.showNo ? popUp().txtYes : popUp().txtOk);
  }
  EXPECT_EQ(popUp().txtOk, "OK");
}

// The manager and the name entry as a player sees them over the title.
TEST_F(ProfileScreens, TheManagerAndTheNameEntryOverTheTitle) {
  player("ROBIN", 1, 0);
  player("ANNA", 1, 0);
  player("CARL", 1, 0);
  const auto shot = [](const char* file, TEkran& screen) {
    return check([file, &screen] {
      cls();
      screen.draw();
      const TPixmap seen = harness::frame();
      // The rows' gold names show on the panel's slate.
      int gold = 0;
      for (int y = 245; y < 245 + 3 * 24; ++y)
        for (int x = 480; x < 600; ++x) {
          const unsigned char* px = seen.at(x, y);
          gold += px[0] > 180 && px[1] > 150 && px[2] < 140;
        }
      EXPECT_GT(gold, 30) << file;
      if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) savePixmapPNG(seen, std::string(keep) + "/" + file);
    });
  };
  run({row("ANNA"), shot("profile-manager.png", profileManager()), click("NEW"), type("Dora"),
       [shot] {
         if (!ready(enterText())) return false;
         return shot("enter-name.png", enterText())();
       },
       pressOnEntry(key::ESCAPE), click("CANCEL")});
}

}  // namespace
