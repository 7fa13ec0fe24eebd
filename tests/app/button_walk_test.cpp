// Every button a player can press does something they can see. The whole game runs from a fresh
// machine, played by clicks only: on each screen and dialog on top, every active, visible button is
// pressed once (those that lead away last), and each press must be followed by something visible:
// another screen or dialog, the one on top closing, or a changed picture (a value, a toggle, a list
// moved). The walk goes from the title through its dialogs (the statistics board among them), free
// play and the table's menu, back to the title, a new quest's story, map and first level played to
// its end, the level end board with its shop, album and awards, on to the next level, and back to
// the title to quit. The walk is made twice: by the mouse, and by keys alone, where every button
// must be reached by Tab and pressed by Enter (the table's by their own keys), and the table is
// played by the arrows.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/credits.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "frame/popup.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "progress/album_screens.h"
#include "progress/awards.h"
#include "progress/enter_text.h"
#include "progress/level_end_screen.h"
#include "progress/profile_manager.h"
#include "progress/shop.h"
#include "progress/stats_screen.h"
#include "progress/tutorial.h"
#include "screens/main_menu.h"
#include "screens/map.h"
#include "screens/quest_continue.h"
#include "screens/story.h"
#include "support/harness.h"

namespace {

constexpr unsigned kFrameMs = 33;
constexpr int kMaxFrames = 60000;

// One screen or dialog as the walk sees it.
struct Place {
  std::string name;
  std::function<bool()> onTop;  // open (the walk asks the innermost first)
  std::function<TGui*()> gui;
  std::function<bool()> ready;  // shown and taking clicks
  TEkran* drawn;                // what draws the whole picture while it is on top
  // Buttons that lead away, pressed after all others, in this order; the last is pressed
  // again whenever the walk passes by once everything here has been tried.
  std::vector<std::string> leaving;
  // Buttons the walk leaves alone.
  std::vector<std::string> leftAlone = {};
};

// A dialog fully shown and not closing; a whole screen besides not fading out.
bool shown(const TEkran& s) { return s.alpha >= 1 && s.dAlpha >= 1; }
bool fullyShown(const TEkran& s) { return shown(s) && s.dFade == 0; }

std::vector<Place> places() {
  const auto gui = [](TEkran& s) { return [&s] { return s.Gui.get(); }; };
  return {
      {"pop-up", [] { return popUp().isOpen(); }, gui(popUp()), [] { return shown(popUp()); }, &popUp(), {"yes", "no"}},
      {"name entry", [] { return enterText().isOpen(); }, gui(enterText()), [] { return shown(enterText()); },
       &enterText(), {"cancel", "ok"}},
      {"award", [] { return giveAward().isOpen(); }, [] { return nullptr; }, [] { return false; }, &giveAward(), {}},
      {"tip", [] { return tutorial().actTip != nullptr; }, [] { return tutorial().gui.get(); },
       [] { return tutorial().actTip && tutorial().actTip->alpha >= 1; }, nullptr, {"ok", "ok1", "ok2"}},
      {"objectives scroll", [] { return objectivesDone().isOpen(); }, gui(objectivesDone()),
       [] { return objectivesDone().state == "WAIT" && objectivesDone().crossA >= 1; }, &objectivesDone(), {"ok"}},
      {"awards board", [] { return awardsScreen().isOpen(); }, gui(awardsScreen()), [] { return shown(awardsScreen()); },
       &awardsScreen(), {"go"}},
      {"album", [] { return magicCardsScreen().isOpen(); }, gui(magicCardsScreen()),
       [] { return shown(magicCardsScreen()); }, &magicCardsScreen(), {"ok"}},
      {"shop", [] { return sklep().isOpen(); }, gui(sklep()), [] { return sklep().alpha >= 1 && sklep().state == "START"; },
       &sklep(), {"exit"}},
      {"credits", [] { return credits().isOpen(); }, gui(credits()), [] { return shown(credits()); }, &credits(), {}},
      {"options", [] { return options().isOpen(); }, gui(options()), [] { return shown(options()); }, &options(),
       {"awards", "credits", "restart", "mainMenu", "ok"},
       // Full screen: the offscreen window would take another size, and the clicks'
       // places with it; the options' own tests switch it.
       {"on", "off"}},
      {"statistics", [] { return statsScreen().isOpen(); }, gui(statsScreen()), [] { return shown(statsScreen()); },
       &statsScreen(), {"go"}},
      {"players", [] { return profileManager().isOpen(); }, gui(profileManager()), [] { return shown(profileManager()); },
       &profileManager(), {"CANCEL", "OK"}},
      {"saved quest", [] { return questContinue().isOpen(); }, gui(questContinue()),
       [] { return shown(questContinue()); }, &questContinue(), {"exit", "new", "resume"}},
      {"level end", [] { return levelEndScreen().isOpen(); }, gui(levelEndScreen()),
       [] { return levelEndScreen().state == "WAIT" && levelEndScreen().tAlpha >= 1 && levelEndScreen().dFade == 0; },
       &levelEndScreen(), {"go"}},
      {"title", [] { return str::upper(globals().controllerResult) == "MAIN-MENU"; }, gui(mainMenu()),
       [] { return mainMenu().menuA >= 1 && mainMenu().fade <= 0 && mainMenu().dFade == 0; }, &mainMenu(),
       {"freeplay", "PLAY"}},
      {"story", [] { return str::upper(globals().controllerResult) == "STORY"; }, gui(story()),
       [] { return story().fade <= 0 && story().dFade == 0; }, &story(), {"skip"}},
      {"map", [] { return str::upper(globals().controllerResult) == "MAPA"; }, gui(mapa()),
       [] { return fullyShown(mapa()); }, &mapa(), {"menu", "play"}},
      {"table", [] {
         const std::string r = str::upper(globals().controllerResult);
         return r == "MAIN-GAME" || r == "FREE-PLAY";
       },
       gui(mainGame()),
       [] { return mainGame().state == "NORMAL" && flights().empty() && mainGame().alpha >= 1 && mainGame().fade <= 0; },
       &mainGame(), {}},
  };
}

// What a player sees: which places are open and what the picture holds.
struct Seen {
  std::string open;
  std::string items;    // which of the top place's items show and take clicks
  std::string closing;  // each screen's fade and alpha targets: a screen on its way out
  std::string result;
  TPixmap picture;
};

class ButtonWalker {
 public:
  // byKeys: no pointer at all; a button is reached by Tab and pressed by Enter, the table
  // played by the arrows, Enter and D.
  explicit ButtonWalker(bool byKeys) : byKeys_(byKeys) {}

  std::map<std::string, std::vector<std::string>> alive, dead;  // by place
  std::map<std::string, std::vector<std::string>> unreachable;  // by place: Tab never came to them
  std::set<std::string> visited;
  bool finished = false;

  void onFrame() {
    ++frame_;
    if (!frozen_) advanceFakeClock(kFrameMs);
    if (frame_ > kMaxFrames) {
      ADD_FAILURE() << "the walk did not end";
      return;
    }
    if (!step_ && then_) {
      const std::function<void()> then = std::move(then_);
      then_ = nullptr;
      then();
      return;
    }
    if (step_) {
      step_();
      return;
    }
    const Place* top = topPlace();
    if (std::getenv("TARNWICK_WALK_TRACE") && frame_ % 200 == 0)
      std::fprintf(stderr, "frame %d: %s%s\n", frame_, top ? top->name.c_str() : "(none)",
                   top && top->ready() ? " ready" : "");
    if (!top) return;
    visited.insert(top->name);
    if (top->name == "award" || !top->ready()) return;
    if (leavingForGood_) return leave(*top);
    if (top->name == "table") return table(*top);
    if (top->name == "name entry" && !typed_) {
      typed_ = true;
      injectText("Wren");
      return;
    }
    const std::vector<GuiObjectPtr> untried = buttonsToTry(*top);
    if (!untried.empty()) return press(*top, untried.front());
    if (top->name == "credits" || top->name == "title" || !top->leaving.empty()) {
      if (top->name == "credits") return harness_press(key::ESCAPE);
      pressAgain(*top);
    }
  }

 private:
  std::vector<Place> places_ = places();
  std::set<std::string> tried_;  // place + button
  int frame_ = 0;
  bool frozen_ = false;
  bool typed_ = false;
  bool leavingForGood_ = false;
  int boardGoes_ = 0;
  std::function<void()> step_;  // the action under way, frame by frame
  std::function<void()> then_;  // what follows once it is over
  bool byKeys_ = false;

  // The table's own buttons answer keys of their own.
  static int keyOf(const std::string& place, const std::string& id) {
    if (place == "table" && str::equalsIgnoreCase(id, "undo")) return 'Z';
    if (place == "table" && str::equalsIgnoreCase(id, "menu")) return key::ESCAPE;
    if (place == "table" && str::equalsIgnoreCase(id, "hint")) return 'H';
    return 0;
  }

  // Tab until the GUI's focus rests on the item, then what follows; an item Tab never
  // comes to is written down.
  void focusThen(const std::string& place, TGui* gui, const std::string& id, std::function<void()> then) {
    int tabs = 0;
    step_ = [this, place, gui, id, then, tabs]() mutable {
      if (str::equalsIgnoreCase(gui->_focused, id) && navigatingByKeys()) {
        then_ = then;
        step_ = nullptr;
        return;
      }
      if (++tabs > 80) {
        unreachable[place].push_back(id);
        step_ = nullptr;
        return;
      }
      if (tabs % 2 == 1) harness_press(key::TAB);
    };
  }

  static void harness_press(int code) {
    injectKey(code, true);
    injectKey(code, false);
  }

  const Place* topPlace() const {
    for (const Place& p : places_)
      if (p.onTop()) return &p;
    return nullptr;
  }

  static bool canPress(const GuiObjectPtr& o) {
    return o && o->_class == GUI_BUTTON && o->_v && o->_a && o->_alpha >= 0.5f && o->dim->x2 > o->dim->x1;
  }
  static bool leftAlone(const Place& place, const GuiObjectPtr& o) {
    return std::find(place.leftAlone.begin(), place.leftAlone.end(), o->_id) != place.leftAlone.end();
  }

  std::vector<GuiObjectPtr> buttonsToTry(const Place& place) const {
    std::vector<GuiObjectPtr> stay, away;
    TGui* gui = place.gui();
    if (!gui) return {};
    for (const GuiObjectPtr& o : gui->_listaObiektow) {
      if (!canPress(o) || leftAlone(place, o) || tried_.count(place.name + "/" + o->_id)) continue;
      // A question is answered no: yes may quit the game; it is pressed on messages.
      if (place.name == "pop-up" && o->_id == "yes" && canPress(gui->getItem("no"))) continue;
      const auto it = std::find(place.leaving.begin(), place.leaving.end(), o->_id);
      (it == place.leaving.end() ? stay : away).push_back(o);
    }
    // Those that lead away in their order, after the rest.
    std::sort(away.begin(), away.end(), [&place](const GuiObjectPtr& a, const GuiObjectPtr& b) {
      return std::find(place.leaving.begin(), place.leaving.end(), a->_id) <
             std::find(place.leaving.begin(), place.leaving.end(), b->_id);
    });
    stay.insert(stay.end(), away.begin(), away.end());
    return stay;
  }

  Seen look(const Place& place) const {
    Seen seen;
    for (const Place& p : places_) {
      seen.open += p.onTop() ? "1" : "0";
      if (p.drawn) seen.closing += std::to_string(p.drawn->dFade) + "/" + std::to_string(p.drawn->dAlpha) + " ";
    }
    if (const TipPtr& tip = tutorial().actTip) seen.closing += "tip " + std::to_string(tip->dAlpha);
    if (TGui* gui = place.gui())
      for (const GuiObjectPtr& o : gui->_listaObiektow) seen.items += std::to_string(o->_v) + std::to_string(o->_a);
    seen.result = str::upper(globals().controllerResult);
    if (TEkran* drawn = place.drawn ? place.drawn : baseScreen()) {
      cls();
      drawn->draw();
      seen.picture = harness::frame();
    }
    return seen;
  }

  TEkran* baseScreen() const {
    for (const Place& p : places_)
      if (p.drawn && (p.name == "title" || p.name == "story" || p.name == "map" || p.name == "table") && p.onTop())
        return p.drawn;
    return nullptr;
  }

  static int changedPixels(const TPixmap& a, const TPixmap& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        const unsigned char* p = a.at(x, y);
        const unsigned char* q = b.at(x, y);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) {
          ++changed;
          if (std::getenv("TARNWICK_WALK_TRACE") && changed < 4) std::fprintf(stderr, "  changed at %d,%d\n", x, y);
        }
      }
    return changed;
  }

  // Hold the clock still, look, click the button and take the pointer away, look again:
  // anything a player can see that changed counts (the button's own look under the
  // pointer is gone from both pictures); then the clock runs on.
  void press(const Place& place, const GuiObjectPtr& button) {
    const std::string key = place.name + "/" + button->_id;
    tried_.insert(key);
    if (byKeys_) {
      if (const int code = keyOf(place.name, button->_id))
        return pressAndLook(place, key, [code](int wait) {
          if (wait == 7) harness_press(code);
        });
      return focusThen(place.name, place.gui(), button->_id, [this, &place, key] {
        pressAndLook(place, key, [](int wait) {
          if (wait == 7) harness_press(key::ENTER);
        });
      });
    }
    const int x = static_cast<int>((button->dim->x1 + button->dim->x2) / 2);
    const int y = static_cast<int>((button->dim->y1 + button->dim->y2) / 2);
    injectMouseMove(2, 2);
    pressAndLook(place, key, [x, y](int wait) {
      if (wait == 5) injectMouseMove(x, y);
      if (wait == 7) injectMouseButton(1, true);
      if (wait == 8) injectMouseButton(1, false);
      if (wait == 9) injectMouseMove(2, 2);
    });
  }

  // act(wait) presses between the two looks (waits 5 to 11).
  void pressAndLook(const Place& place, const std::string& key, std::function<void(int)> act) {
    auto before = std::make_shared<Seen>();
    int wait = 0;
    step_ = [this, &place, key, before, wait, act]() mutable {
      ++wait;
      if (wait == 3) {
        frozen_ = true;
      } else if (wait == 5) {
        *before = look(place);
        act(wait);
      } else if (wait > 5 && wait < 12) {
        act(wait);
      } else if (wait == 12) {
        const Seen after = look(place);
        const int pixels = changedPixels(before->picture, after.picture);
        const bool moved = after.open != before->open || after.result != before->result ||
                           after.closing != before->closing || after.items != before->items || pixels > 40;
        const std::string where = key.substr(0, key.find('/'));
        (moved ? alive : dead)[where].push_back(key.substr(key.find('/') + 1));
        if (std::getenv("TARNWICK_WALK_TRACE"))
          std::fprintf(stderr, "frame %d: %s %s (open %d result %d closing %d items %d pixels %d)\n", frame_, key.c_str(),
                       moved ? "works" : "DEAD", after.open != before->open, after.result != before->result,
                       after.closing != before->closing, after.items != before->items, pixels);
        frozen_ = false;
        if (key == "name entry/ok" || key == "name entry/cancel") typed_ = false;
        if (key == "level end/go" && ++boardGoes_ == 1) leavingForGood_ = true;
        step_ = nullptr;
      }
    };
  }

  // Everything here tried: the way on.
  void pressAgain(const Place& place) {
    TGui* gui = place.gui();
    if (!gui) return;
    for (auto it = place.leaving.rbegin(); it != place.leaving.rend(); ++it) {
      const GuiObjectPtr o = gui->getItem(*it);
      if (!canPress(o)) continue;
      click(gui, o);
      return;
    }
  }

  void click(TGui* gui, const GuiObjectPtr& o) {
    if (byKeys_) {
      if (gui == mainGame().Gui.get()) return harness_press(key::ESCAPE);  // the table's menu
      return focusThen("", gui, o->_id, [this] {
        harness_press(key::ENTER);
        int wait = 0;
        step_ = [this, wait]() mutable {
          if (++wait == 8) step_ = nullptr;
        };
      });
    }
    injectMouseMove(static_cast<int>((o->dim->x1 + o->dim->x2) / 2), static_cast<int>((o->dim->y1 + o->dim->y2) / 2));
    int wait = 0;
    step_ = [this, wait]() mutable {
      ++wait;
      if (wait == 3) injectMouseButton(1, true);
      if (wait == 4) injectMouseButton(1, false);
      if (wait == 8) {
        injectMouseMove(2, 2);
        step_ = nullptr;
      }
    };
  }

  // The table: its buttons first; then the menu while it still has buttons to try; then
  // play, a card that fits or the deck.
  void table(const Place& place) {
    const std::vector<GuiObjectPtr> untried = buttonsToTry(place);
    if (!untried.empty()) return press(place, untried.front());
    TMainGame& game = mainGame();
    const bool menuLeft = [&] {
      for (const char* b : {"restart", "mainMenu"})
        if (!tried_.count(std::string("options/") + b)) return true;
      return false;
    }();
    if (menuLeft && currentProfile().tryb == "FREE-PLAY") return click(game.Gui.get(), game.Gui->getItem("menu"));
    if (!game.level) return;
    if (byKeys_) return playByKeys(game);
    for (auto it = game.level->cards.rbegin(); it != game.level->cards.rend(); ++it) {
      const CardPtr& card = *it;
      if (card->odkryta && card->side == 1 && card->cd && game.isPlayable(*card->cd)) {
        injectMouseMove(static_cast<int>(card->x), static_cast<int>(card->y));
        return clickHere();
      }
    }
    injectMouseMove(static_cast<int>(game.level->deckHolderX + 50 + (game.deckHolderW - 240) / 2),
                    static_cast<int>(game.level->deckHolderY + 25 + (game.deckHolderH - 45) / 2));
    clickHere();
  }

  // The focus walked to a card that fits and pressed, else a draw.
  void playByKeys(TMainGame& game) {
    for (auto it = game.level->cards.rbegin(); it != game.level->cards.rend(); ++it) {
      const CardPtr& card = *it;
      if (!(card->odkryta && card->side == 1 && card->cd && game.isPlayable(*card->cd))) continue;
      if (game.focusCard == card) {
        harness_press(key::ENTER);
      } else {
        const float dx = card->x - game.focusX, dy = card->y - game.focusY;
        harness_press(std::fabs(dx) > std::fabs(dy) ? (dx > 0 ? key::RIGHT : key::LEFT) : (dy > 0 ? key::DOWN : key::UP));
      }
      return waitFrames(3);
    }
    if (game.level->deck.empty() && game.endHandA < 1) return;
    harness_press('D');
    waitFrames(4);
  }

  void waitFrames(int frames) {
    int wait = 0;
    step_ = [this, wait, frames]() mutable {
      if (++wait >= frames) step_ = nullptr;
    };
  }

  void clickHere() {
    int wait = 0;
    step_ = [this, wait]() mutable {
      ++wait;
      if (wait == 2) injectMouseButton(1, true);
      if (wait == 3) injectMouseButton(1, false);
      if (wait == 6) step_ = nullptr;
    };
  }

  // The walk is over: back to the title and quit.
  void leave(const Place& place) {
    if (place.name == "pop-up") return click(popUp().Gui.get(), popUp().Gui->getItem("yes"));
    if (place.name == "options") return click(options().Gui.get(), options().Gui->getItem("mainMenu"));
    if (place.name == "title") finished = true;
    if (place.name == "table" || place.name == "title") {
      harness_press(key::ESCAPE);
      int wait = 0;
      step_ = [this, wait]() mutable {
        if (++wait == 20) step_ = nullptr;
      };
      return;
    }
    pressAgain(place);
  }
};

class ButtonWalk : public ::testing::TestWithParam<bool> {};

TEST_P(ButtonWalk, EveryButtonOnEveryScreenDoesSomethingVisible) {
  const std::string game = harness::gameFolder();
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(game);
  const char* oldData = std::getenv("XDG_DATA_HOME");
  const std::string savedData = oldData ? oldData : "";
  setenv("XDG_DATA_HOME", harness::makeTempFolder("walk").c_str(), 1);
  profileManager() = TProfileManager{};

  ButtonWalker walker(GetParam());
  setFakeClock(5000);
  frameObserver() = [&walker] { walker.onFrame(); };
  EXPECT_EQ(runGame(), 0);
  frameObserver() = nullptr;

  EXPECT_TRUE(walker.finished) << "the walk came back to the title and quit";
  for (const auto& [place, buttons] : walker.unreachable)
    for (const std::string& b : buttons) ADD_FAILURE() << "Tab never comes to \"" << b << "\" on the " << place;
  for (const auto& [place, buttons] : walker.dead)
    for (const std::string& b : buttons) ADD_FAILURE() << "nothing visible follows \"" << b << "\" on the " << place;
  std::string tried;
  for (const auto& [place, buttons] : walker.alive) {
    tried += place + ":";
    for (const std::string& b : buttons) tried += " " + b;
    tried += "\n";
  }
  for (const char* place : {"title", "players", "name entry", "options", "awards board", "credits", "pop-up", "table",
                            "story", "map", "tip", "level end", "shop", "album", "statistics"})
    EXPECT_TRUE(walker.visited.count(place)) << place << " was reached; pressed:\n" << tried;
  for (const char* place : {"title", "players", "options", "level end", "map", "table"})
    EXPECT_TRUE(walker.alive.count(place)) << "buttons pressed on the " << place << "; pressed:\n" << tried;

  profileManager() = TProfileManager{};
  mainGame().level = nullptr;
  if (oldData) setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  std::filesystem::current_path(previous);
}

INSTANTIATE_TEST_SUITE_P(By, ButtonWalk, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Keys" : "Mouse"; });

}  // namespace
