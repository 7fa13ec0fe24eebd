// The tutorial's tips: each trigger shows its tip once and never again for the same player
// (a restart included), tips bound to a stage and level, the marker file and free play that
// silence them, a blocking tip holding the table, the switch for the glowing cards, and
// the shipped tips read as a player reads them.

#include "progress/tutorial.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_content_fixture.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "effects/captions.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/image.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "game/card.h"
#include "game/level.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"
#include "gui/text.h"
#include "progress/level_end_screen.h"
#include "progress/profile.h"
#include "progress/profile_manager.h"
#include "progress/shop.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

namespace {

// Builds a test tip with the given id, screen id, trigger, stage, level and blocking flag. Its
// place is fixed at (512, 384); later tests rely on that point to find the panel and to measure
// clicks around it.
TipPtr makeTip(const std::string& id, const std::string& screen, const std::string& startAt, int stage = 0,
               int level = 0, int blocked = 0) {
  auto tip = std::make_shared<TTip>();
  tip->id = id;
  tip->ekran = screen;
  tip->startAt = startAt;
  tip->nrStageu = stage;
  tip->nrLevelu = level;
  tip->blocked = blocked;
  tip->dim = TDim(512, 384);
  return tip;
}

class Tutorial : public WithGameScreens {
 protected:
  void SetUp() override {
    WithGameScreens::SetUp();
    // The real tips and GUI are kept here and put back in TearDown, so each test can replace them
    // freely.
    saved_ = tutorial().tips;
    savedGui_ = tutorial().gui;
    tutorial().actTip = nullptr;
    tutorial().lastClosed = -1;
    // A GUI of its own: close buttons and the switch, all on the pop-up's button picture.
    const std::string dir = harness::makeTempFolder("tutorial-gui") + "/";
    harness::writeFile(dir + "yes.png", harness::readFile("gfx/gui/popUp/yes.png"));
    std::string gui = "FONT f18 { URL = \"serif.ttf\" SIZE = 18 }\n";
    const struct {
      const char* name;
      int x, y;
    } buttons[] = {{"ok", 512, 600}, {"ok1", 512, 560}, {"ok2", 512, 520}, {"on", 300, 400}, {"off", 300, 400}};
    for (const auto& b : buttons)
      gui += std::string("BUTTON ") + b.name + " {\n TYP = TEXT_SPEC_BUTTON2\n POSITION = \"" + std::to_string(b.x) + " " +
             std::to_string(b.y) + "\"\n GFX = \"yes.png\"\n TXT = \"OK\"\n FONT = f18\n}\n";
    harness::writeFile(dir + "tutorial.gui", gui);
    tutorial().gui = loadGui(dir + "tutorial.gui");
    // Each panel becomes a plain white 400 x 300 picture. The free play test relies on that when
    // it reads 255 at the panel's centre.
    for (ImagePtr& panel : tutorial().panels) panel = whiteTestPicture(400, 300);
    globals().noTutorial = 0;
    // Quest mode at stage 1, level 1, over an empty level as the main game's table in the NORMAL
    // state: the baseline every trigger case changes from.
    TProfile& p = currentProfile();
    p.tryb = "QUEST";
    p.stageID = 1;
    p.levelID = 1;
    table_ = newEmptyLevel();
    mainGame().level = table_;
    mainGame().state = "NORMAL";
  }
  void TearDown() override {
    frameObserver() = nullptr;
    // Puts back what SetUp saved and replaced, and drops the test panels and the active tip, so no
    // state leaks into the next test.
    tutorial().tips = saved_;
    tutorial().gui = savedGui_;
    tutorial().actTip = nullptr;
    for (ImagePtr& panel : tutorial().panels) panel = nullptr;
    globals().noTutorial = 0;
    WithGameScreens::TearDown();
  }

  // These tips, all of them still to be shown.
  static void useTips(const std::vector<TipPtr>& tips) {
    // Marks every tip as still to be shown: the profile's lesson list receives all tip ids.
    tutorial().tips = tips;
    tutorial().actTip = nullptr;
    std::vector<std::string> ids = tutorial().allTipIds();
    currentProfile().lekcjeTutoriala.assign(ids.begin(), ids.end());
  }
  static bool inLessons(const std::string& id) {
    for (const std::string& l : currentProfile().lekcjeTutoriala)
      if (l == id) return true;
    return false;
  }
  static std::string shown() { return tutorial().actTip ? tutorial().actTip->id : ""; }
  // Closes the tip on screen at once (its own close button, faded out), and lets the pause
  // before the next tip pass.
  static void closeTip() {
    if (!tutorial().actTip) return;
    tutorial().actTip->alpha = tutorial().actTip->dAlpha = 0;
    tutorial().actTip->update(mainGame());
    advanceFakeClock(TTutorial::kPauseMs);
  }

  LevelPtr table_;

 private:
  std::vector<TipPtr> saved_;
  GuiPtr savedGui_;
};

TEST_F(Tutorial, EachTriggerShowsItsTipOnceAndNeverAgain) {
  struct Case {
    const char* trigger;
    TEkran* screen;
    std::function<void(bool)> hold;  // makes the trigger hold, or not
  };
  TMainGame& game = mainGame();
  // Each case pairs a trigger with the screen it is tested on, and hold(true) or hold(false) sets
  // the trigger's condition. For example, COMBO holds at driveN 6 and not at 5. BEGIN on the shop
  // needs alpha 1 (0.6 does not hold), and WILD-PICK-UP needs a sword with a equal to 1 (0.5 does
  // not hold).
  const Case cases[] = {
      {"BEGIN", &game, [&](bool on) { game.state = on ? "NORMAL" : "BEGIN"; }},
      {"BEGIN", &sklep(), [](bool on) { sklep().alpha = on ? 1.0f : 0.6f; }},
      {"BEGIN", &levelEndScreen(), [](bool on) { levelEndScreen().panelS = on ? 1.0f : 0.8f; }},
      {"COMBO", &game, [this](bool on) { table_->driveN = on ? 6 : 5; }},
      {"ROCKS", &game, [this](bool on) { table_->jestRocks = on; }},
      {"ICE", &game, [this](bool on) { table_->jestIce = on; }},
      {"WILD-CARDS", &game, [this](bool on) { table_->jestWildCards = on; }},
      {"MAGIC-CARDS", &game, [this](bool on) { table_->jestMagic = on; }},
      {"SNOW", &game,
       [this](bool on) {
         table_->cards.clear();
         auto card = std::make_shared<TCard>();
         card->utrudnienie3 = on;
         table_->cards.push_back(card);
       }},
      {"TOKENS", &game,
       [](bool on) {
         resourcesInPlay().clear();
         if (on) resourcesInPlay().push_back(newResource(nullptr, 10, 100, 100));
       }},
      {"POMIN", &game, [&](bool on) { game.kartaPominieta = on; }},
      {"MAGIC-PICK-UP", &game,
       [](bool on) {
         currentProfile().magicCards.clear();
         if (on) currentProfile().magicCards.push_back(std::make_shared<TCardData>());
       }},
      {"WILD-PICK-UP", &game,
       [](bool on) {
         currentProfile().swords.clear();
         auto sword = std::make_shared<TSword>();
         sword->a = on ? 1.0f : 0.5f;  // still fading in: not yet in the player's hand
         currentProfile().swords.push_back(sword);
       }},
  };
  // For each case: a fresh tip bound to that screen and trigger. It must not show while the
  // trigger fails and stays in the lessons. It must not show on another screen. It shows on its
  // own screen and leaves the lessons. After closing it must never return.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trigger) + " on " + c.screen->id);
    // The state is reset each round because the BEGIN case on the main game switches it.
    game.state = "NORMAL";
    useTips({makeTip("TIP", c.screen->id, c.trigger)});
    c.hold(false);
    tutorialUpdateHook(*c.screen);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(inLessons("TIP"));
    c.hold(true);
    // Another screen never shows it.
    TEkran& other = c.screen == &game ? static_cast<TEkran&>(sklep()) : static_cast<TEkran&>(game);
    tutorialUpdateHook(other);
    EXPECT_EQ(shown(), "");
    tutorialUpdateHook(*c.screen);
    EXPECT_EQ(shown(), "TIP");
    EXPECT_FALSE(inLessons("TIP")) << "seen once";
    closeTip();
    EXPECT_EQ(shown(), "");
    tutorialUpdateHook(*c.screen);
    EXPECT_EQ(shown(), "") << "never again";
    c.hold(false);
  }
}

TEST_F(Tutorial, ASeenTipStaysSeenAfterARestart) {
  useTips({makeTip("FIRST", "MAIN-GAME", "BEGIN"), makeTip("SECOND", "MAIN-GAME", "BEGIN")});
  profileManager().createNewProfile2("Robin");
  TProfile& robin = currentProfile();
  robin.tryb = "QUEST";
  robin.QUEST_startNew();
  // Starting a quest fills the lessons with every tip id in file order.
  ASSERT_EQ(robin.lekcjeTutoriala, (std::list<std::string>{"FIRST", "SECOND"})) << "a new quest has every tip to show";
  tutorialUpdateHook(mainGame());
  EXPECT_EQ(shown(), "FIRST") << "same trigger: in file order";
  closeTip();
  ASSERT_TRUE(robin.save());

  // The process ends and starts again.
  profileManager() = TProfileManager{};
  profileManager().loadProfiles();
  ASSERT_TRUE(profileManager().profile);
  EXPECT_EQ(currentProfile().lekcjeTutoriala, (std::list<std::string>{"SECOND"}));
  currentProfile().tryb = "QUEST";
  tutorialUpdateHook(mainGame());
  EXPECT_EQ(shown(), "SECOND");
  closeTip();
  tutorialUpdateHook(mainGame());
  EXPECT_EQ(shown(), "");

  // A new quest teaches again from the start.
  currentProfile().QUEST_startNew();
  EXPECT_EQ(currentProfile().lekcjeTutoriala.size(), 2u);
}

TEST_F(Tutorial, ATipBoundToAStageAndLevelWaitsForThem) {
  struct Case {
    int tipStage, tipLevel;
    int stage, level;
    bool shows;
  } const cases[] = {
      {2, 3, 2, 3, true}, {2, 3, 2, 4, false}, {2, 3, 1, 3, false},
      {0, 3, 5, 7, true},  // level alone binds nothing
      {2, 0, 5, 7, true},  // nor stage alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tipStage) + "/" + std::to_string(c.tipLevel) + " at " + std::to_string(c.stage) +
                 "/" + std::to_string(c.level));
    useTips({makeTip("TIP", "MAIN-GAME", "BEGIN", c.tipStage, c.tipLevel)});
    currentProfile().stageID = c.stage;
    currentProfile().levelID = c.level;
    tutorialUpdateHook(mainGame());
    EXPECT_EQ(shown(), c.shows ? "TIP" : "");
    EXPECT_EQ(inLessons("TIP"), !c.shows);
  }
}

TEST_F(Tutorial, TheMarkerFileAndFreePlaySilenceTips) {
  useTips({makeTip("TIP", "MAIN-GAME", "BEGIN")});
  // The noTutorial flag alone stops the tip, and nothing is removed from the lessons.
  globals().noTutorial = 1;
  tutorialUpdateHook(mainGame());
  EXPECT_EQ(shown(), "");
  EXPECT_TRUE(inLessons("TIP")) << "nothing leaves the list";

  globals().noTutorial = 0;
  currentProfile().tryb = "FREE-PLAY";
  tutorialUpdateHook(mainGame());
  EXPECT_EQ(shown(), "");
  EXPECT_TRUE(inLessons("TIP"));

  // A tip already on screen is still drawn in free play.
  currentProfile().tryb = "QUEST";
  tutorialUpdateHook(mainGame());
  ASSERT_EQ(shown(), "TIP");
  // Full alpha lets the draw hook render the white test panel. The cleared frame stays dark at the
  // corner, outside the panel.
  tutorial().actTip->alpha = 1;
  currentProfile().tryb = "FREE-PLAY";
  cls();
  tutorialDrawHook(mainGame());
  const TPixmap seen = harness::frame();
  EXPECT_EQ(seen.at(512, 384)[0], 255) << "the panel";
  EXPECT_EQ(seen.at(20, 20)[0], 0) << "the darkened table around it";
}

TEST_F(Tutorial, QuietTableTipsWaitForTheCaptionsToGo) {
  useTestCaptionPictures();
  useTips({makeTip("ROCKS", "MAIN-GAME", "ROCKS")});
  table_->jestRocks = 1;
  // A live caption keeps the tip back. After the captions are cleared, the CAPTION state still
  // keeps it back; only NORMAL lets it show.
  mainGame().caption("play", 512, 300, 2000);
  ASSERT_FALSE(liveCaptions().empty());
  tutorialUpdateHook(mainGame());
  EXPECT_EQ(shown(), "");
  mainGame().state = "CAPTION";
  clearCaptions();
  tutorialUpdateHook(mainGame());
  EXPECT_EQ(shown(), "") << "not while the table shows a caption of its own";
  mainGame().state = "NORMAL";
  tutorialUpdateHook(mainGame());
  EXPECT_EQ(shown(), "ROCKS");
}

TEST_F(Tutorial, ThePassedOverCardTipComesBackEveryTime) {
  useTips({makeTip("POMINIETA", "MAIN-GAME", "POMIN")});
  // The tip shows on each of three rounds and stays in the lessons each time, so it is never
  // counted as seen.
  for (int time = 0; time < 3; ++time) {
    mainGame().kartaPominieta = 1;
    tutorialUpdateHook(mainGame());
    EXPECT_EQ(shown(), "POMINIETA") << time;
    EXPECT_TRUE(inLessons("POMINIETA"));
    closeTip();
  }
}

TEST_F(Tutorial, ABlockingTipHoldsTheTableUntilItsButtonIsClicked) {
  // A blocking tip with panel 1, which is expected to use the ok1 close button.
  TipPtr tip = makeTip("START", "MAIN-GAME", "BEGIN", 0, 0, 1);
  tip->nrPanelu = 1;
  useTips({tip});
  int frames = 0;
  bool okShown = false, othersHidden = true;
  harness::ScriptedClicks clicks(2, 2);
  // The hook runs the blocking tip's own loop, and this observer drives each of its frames at 17
  // ms of fake clock, with a 600-frame cap. Every idle frame records whether ok1 shows and whether
  // ok and ok2 have stayed hidden. At frame 80 it checks the tip is fully shown and clicks ok1.
  frameObserver() = [&] {
    ++frames;
    advanceFakeClock(17);
    if (frames > 600) injectQuit();
    if (clicks.busy()) return;
    const GuiPtr& gui = tutorial().gui;
    okShown = gui->getItem("ok1")->_v != 0;
    othersHidden = othersHidden && gui->getItem("ok")->_v == 0 && gui->getItem("ok2")->_v == 0;
    if (frames == 80) {
      EXPECT_EQ(tutorial().actTip, tip);
      EXPECT_FLOAT_EQ(tip->alpha, 1) << "faded in over 50 frames";
      const harness::ItemPoint ok = harness::itemCentre(gui.get(), "ok1");
      clicks.clickAt(ok.x, ok.y);
    }
  };
  tutorialUpdateHook(mainGame());  // runs the tip's own loop
  frameObserver() = nullptr;
  EXPECT_EQ(shown(), "");
  EXPECT_TRUE(okShown) << "the close button of its panel";
  EXPECT_TRUE(othersHidden);
  // Closing must come after the click at frame 80 and well before 200 frames, which allows for the
  // fade-out.
  EXPECT_GT(frames, 80);
  EXPECT_LT(frames, 200) << "closed by its button, faded out";
}

// Two tips due at once come one after the other with a pause between, and Escape or
// Enter closes a tip as its button does, without reaching the table beneath.
TEST_F(Tutorial, TipsComeOneAtATimeAndAKeyClosesThem) {
  // The same run for Escape and for Enter. lastClosed is reset before each round so the first tip
  // can show at once.
  for (const int closeKey : {key::ESCAPE, key::ENTER}) {
    SCOPED_TRACE(closeKey);
    useTips({makeTip("FIRST", "MAIN-GAME", "BEGIN"), makeTip("SECOND", "MAIN-GAME", "BEGIN")});
    tutorial().lastClosed = -1;
    tutorialUpdateHook(mainGame());
    ASSERT_EQ(shown(), "FIRST");
    tutorial().actTip->alpha = 1;
    injectKey(closeKey, true);
    injectKey(closeKey, false);
    int frames = 0;
    // Runs the hook frame by frame for at most 200 frames until the first tip is gone.
    for (; frames < 200 && shown() == "FIRST"; ++frames) {
      advanceFakeClock(17);
      tutorialUpdateHook(mainGame());
    }
    EXPECT_LT(frames, 200) << "the key faded the tip out";
    // keyHit reading 0 means the tip consumed the key, so the table never sees it.
    EXPECT_EQ(keyHit(closeKey), 0) << "the key stayed with the tip";
    // The second waits, though its trigger holds all the while.
    long long waited = 0;
    // Waits in 17 ms steps, up to 10 s, for the second tip. It must take at least 2000 ms even
    // though its trigger holds the whole time.
    for (; waited < 10000 && shown().empty(); waited += 17) {
      advanceFakeClock(17);
      tutorialUpdateHook(mainGame());
    }
    EXPECT_EQ(shown(), "SECOND");
    EXPECT_GE(waited, 2000) << "a pause between two tips";
    closeTip();
  }
}

TEST_F(Tutorial, ATipThatLetsPlayGoOnKeepsItsClicksFromTheTable) {
  useTips({makeTip("COMBO", "MAIN-GAME", "COMBO")});
  // driveN 8 holds the COMBO trigger. Half alpha leaves the non-blocking tip partly shown while
  // the table stays in play.
  table_->driveN = 8;
  tutorialUpdateHook(mainGame());
  ASSERT_EQ(shown(), "COMBO");
  tutorial().actTip->alpha = 0.5f;
  TMouse* mouse = gMouse();
  ASSERT_TRUE(mouse);
  mouse->leftPressed = 1;
  // The 400 x 300 panel centred at (512, 384) spans x 312..712 and y 234..534. (512, 384) is
  // inside it and (900, 700) is outside.
  mouse->x = 512;  // inside the 400 x 300 panel round (512, 384)
  mouse->y = 384;
  EXPECT_FALSE(tableClicked());
  mouse->x = 900;
  mouse->y = 700;
  EXPECT_TRUE(tableClicked());
  mouse->leftPressed = 0;
}

TEST_F(Tutorial, TheCardsTipSwitchesTheGlowOfPlayableCards) {
  useTips({makeTip("cards", "MAIN-GAME", "BEGIN")});
  currentProfile().cardsLightUp = 1;
  tutorialUpdateHook(mainGame());
  ASSERT_EQ(shown(), "cards");
  const GuiPtr& gui = tutorial().gui;
  // Each round first runs the hook, which sets the visible button to match the profile's glow
  // flag: on when set, off when cleared. switchOnOff then flips the flag. Two rounds cover both
  // states.
  for (int round = 0; round < 2; ++round) {
    tutorialUpdateHook(mainGame());
    const bool on = currentProfile().cardsLightUp != 0;
    EXPECT_EQ(gui->getItem("on")->_v != 0, on);
    EXPECT_EQ(gui->getItem("off")->_v != 0, !on);
    tutorial().actTip->switchOnOff();
    EXPECT_EQ(currentProfile().cardsLightUp != 0, !on);
  }
}

// The shipped tips, as the game loads them.
TEST_F(Tutorial, EveryShippedTipReadsWithinItsPanel) {
  // Loads the shipped tips, GUI, panels and fonts in place of the test ones. TearDown then puts
  // the test's saved set back.
  tutorial().setup();
  ASSERT_GE(tutorial().tips.size(), 10u) << "a tip for every feature of the quest";
  for (const char* button : {"ok", "ok1", "ok2", "on", "off"}) EXPECT_TRUE(tutorial().gui->getItem(button)) << button;
  for (const ImagePtr& panel : tutorial().panels) ASSERT_TRUE(panel);
  const std::vector<std::string> screens = {"MAIN-GAME", "SHOP", "LEVEL-SUMMARY"};
  const std::vector<std::string> triggers = {"BEGIN", "COMBO",     "ROCKS",       "ICE",          "WILD-CARDS", "MAGIC-CARDS",
                                             "SNOW",  "TOKENS",    "POMIN",       "MAGIC-PICK-UP", "WILD-PICK-UP"};
  std::vector<std::string> ids;
  for (const TipPtr& tip : tutorial().tips) {
    SCOPED_TRACE(tip->id);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), tip->id), 0) << "ids are unique";
    ids.push_back(tip->id);
    EXPECT_NE(std::find(screens.begin(), screens.end(), tip->ekran), screens.end()) << tip->ekran;
    EXPECT_NE(std::find(triggers.begin(), triggers.end(), tip->startAt), triggers.end()) << tip->startAt;
    EXPECT_FALSE(tip->texts.empty());
    // The panel is centred on the tip's place, so its left edge is dim.x minus half the panel's
    // width, and its top is worked out the same way.
    const ImagePtr& panel = tutorial().panels[tip->nrPanelu];
    const float left = tip->dim.x - static_cast<float>(panel->width) / 2;
    const float top = tip->dim.y - static_cast<float>(panel->height) / 2;
    for (const TTipText& text : tip->texts) {
      EXPECT_EQ(text.txt.find("BEYOND"), std::string::npos) << "a line of tutorial.txt";
      cls();
      // Each text is drawn as the game would draw it; the returned height gives the text's bottom
      // edge, which must stay inside the panel.
      const int height = drawTextBox(text.txt, static_cast<int>(text.x + 1), static_cast<int>(text.y + 1), text.width,
                                     text.align, tutorial().fonts[text.fontN]);
      EXPECT_GE(text.x, left) << text.txt;
      EXPECT_LE(text.x + text.width, left + static_cast<float>(panel->width)) << text.txt;
      EXPECT_GE(text.y, top) << text.txt;
      EXPECT_LE(text.y + static_cast<float>(height), top + static_cast<float>(panel->height)) << text.txt;
    }
    for (const TTipImg& img : tip->images) {
      // Each image must load both ways that get is asked for.
      EXPECT_TRUE(img.picture.get(false)) << img.url;
      EXPECT_TRUE(img.picture.get(true)) << img.url << " in four colours";
    }
  }
  EXPECT_NE(std::find(ids.begin(), ids.end(), "CARDS"), ids.end()) << "the switch for the glowing cards";
}

// Two shipped tips over the first level's table, as a new player meets them.
TEST_F(Tutorial, ShippedTipsOverTheFirstTable) {
  tutorial().setup();
  TProfile& p = currentProfile();
  p.tryb = "QUEST";
  p.stageID = 1;
  p.levelID = 1;
  // Loads the real first level of the quest and puts it on the table. Alpha is set to full and
  // fade cleared, so the table is drawn at full strength under the tip.
  p.loadMyLevel();
  ASSERT_TRUE(p.questLevel);
  mainGame().setLevel(p.questLevel);
  mainGame().state = "NORMAL";
  mainGame().alpha = mainGame().dAlpha = 1;
  mainGame().fade = mainGame().dFade = 0;
  int shots = 0;
  for (const char* id : {"START", "COMBO"}) {
    SCOPED_TRACE(id);
    const TipPtr tip = tutorial().getTip(id);
    ASSERT_TRUE(tip);
    // Each tip is set as the active one and shown at full alpha. The GUI is brought to full alpha
    // and updated first, so the tip's buttons are drawn with it.
    tutorial().actTip = tip;
    tip->reset();
    tip->alpha = 1;
    tutorial().gui->setGuiAlpha(1);
    tutorial().gui->update();
    cls();
    mainGame().draw();
    const TPixmap seen = harness::frame();
    // The panel is lit against the darkened table round it.
    const unsigned char* centre = seen.at(static_cast<int>(tip->dim.x), static_cast<int>(tip->dim.y));
    // A channel sum above 360 (an average above 120) at the tip's place means the panel is lit
    // there. A sum below 384 at (3, 765) means the table is darkened.
    EXPECT_GT(centre[0] + centre[1] + centre[2], 3 * 120) << "the panel at its place";
    const unsigned char* corner = seen.at(3, 765);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 3 * 128) << "the table darkened";
    if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
      savePixmapPNG(seen, std::string(keep) + "/tip-" + std::to_string(++shots) + ".png");
  }
  // Clears the active tip so the real tips loaded here leave none on screen after the test.
  tutorial().actTip = nullptr;
}

}  // namespace
