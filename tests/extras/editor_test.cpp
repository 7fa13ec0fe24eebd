// The level editor driven like a developer drives it, with injected keys and clicks on the
// fake clock: a small level laid out, marked, moved, turned, saved through the file dialog,
// loaded back and compared; the level tool accepts the saved file.

#include "extras/editor.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "app/startup.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "effects/background.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "game/card_data.h"
#include "game/main_game.h"
#include "support/harness.h"

namespace {

// What a saved card is made of.
struct Laid {
  int id;
  float x, y, rot;
  int rocks, ice, force;
  bool operator==(const Laid&) const = default;
};

std::vector<Laid> laidOut(const TLevel& level) {
  std::vector<Laid> out;
  for (const CardPtr& card : level.cards)
    out.push_back({card->cd ? card->cd->id : 0, card->x, card->y, card->rot, card->utrudnienie1, card->utrudnienie2,
                   card->forceSide});
  return out;
}

std::vector<int> deckIds(const TLevel& level) {
  std::vector<int> ids;
  for (const CardDataPtr& kind : level.deck) ids.push_back(kind->id);
  return ids;
}

class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = currentDir();
    ASSERT_TRUE(changeDir(harness::gameFolder()));
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    mouse = std::make_unique<TMouse>();
    useFakeClock(true);
    loadGameContent();
    folder = harness::makeTempFolder("editor") + "/";
    editor().levelsFolder = folder;
    editor().prepare();
  }
  void TearDown() override {
    editor().level.reset();
    mainGame().level.reset();
    editor().levelsFolder = "data/levels/";
    changeDir(previous);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      advanceFakeClock(17);
      cls();
      editor().update();
      editor().draw();
    }
  }
  void moveTo(int x, int y) {
    injectMouseMove(x, y);
    frames(2);
  }
  void click(int x, int y) {
    moveTo(x, y);
    injectMouseButton(1, true);
    frames(1);
    injectMouseButton(1, false);
    frames(2);
  }
  void press(int code) {
    injectKey(code, true);
    frames(1);
    injectKey(code, false);
    frames(1);
  }
  // Types into the file dialog and confirms.
  void type(const std::string& text) {
    injectText(text);
    frames(1);
    press(key::ENTER);
  }

  std::string previous, folder;
  std::unique_ptr<TMouse> mouse;
};

TEST_F(Editor, LaysOutSavesAndLoadsALevel) {
  TEditor& ed = editor();
  ASSERT_NE(ed.level, nullptr);
  EXPECT_TRUE(ed.level->cards.empty());

  // Two cards side by side and one lying across both.
  click(300, 300);
  click(420, 300);
  click(360, 380);
  ASSERT_EQ(ed.level->cards.size(), 3u);
  const CardPtr left = ed.level->cards.front(), right = *std::next(ed.level->cards.begin()),
                top = ed.level->cards.back();
  EXPECT_EQ(top->x, 360);
  EXPECT_EQ(top->y, 380);

  // Rocks on the left card, ice on the right, the top one face up; keys pressed away from
  // the cards do nothing, then or later.
  moveTo(900, 600);
  press('Z');
  moveTo(270, 250);
  press('Z');
  moveTo(455, 250);
  press('W');
  moveTo(360, 430);
  press('F');
  EXPECT_EQ(left->utrudnienie1, 1);
  EXPECT_EQ(left->utrudnienie2, 0);
  EXPECT_EQ(right->utrudnienie2, 1);
  EXPECT_EQ(top->forceSide, 1);

  // The top card pulled 50 pixels down keeps where it was held; the wheel turns the right one.
  moveTo(360, 430);
  injectMouseButton(1, true);
  frames(1);
  for (int y = 440; y <= 480; y += 10) moveTo(360, y);
  injectMouseButton(1, false);
  frames(2);
  EXPECT_EQ(ed.level->cards.size(), 3u) << "pulling a card lays no new one";
  EXPECT_EQ(top->x, 360);
  EXPECT_EQ(top->y, 430);
  moveTo(455, 250);
  injectWheel(1);
  frames(2);
  EXPECT_EQ(right->rot, 15);

  // The hammer that breaks the rocks, laid with Space.
  moveTo(700, 300);
  press(key::SPACE);
  ASSERT_EQ(ed.level->cards.size(), 4u);
  EXPECT_EQ(ed.level->cards.back()->cd->id, kHammerCardId);

  // The first click found the deck empty and made a full one: three of it lie on the
  // table. Ten more come from a second deck, and no card has a third copy.
  EXPECT_EQ(ed.level->deck.size(), 49u);
  press(key::F1);
  EXPECT_EQ(ed.level->deck.size(), 59u);
  std::map<int, int> copies;
  for (const CardPtr& card : ed.level->cards)
    if (card->cd->id != kHammerCardId) ++copies[card->cd->id];
  for (const CardDataPtr& kind : ed.level->deck) ++copies[kind->id];
  EXPECT_EQ(copies.size(), 52u);
  int doubled = 0;
  for (const auto& entry : copies) {
    EXPECT_LE(entry.second, 2) << "card " << entry.first;
    doubled += entry.second == 2;
  }
  EXPECT_EQ(doubled, 10);

  const std::vector<Laid> made = laidOut(*ed.level);
  const std::vector<int> madeDeck = deckIds(*ed.level);
  EXPECT_TRUE(ed.changed);

  // Saved through the dialog under a typed name.
  press('S');
  ASSERT_TRUE(ed.dialog.open);
  type("first try");
  EXPECT_FALSE(ed.dialog.open);
  const std::string saved = folder + "first try.lvl";
  ASSERT_EQ(fileType(saved), 1) << "saved where the dialog said";
  EXPECT_EQ(ed.levelUrl, saved);
  EXPECT_FALSE(ed.changed);
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) saveBackBuffer(std::string(keep) + "/editor.png");

  // A new level, then the saved one picked in the dialog and loaded back whole.
  press('N');
  EXPECT_TRUE(ed.level->cards.empty());
  EXPECT_EQ(ed.levelUrl, "");
  press('L');
  ASSERT_TRUE(ed.dialog.open);
  EXPECT_EQ(ed.dialog.files, std::vector<std::string>{"first try.lvl"});
  press(key::ENTER);
  EXPECT_EQ(ed.levelUrl, saved);
  EXPECT_EQ(laidOut(*ed.level), made);
  EXPECT_EQ(deckIds(*ed.level), madeDeck);

  // The level tool reads the file the editor wrote and finds nothing wrong with it.
  const std::string cmd = std::string("'") + LEVELTOOL_PATH + "' check --deals 4 --file '" + saved + "' 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_EQ(out.find("REFUSED"), std::string::npos) << out;
  EXPECT_NE(out.find("first try.lvl"), std::string::npos) << out;

  // Nothing unsaved: Escape leaves at once, back to the title.
  press(key::ESCAPE);
  EXPECT_EQ(ed.wynik, "MAIN-MENU");
}

// Escape over unsaved changes asks first; yes goes back to the title, never out of the
// program, and no stays.
TEST_F(Editor, LeavingWithChangesAsksAndGoesBackToTheTitle) {
  struct Case {
    int answer;
    const char* result;
  } const cases[] = {{key::ENTER, "MAIN-MENU"}, {key::ESCAPE, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TEditor& ed = editor();
    ed.prepare();
    click(400, 400);
    ASSERT_TRUE(ed.changed) << "a card laid";
    int asked = 0;
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (++asked == 30) {
        injectKey(c.answer, true);
        injectKey(c.answer, false);
      }
      if (asked == 600) injectQuit();
    };
    press(key::ESCAPE);
    frameObserver() = nullptr;
    EXPECT_GE(asked, 30) << "the question was shown";
    EXPECT_LT(asked, 600) << "and answered";
    EXPECT_EQ(ed.wynik, c.result);
    EXPECT_FALSE(appTerminatePending());
  }
}

TEST_F(Editor, DialogKeepsNamesInsideTheFolder) {
  struct Case {
    const char* typed;
    const char* file;  // "" : refused
  } const cases[] = {{"level 7", "level 7.lvl"}, {"  spaced  ", "spaced.lvl"}, {"x.lvl", "x.lvl"},
                     {"../up", ""},             {"/etc/passwd", ""},         {"a\\b", ""},
                     {"..", ""},                {"", ""},                    {".hidden", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(TLevelFileDialog::fileName(c.typed), c.file);
  }
  // A refused name leaves the dialog open; Escape closes it without saving.
  click(300, 300);
  press('S');
  type("../escape");
  EXPECT_TRUE(editor().dialog.open);
  press(key::ESCAPE);
  EXPECT_FALSE(editor().dialog.open);
  EXPECT_EQ(editor().wynik, "") << "Escape in the dialog only closes the dialog";
  EXPECT_EQ(fileType(folder + "../escape.lvl"), 0);
  EXPECT_TRUE(editor().changed);
}

// Left and Right step through the backgrounds, wrapping at both ends.
TEST_F(Editor, ArrowsStepThroughTheBackgrounds) {
  TEditor& ed = editor();
  const int count = static_cast<int>(backgroundCatalogue().size());
  ASSERT_GT(count, 1);
  EXPECT_EQ(ed.level->backGroundId, 1);
  press(key::LEFT);
  EXPECT_EQ(ed.level->backGroundId, count);
  ASSERT_NE(ed.level->background, nullptr);
  EXPECT_TRUE(ed.level->background->loaded());
  press(key::RIGHT);
  press(key::RIGHT);
  EXPECT_EQ(ed.level->backGroundId, 2);
  // With Shift the arrows move every card instead.
  click(500, 400);
  injectKey(key::LSHIFT, true);
  injectKey(key::RIGHT, true);
  frames(10);
  injectKey(key::RIGHT, false);
  injectKey(key::LSHIFT, false);
  frames(1);
  EXPECT_EQ(ed.level->backGroundId, 2);
  EXPECT_NEAR(ed.level->cards.front()->x, 510, 1);
}

}  // namespace
