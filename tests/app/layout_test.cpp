// The layout check on the screens around the table, drawn with the texts they can show in
// the states that show the most.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../progress/game_content_fixture.h"
#include "engine/draw.h"
#include "data/texts.h"
#include "engine/text.h"
#include "frame/options.h"
#include "frame/popup.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "progress/album_screens.h"
#include "progress/awards.h"
#include "progress/enter_text.h"
#include "progress/level_end_screen.h"
#include "progress/profile_manager.h"
#include "progress/profile.h"
#include "progress/shop.h"
#include "progress/stats_screen.h"
#include "progress/tutorial.h"
#include "game/sword.h"
#include "screens/main_menu.h"
#include "screens/map.h"
#include "screens/quest_continue.h"
#include "support/layout_check.h"

namespace {

using namespace layout;

class Layout : public WithGameScreens {
 protected:
  void TearDown() override {
    recordDrawnTexts(nullptr);
    WithGameScreens::TearDown();
  }
};

// The checker itself: texts that touch, leave the screen or run into a button are named;
// shadows of one text are not.
TEST(LayoutFaults, NamesTextsThatCollideAndLetsShadowsBe) {
  const std::vector<std::pair<std::string, Box>> ok{{"ok", {400, 500, 600, 540}}};
  struct Case {
    const char* what;
    std::vector<TDrawnText> drawn;
    const char* fault;  // a piece of the report, or "" for none
  } const cases[] = {
      {"apart", {{"a", 10, 10, 50, 30}, {"b", 10, 40, 50, 60}}, ""},
      {"a shadow", {{"a", 10, 10, 50, 30}, {"a", 11, 11, 51, 31}}, ""},
      {"a descender into the next line", {{"Legend", 10, 10, 90, 36}, {"Make", 10, 34, 60, 50}}, "overlaps"},
      {"off the bottom", {{"low", 10, 760, 50, 775}}, "leaves the screen"},
      {"half on a button", {{"more", 420, 530, 480, 550}}, "runs into the button ok"},
      {"a caption inside its button", {{"OK", 480, 510, 520, 530}}, ""},
      {"faded out", {{"gone", 10, 10, 50, 30, 0}, {"here", 10, 10, 50, 30}}, ""},
  };
  for (const Case& c : cases) {
    const std::string faults = layoutFaults(textsOf(c.drawn), ok);
    if (*c.fault == 0) {
      EXPECT_EQ(faults, "") << c.what;
    } else {
      EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": " << faults;
    }
  }
}

// Every award's name and what it is for, held and still to earn.
TEST_F(Layout, TheAwardsBoard) {
  loadAwards();
  ASSERT_EQ(awardList().size(), 13u);
  awardsScreen().setup();
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "to earn");
    currentProfile().awards.clear();
    if (held)
      for (const AwardPtr& a : awardList()) currentProfile().awards.push_back(a->id);
    awardsScreen().prepare(nullptr);
    awardsScreen().alpha = 1;
    EXPECT_EQ(faultsOf(awardsScreen().Gui.get(), [] { awardsScreen().draw(); }), "");
  }
}

// Each stage's objectives on the scroll that drops in when they are met, every one struck
// through and "All objectives achieved!" over them.
TEST_F(Layout, TheObjectivesScrollOfEveryStage) {
  levelEndScreen().setup();  // the objectives' words
  TObjectivesDone& scroll = objectivesDone();
  scroll.setup();
  currentProfile().tryb = "QUEST";
  for (const StagePtr& stage : levelManager().stages) {
    SCOPED_TRACE("stage " + std::to_string(stage->id));
    currentProfile().stageID = stage->id;
    std::vector<std::string> all;
    for (std::size_t i = 0; i < stage->objectives.size(); ++i) all.push_back(std::to_string(i));
    scroll.prepare(nullptr, all);
    scroll._prepareObjectivesDone();
    scroll.state = "WAIT";
    scroll.jump = scroll.jumpH = 0;
    scroll.gAlpha = scroll.crossA = 1;
    scroll.alpha = 1;
    scroll.fade = 0;
    for (const GuiObjectPtr& o : scroll.Gui->_listaObiektow) {
      o->_alpha = o->_dAlpha = 1;
      o->setPosition(o->dim->x, 542);
      o->update(0, 0);
    }
    // No objective leaves a word alone on its last row.
    setImageFont(scroll.font);
    for (const TObjectiveText& o : scroll.objectivesList) {
      const std::vector<std::string> rows = o.rows();
      EXPECT_TRUE(rows.size() < 2 || rows.back().find(' ') != std::string::npos) << o.txt;
    }
    setImageFont(nullptr);
    // The struck lines, then the words that take their place.
    for (const float achieved : {0.0f, 1.0f}) {
      scroll.achievedA = achieved;
      EXPECT_EQ(faultsOf(scroll.Gui.get(), [&] { scroll.draw(); }), "") << (achieved ? "achieved" : "struck");
      if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"); keep && stage->id == 12)
        saveBackBuffer(std::string(keep) + (achieved ? "/objectives-achieved.png" : "/objectives-struck.png"));
    }
  }
}

// The buy pop-up's counts under the wild card bought, with one left to buy and with many.
TEST_F(Layout, TheShopsBuyPopUp) {
  sklep().setup();
  sklep().ekran = nullptr;  // the shop alone: its panel hides whatever lies behind it
  buyPopUp().setup();
  const SwordDataList kinds = currentProfile().getPotencialWildCards();
  ASSERT_FALSE(kinds.empty());
  for (const int owned : {1, 12}) {
    SCOPED_TRACE(std::to_string(owned) + " owned");
    currentProfile().swords.clear();
    int n = 0;
    for (const SwordDataPtr& kind : kinds)
      if (n++ < owned) currentProfile().swords.push_back(newSword(kind->id));
    buyPopUp().prepare(kinds.front());
    buyPopUp().alpha = 1;
    for (const GuiObjectPtr& o : buyPopUp().Gui->_listaObiektow) o->_alpha = o->_dAlpha = 1;
    EXPECT_EQ(faultsOf(buyPopUp().Gui.get(), [] { buyPopUp().draw(); }), "");
  }
}

// The description of every item in the shop, the pointer resting on it.
TEST_F(Layout, TheShopsDescriptions) {
  sklep().setup();
  sklep().ekran = nullptr;  // the shop alone: its panel hides whatever lies behind it
  sklep().alpha = 1;
  currentProfile().score = 0;  // the words for a price the coins do not reach show too
  for (const ShopItemPtr& item : shopItemCatalogue()) {
    SCOPED_TRACE(item->pwrID);
    for (const ShopItemPtr& other : shopItemCatalogue()) other->oa = other == item ? 1.0f : 0.0f;
    EXPECT_EQ(faultsOf(sklep().Gui.get(), [] { sklep().draw(); }), "");
    // Its lines stay on its card.
    int n = 0;
    for (const ShopItemPtr& i : shopItemCatalogue()) {
      if (i == item) break;
      ++n;
    }
    float x = 0, y = 0;
    TSklep::gridPoint(n, x, y);
    std::vector<TDrawnText> log;
    recordDrawnTexts(&log);
    item->drawOver(x, y, 1, sklep().txtPrice, sklep().txtCant, nullptr);
    recordDrawnTexts(nullptr);
    const float cardTop = y + (y <= 500 ? 160.0f : -160.0f) - 100;
    const Box card{x - 120, cardTop, x + 120, cardTop + item->rectH};
    for (const Shown& t : textsOf(log)) EXPECT_TRUE(t.box.inside(card)) << t.text << " " << t.box << " on " << card;
  }
}

// The title's welcome banner with the longest name a player can type.
TEST_F(Layout, TheTitleWithTheLongestName) {
  mainMenu().setup();
  profileManager().createNewProfile2(std::string(TEnterText::kMaxLength, 'W'));
  mainMenu().firstTime = 0;
  mainMenu().prepare();
  mainMenu().menuA = 1;
  for (const GuiObjectPtr& o : mainMenu().Gui->_listaObiektow) o->_alpha = o->_dAlpha = 1;
  EXPECT_EQ(faultsOf(mainMenu().Gui.get(), [] { mainMenu().draw(); }), "");
}

// Every tip of the tutorial on its panel: its lines on the panel, clear of each other, of
// its pictures' places and of its close button.
TEST_F(Layout, EveryTip) {
  tutorial().setup();
  ASSERT_FALSE(tutorial().tips.empty());
  for (const TipPtr& tip : tutorial().tips) {
    SCOPED_TRACE(tip->id);
    tutorial().actTip = tip;
    tip->reset();
    tip->alpha = 1;
    const GuiPtr& gui = tutorial().gui;
    for (const GuiObjectPtr& o : gui->_listaObiektow) o->_alpha = o->_dAlpha = 1;
    gui->update();
    std::vector<TDrawnText> log;
    cls();
    recordDrawnTexts(&log);
    tip->draw(mainGame());
    recordDrawnTexts(nullptr);
    ASSERT_FALSE(textsOf(log).empty());
    EXPECT_EQ(layoutFaults(textsOf(log), buttonsOf(gui.get())), "");
    const ImagePtr& panel = tutorial().panels[std::clamp(tip->nrPanelu, 0, 2)];
    ASSERT_TRUE(panel);
    const float w = static_cast<float>(panel->width), h = static_cast<float>(panel->height);
    const Box sheet{tip->dim.x - w / 2 + 20, tip->dim.y - h / 2 + 20, tip->dim.x + w / 2 - 20, tip->dim.y + h / 2 - 20};
    for (const Shown& t : textsOf(log)) EXPECT_TRUE(t.box.inside(sheet)) << t.text << " " << t.box << " on " << sheet;
  }
  tutorial().actTip = nullptr;
}

// Every sword a player can own, at rest on its arc, lies wholly on the screen, its turned
// card's corners included.
TEST_F(Layout, EveryOwnedSwordLiesOnTheScreen) {
  TProfile& p = currentProfile();
  p.swords.clear();
  for (const SwordDataPtr& kind : swordCatalogue()) p.swords.push_back(newSword(kind->id));
  ASSERT_EQ(p.swords.size(), 13u);
  p.setupAllSwords();
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
    p.tryb = "FREE-PLAY";
    mainGame().setLevel(levelManager().getStageById(1)->getLevel(3));
    mainGame().prepare();
    mainGame().alpha = 1;
    mainGame().fade = 0;
    cls();
    mainGame().draw();
    saveBackBuffer(std::string(keep) + "/swords.png");
  }
  for (const SwordPtr& sword : p.swords) {
    const CardDataPtr kind = sword->cardKind();
    ASSERT_TRUE(kind && kind->img);
    SCOPED_TRACE(kind->id);
    const float w = static_cast<float>(kind->img->width) * sword->s / 2;
    const float h = static_cast<float>(kind->img->height) * sword->s / 2;
    const float turn = (sword->rot + kSwordCardTurn) * 3.14159265f / 180;
    for (const float sx : {-1.0f, 1.0f})
      for (const float sy : {-1.0f, 1.0f}) {
        const float x = sword->dim.x + sx * w * std::cos(turn) - sy * h * std::sin(turn);
        const float y = sword->dim.y + sx * w * std::sin(turn) + sy * h * std::cos(turn);
        EXPECT_TRUE(x >= 0 && x <= 1024 && y >= 0 && y <= 768) << "a corner at " << x << "," << y;
      }
  }
}

// The statistics board of a player with the longest name and the largest figures, every
// stage played and mastered.
TEST_F(Layout, TheStatisticsBoardWithTheLargestFigures) {
  statsScreen().setup();
  profileManager().createNewProfile2(std::string(TEnterText::kMaxLength, 'W'));
  TProfile& p = currentProfile();
  for (TPlayStats* s : {&p.questStats, &p.freeStats})
    *s = {2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647};
  statsScreen().profile = &p;
  statsScreen().ekran = nullptr;
  statsScreen().alpha = 1;
  for (const GuiObjectPtr& o : statsScreen().Gui->_listaObiektow) o->_alpha = o->_dAlpha = 1;
  EXPECT_EQ(faultsOf(statsScreen().Gui.get(), [] { statsScreen().draw(); }), "");
  statsScreen().profile = nullptr;
}

// The pop-up with the longest things it is asked to say: each of the players' panel's
// lines (names, files and reasons as long as they come), and the title's questions.
TEST_F(Layout, ThePopUpWithEachOfItsLongestTexts) {
  popUp().setup();
  mainMenu().setup();
  const std::string name(TEnterText::kMaxLength, 'W');
  std::vector<std::string> texts = {mainMenu().txtAreYouSure, mainMenu().txtAreYouSure2};
  const TTxtFile lines = loadTextFile("txt/en/profileManager.txt");
  for (int n = 13; n <= 20; ++n) {
    std::string text = getText(lines, n);
    text = str::replaceAll(text, "#NAME#", name);
    text = str::replaceAll(text, "#FILE#", "profile.dat.damaged-12");
    text = str::replaceAll(text, "#REASON#", getText(lines, 16));
    text = str::replaceAll(text, "#ERROR#", "Read-only file system");
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    for (const int showNo : {0, 1}) {
      SCOPED_TRACE(text + (showNo ? " (yes / no)" : " (OK)"));
      popUp().prepare(text, nullptr, showNo);
      popUp().alpha = 1;
      for (const GuiObjectPtr& o : popUp().Gui->_listaObiektow) o->_alpha = o->_dAlpha = 1;
      popUp().Gui->update();
      EXPECT_EQ(faultsOf(popUp().Gui.get(), [] { popUp().draw(); }), "");
      if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"); keep && text.size() > 150)
        saveBackBuffer(std::string(keep) + "/pop-up-long.png");
    }
  }
}

// The players' panel full (eleven players, the list scrolled to its end), each with the
// longest name, and the options panel over the title and over the table.
TEST_F(Layout, ThePlayersPanelAndTheOptions) {
  mainMenu().setup();
  profileManager().setup();
  for (int i = 0; i < 11; ++i) profileManager().createNewProfile2(std::string(TEnterText::kMaxLength - 2, 'W') + std::to_string(10 + i));
  profileManager().prepare(nullptr);
  profileManager().alpha = 1;
  for (const GuiObjectPtr& o : profileManager().Gui->_listaObiektow) o->_alpha = o->_dAlpha = 1;
  profileManager().Gui->update();
  EXPECT_EQ(faultsOf(profileManager().Gui.get(), [] { profileManager().draw(); }), "") << "the players' panel";
  options().setup();
  for (const bool inGame : {false, true}) {
    options().prepare(nullptr, inGame);
    options().alpha = 1;
    for (const GuiObjectPtr& o : options().Gui->_listaObiektow) o->_alpha = o->_dAlpha = 1;
    options().Gui->update();
    EXPECT_EQ(faultsOf(options().Gui.get(), [] { options().draw(); }), "") << (inGame ? "over the table" : "over the title");
  }
}

// The name entry with the longest name, the saved quest's scroll, the quest's map at every
// stage, and the table's head-up display with the largest figures of the stage with the
// longest name.
TEST_F(Layout, TheNameEntryTheQuestScrollTheMapAndTheTable) {
  enterText().setup();
  enterText().prepare(nullptr, std::string(TEnterText::kMaxLength, 'W'), 0);
  enterText().alpha = 1;
  for (const GuiObjectPtr& o : enterText().Gui->_listaObiektow) o->_alpha = o->_dAlpha = 1;
  enterText().Gui->update();
  EXPECT_EQ(faultsOf(enterText().Gui.get(), [] { enterText().draw(); }), "") << "the name entry";

  questContinue().setup();
  questContinue().prepare(nullptr);
  questContinue().alpha = 1;
  for (const GuiObjectPtr& o : questContinue().Gui->_listaObiektow) o->_alpha = o->_dAlpha = 1;
  questContinue().Gui->update();
  EXPECT_EQ(faultsOf(questContinue().Gui.get(), [] { questContinue().draw(); }), "") << "the saved quest's scroll";

  TProfile& p = currentProfile();
  p.tryb = "QUEST";
  mapa().setup();
  for (const StagePtr& stage : levelManager().stages) {
    SCOPED_TRACE("the map at stage " + std::to_string(stage->id));
    p.stageID = stage->id;
    p.levelID = 1;
    mapa().prepare();
    mapa().alpha = 1;
    if (mapa().Gui)
      for (const GuiObjectPtr& o : mapa().Gui->_listaObiektow) o->_alpha = o->_dAlpha = 1;
    EXPECT_EQ(faultsOf(mapa().Gui.get(), [] { mapa().draw(); }), "");
  }

  for (const StagePtr& stage : levelManager().stages) {
    SCOPED_TRACE("the table at stage " + std::to_string(stage->id));
    p.stageID = stage->id;
    p.levelID = stage->levelCount();
    p.score = 9999999;
    TMainGame& game = mainGame();
    game.setLevel(stage->getLevel(p.levelID));
    game.prepare();
    game.level->score = 9999999;
    game.level->driveN = 52;
    game.level->driveMN = 7;
    game.alpha = 1;
    game.fade = 0;
    EXPECT_EQ(faultsOf(game.Gui.get(), [&game] { game.draw(); }), "");
  }
}

}  // namespace
