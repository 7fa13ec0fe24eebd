// The whole game played without a mouse, once by the keyboard and once by a pad: from the
// title's free play, a level played to its end (the focus walked to a fitting card and
// pressed, else a draw), the level end board, back to the title and quit by its question.
// No pointer event is ever sent.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "progress/level_end_screen.h"
#include "progress/profile_manager.h"
#include "screens/main_menu.h"
#include "support/harness.h"

namespace {

// Each frame moves the fake clock on by 33 ms, so the 30000-frame limit in onFrame stands for
// about 16.5 minutes of play.
constexpr unsigned kFrameMs = 33;
// Set before runGame so the start-up reading seeds the deal; the test then expects all 21 cards of
// that level played.
constexpr unsigned kSeedClock = 1000;  // deals the level FreePlayRun clears too

// Draw is sent as the letter D on the keyboard and as X on the pad.
enum class Action { Left, Right, Up, Down, Press, Back, Draw };

// A player's hands: the keys, or a pad's buttons.
struct Hands {
  bool pad = false;

  // Each action sends a press and its release at once, so it is a single tap and nothing is left
  // held down.
  void act(Action a) const {
    if (pad) {
      // Any action not named in the chain falls to the last choice, which is only Draw.
      const int button = a == Action::Left    ? pad::LEFT
                         : a == Action::Right ? pad::RIGHT
                         : a == Action::Up    ? pad::UP
                         : a == Action::Down  ? pad::DOWN
                         : a == Action::Press ? pad::A
                         : a == Action::Back  ? pad::B
                                              : pad::X;
      pressVirtualPad(button, true);
      pressVirtualPad(button, false);
      return;
    }
    const int code = a == Action::Left    ? key::LEFT
                     : a == Action::Right ? key::RIGHT
                     : a == Action::Up    ? key::UP
                     : a == Action::Down  ? key::DOWN
                     : a == Action::Press ? key::ENTER
                     : a == Action::Back  ? key::ESCAPE
                                          : 'D';
    injectKey(code, true);
    injectKey(code, false);
  }
};

// The arrow from one point toward another, along the longer way.
Action toward(float fx, float fy, float tx, float ty) {
  // Ties go vertical: from (0,0) to (10,10) the distances are equal, so Down. From (0,0) to
  // (30,10) it is Right.
  if (std::fabs(tx - fx) > std::fabs(ty - fy)) return tx > fx ? Action::Right : Action::Left;
  return ty > fy ? Action::Down : Action::Up;
}

// Driven by frameObserver once per frame inside runGame; phase only moves forward, from START to
// DONE.
class KeyPlayer {
 public:
  enum Phase { START, TITLE, PLAYING, SUMMARY, LEAVING, DONE };

  explicit KeyPlayer(Hands hands) : hands_(hands) {}

  Phase phase = START;
  int frame = 0;
  int cardsPlayed = 0, deckDraws = 0, steps = 0;
  // Both counters are expected to stay at zero by the test.
  int focusOnAGoneCard = 0, pointerShownWhilePlaying = 0;
  // A non-empty stuck ends the run on the next frame, reported as a failure.
  std::string levelResult, stuck;

  void onFrame() {
    ++frame;
    advanceFakeClock(kFrameMs);
    TMainGame& game = mainGame();
    if (game.state == "NORMAL" && game.level && game.focusCard && !game.level->hasCard(*game.focusCard))
      ++focusOnAGoneCard;
    if (phase == PLAYING && game.state == "NORMAL" && gMouse() && !gMouse()->hiddenForKeys) ++pointerShownWhilePlaying;
    // Checked before the every-third-frame gate so a stuck or overlong run quits at once; phase
    // becomes DONE so the failure is added only once.
    if (frame > 30000 || !stuck.empty()) {
      if (phase != DONE) ADD_FAILURE() << "the game by keys did not end: " << (stuck.empty() ? "too long" : stuck) << " (phase " << phase << ", state " << mainGame().state << ")";
      injectQuit();
      phase = DONE;
      return;
    }
    // At 33 ms a frame this is one step about every 100 ms, leaving the game time to move its
    // focus between steps.
    if (frame % 3 != 0) return;  // one thing at a time, as a player would
    switch (phase) {
      case START:
        // The pad is plugged in once the game's window is up, as a player might.
        if (hands_.pad && !attachVirtualPad()) stuck = "no virtual pad";
        phase = TITLE;
        break;
      case TITLE:
        // Waits for the title to be faded in and still; reach then walks the focus over several
        // steps and the phase moves only once free play is pressed.
        if (mainMenu().menuA >= 1 && mainMenu().fade <= 0 && mainMenu().dFade == 0 &&
            reach(mainMenu().Gui.get(), "freeplay"))
          phase = PLAYING;
        break;
      case PLAYING:
        play(game);
        break;
      case SUMMARY:
        if (game.state == "OVER") {
          levelResult = game.wynik;
          phase = LEAVING;
        } else if (TLevelEndScreen& end = levelEndScreen();
                   end.isOpen() && end.state == "WAIT" && end.dFade == 0 && end.tAlpha >= 1) {
          reach(end.Gui.get(), "go");
        }
        break;
      case LEAVING:
        if (popUp().isOpen()) {
          // Pressing yes on the quit question ends the run, so nothing more is sent.
          if (popUp().alpha >= 1 && popUp().dAlpha >= 1 && reach(popUp().Gui.get(), "yes")) phase = DONE;
        } else if (str::upper(globals().controllerResult) == "MAIN-MENU" && mainMenu().menuA >= 1 &&
                   mainMenu().dFade == 0 && frame % 30 == 0) {
          hands_.act(Action::Back);
        }
        break;
      case DONE:
        break;
    }
  }

 private:
  Hands hands_;

  // Walks the GUI's focus to the item and presses it; true once pressed.
  bool reach(TGui* gui, const std::string& id) {
    if (!gui) return false;
    const GuiObjectPtr target = gui->getItem(id);
    if (!target) {
      stuck = "no " + id;
      return false;
    }
    // The press is sent only while the game reports key navigation; until then arrows keep being
    // sent.
    if (str::equalsIgnoreCase(gui->_focused, id) && navigatingByKeys()) {
      hands_.act(Action::Press);
      return true;
    }
    // steps is shared with play, so this limit and play's 5000 count the whole run's moves
    // together.
    if (++steps > 2000) stuck = "the focus never reached " + id;
    const GuiObjectPtr at = gui->getItem(gui->_focused);
    // With no focused item there is nothing to steer from, so Down is sent.
    if (!at) {
      hands_.act(Action::Down);
      return false;
    }
    // Steers between box centres: a box from x 100 to 200 has its centre at 150.
    hands_.act(toward((at->dim->x1 + at->dim->x2) / 2, (at->dim->y1 + at->dim->y2) / 2,
                      (target->dim->x1 + target->dim->x2) / 2, (target->dim->y1 + target->dim->y2) / 2));
    return false;
  }

  void play(TMainGame& game) {
    if (game.state == "END" || game.state == "OVER") {
      phase = SUMMARY;
      return;
    }
    // Nothing is sent while cards are in flight or the table is not in NORMAL.
    if (game.state != "NORMAL" || !flights().empty() || !game.level) return;
    // Walks from the back of the list, so the last-listed fitting card is the one chosen.
    for (auto it = game.level->cards.rbegin(); it != game.level->cards.rend(); ++it) {
      const CardPtr& card = *it;
      if (!(card->odkryta && card->side == 1 && card->cd && game.isPlayable(*card->cd))) continue;
      if (game.focusCard == card) {
        if (cardsPlayed == 3) harness::keepScreenshot(game, hands_.pad ? "pad-play.png" : "key-play.png");
        hands_.act(Action::Press);
        ++cardsPlayed;
      } else {
        if (++steps > 5000) stuck = "the focus never reached a fitting card";
        hands_.act(toward(game.focusX, game.focusY, card->x, card->y));
      }
      return;
    }
    // With an empty deck, Draw is sent only once the end-hand seal is fully in, and it still
    // counts as a draw.
    if (game.level->deck.empty() && game.endHandA < 1) return;  // the end-hand seal still fading in
    ++deckDraws;
    hands_.act(Action::Draw);
  }
};

// The parameter is true for the pad and false for the keyboard.
class KeyPlayRun : public ::testing::TestWithParam<bool> {};

TEST_P(KeyPlayRun, ALevelFromTheTitleToTheSummaryWithoutAMouse) {
  const std::string game = harness::gameFolder();
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(game);
  const char* oldData = std::getenv("XDG_DATA_HOME");
  const std::string savedData = oldData ? oldData : "";
  // Profiles are written under a fresh temporary folder, and the reset drops any profile an
  // earlier test left loaded.
  setenv("XDG_DATA_HOME", harness::makeTempFolder("keys").c_str(), 1);
  profileManager() = TProfileManager{};

  KeyPlayer player(Hands{GetParam()});
  frameObserver() = [&player] { player.onFrame(); };
  setFakeClock(kSeedClock);
  const int code = runGame();
  frameObserver() = nullptr;
  // Called for both runs, including the keyboard one that attached no pad.
  detachVirtualPad();

  EXPECT_EQ(code, 0);
  EXPECT_EQ(player.stuck, "");
  EXPECT_EQ(player.levelResult, "GET-NEXT-LEVEL");
  EXPECT_EQ(player.cardsPlayed, 21) << "every card of the table played";
  EXPECT_GT(player.deckDraws, 0);
  EXPECT_EQ(player.focusOnAGoneCard, 0) << "frames the focus rested on a card no longer on the table";
  EXPECT_EQ(player.pointerShownWhilePlaying, 0) << "frames of play by keys with the pointer shown";

  // Reset again and the level cleared so later tests in the same program start from nothing.
  profileManager() = TProfileManager{};
  mainGame().level = nullptr;
  if (oldData) setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  std::filesystem::current_path(previous);
}

// Names the two runs Keyboard and Pad.
INSTANTIATE_TEST_SUITE_P(Hands, KeyPlayRun, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Pad" : "Keyboard"; });

}  // namespace
