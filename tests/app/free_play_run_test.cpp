// The whole game, started as the executable starts it, played by a scripted player that
// only clicks and presses keys: the title's free play, a level dealt from the stage
// catalogue and played to its end (a fitting uncovered card when there is one, else the
// deck, else the end-hand button), the level end board, back to the title, quit.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/globals.h"
#include "effects/particles.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "gui/gui.h"
#include "gui/gui_text.h"
#include "progress/level_end_screen.h"
#include "screens/main_menu.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

namespace {

// Frames of 30 a second: every timed rule of the table holds at any frame rate, and the
// software renderer draws half as many frames as at 60.
constexpr unsigned kFrameMs = 33;
// The clock reading at start-up, which seeds the deal.
constexpr unsigned kSeedClock = 1000;

// What the level handed to the profile, and the table it was worked out from.
struct Recorded {
  int total = -1;
  int cardsLeft = 0;
  float driveMN = 0;
};

// Clicks like a player: one action at a time, the pointer moved a few frames before the
// button goes down.
class ScriptedPlayer {
 public:
  enum Phase { TITLE, PLAYING, SUMMARY, LEAVING, DONE };

  Phase phase = TITLE;
  int frame = 0;
  int cardsPlayed = 0, deckDraws = 0, endHands = 0;
  std::string levelResult;
  std::vector<std::string> statesSeen;
  bool sawTableShot = false;
  bool sawEffectsShot = false;
  // The level end board as the player read it.
  bool sawBoard = false;
  std::map<std::string, std::string> board;

  void onFrame() {
    ++frame;
    advanceFakeClock(kFrameMs);
    const TMainGame& game = mainGame();
    if (statesSeen.empty() || statesSeen.back() != game.state) statesSeen.push_back(game.state);
    if (clicks_.busy()) return;
    switch (phase) {
      case TITLE:
        if (mainMenu().menuA == 1 && mainMenu().fade == 0) {
          const harness::ItemPoint freePlay = harness::itemCentre(mainMenu().Gui.get(), "freeplay");
          clickAt(freePlay.x, freePlay.y);
          phase = PLAYING;
        }
        break;
      case PLAYING:
        play();
        break;
      case SUMMARY:
        if (game.state == "OVER") {
          levelResult = game.wynik;
          phase = LEAVING;
        } else {
          TLevelEndScreen& end = levelEndScreen();
          if (end.isOpen() && end.state == "WAIT" && end.dFade == 0 && !sawBoard) {
            harness::keepScreenshot(end, "level-end.png");
            sawBoard = true;
            for (const char* item : {"free_bonus_value", "free_levelTotal_value", "free_bonustitle0"}) {
              const auto text = end.Gui->get<TText>(item);
              board[item] = text && text->_v ? text->_txt : "(hidden)";
            }
            clickAt(682, 600);  // "go"
          }
        }
        break;
      case LEAVING:
        // Back on the title: Escape, and yes, quit.
        if (popUp().isOpen()) {
          if (const harness::ItemPoint yes = harness::popUpChoice(0); yes.found) clickAt(yes.x, yes.y);
        } else if (game.state == "OVER" && mainMenu().menuA == 1 && frame % 20 == 0) {
          harness::ScriptedClicks::press(key::ESCAPE);
        }
        break;
      case DONE:
        break;
    }
    if (frame > 30000) {
      ADD_FAILURE() << "the scripted game did not end; states: " << statesText();
      injectQuit();
      phase = DONE;
    }
  }

  std::string statesText() const {
    std::string s;
    for (const std::string& state : statesSeen) s += state + " ";
    return s;
  }

 private:
  harness::ScriptedClicks clicks_{2, 4};

  void clickAt(float x, float y) { clicks_.clickAt(x, y); }

  void play() {
    TMainGame& game = mainGame();
    if (game.state == "END" || game.state == "OVER") {
      phase = SUMMARY;
      return;
    }
    // A picture of the table busy with sparks, once.
    if (!sawEffectsShot && liveParticles().size() > 150) {
      harness::keepScreenshot(mainGame(), "effects.png");
      sawEffectsShot = true;
    }
    if (game.state != "NORMAL" || !flights().empty() || !game.level) return;
    // The topmost uncovered card that fits the spot.
    for (auto it = game.level->cards.rbegin(); it != game.level->cards.rend(); ++it) {
      const CardPtr& card = *it;
      if (card->odkryta && card->side == 1 && card->cd && game.isPlayable(*card->cd)) {
        if (!sawTableShot && cardsPlayed == 3) {
          harness::keepScreenshot(mainGame(), "free-play.png");
          sawTableShot = true;
        }
        clickAt(card->x, card->y);
        ++cardsPlayed;
        return;
      }
    }
    const float x = game.level->deckHolderX + 50 + (game.deckHolderW - 240) / 2;
    const float y = game.level->deckHolderY + 25 + (game.deckHolderH - 45) / 2;
    if (!game.level->deck.empty()) {
      ++deckDraws;
    } else {
      if (game.endHandA < 1) return;  // the end-hand button is still fading in
      ++endHands;
    }
    clickAt(x, y);
  }
};

ScriptedPlayer* player = nullptr;

TEST(FreePlayRun, AScriptedPlayerClearsALevelFromTheTitleToTheSummary) {
  const std::string game = harness::gameFolder();
  ASSERT_TRUE(std::filesystem::exists(game + "/data/stages.dat")) << "the quest's stages are content";
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(game);

  ScriptedPlayer script;
  player = &script;
  // The level's result as the table hands it over at the level's end (free play keeps no
  // record in the profile).
  std::vector<Recorded> recorded;
  frameObserver() = [&] {
    const TMainGame& g = mainGame();
    if (recorded.empty() && g.recordedTotal != 0 && g.level)
      recorded.push_back({g.recordedTotal, static_cast<int>(g.level->cards.size()), g.level->driveMN});
    player->onFrame();
  };

  // The game seeds its random numbers from the clock at start-up: this reading deals a
  // level of the first stage (21 cards) that the scripted player clears.
  setFakeClock(kSeedClock);
  const int code = runGame();
  frameObserver() = nullptr;
  player = nullptr;
  std::filesystem::current_path(previous);

  EXPECT_EQ(code, 0);
  EXPECT_EQ(script.levelResult, "GET-NEXT-LEVEL") << "states: " << script.statesText();
  EXPECT_EQ(script.cardsPlayed, 21) << "every card of the table played";
  EXPECT_GT(script.deckDraws, 0);
  ASSERT_EQ(recorded.size(), 1u) << "one level, one result";
  const Recorded& r = recorded[0];
  EXPECT_EQ(r.cardsLeft, 0);
  EXPECT_GE(r.driveMN, 1.0f);
  // What the player was shown: a cleared table, its full bonus, and the total the
  // profile was given.
  ASSERT_TRUE(script.sawBoard);
  EXPECT_EQ(script.board["free_bonustitle0"], "Table cleared");
  EXPECT_EQ(script.board["free_bonus_value"], "500");
  EXPECT_EQ(script.board["free_levelTotal_value"], std::to_string(r.total));
  EXPECT_GE(r.total, 500);
}

}  // namespace
