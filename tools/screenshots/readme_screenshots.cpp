// The README's pictures of the game, taken by the headless harness from the real game as a
// new player meets it: the title screen, the quest's map and the first level in play, at
// the design's own 1024 x 768 (full screen on the offscreen display).
//   readme_screenshots OUTPUT_FOLDER      (tools/screenshots.sh runs it)
// Writes title.png, map.png and level.png; exits 0 once all three are written.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/startup.h"
#include "core/globals.h"
#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "frame/screen.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "progress/tutorial.h"
#include "screens/main_menu.h"
#include "screens/map.h"
#include "screens/story.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

namespace {

constexpr unsigned kFrameMs = 33;
// Frames a screen holds still before its picture is taken: fades, flights and the title's
// owl and clouds come to rest.
constexpr int kSettleFrames = 60;
// Cards played before the level's picture, so the table shows a game under way.
constexpr int kCardsToPlay = 6;
constexpr int kMaxFrames = 20000;

class Photographer {
 public:
  explicit Photographer(std::string folder) : folder_(std::move(folder)) {}

  bool complete() const { return saved_.size() == 3; }

  void onFrame() {
    advanceFakeClock(kFrameMs);
    if (++frame_ > kMaxFrames) {
      std::fprintf(stderr, "readme_screenshots: the game never reached every screen (%zu of 3 pictures)\n",
                   saved_.size());
      std::_Exit(1);
    }
    if (clicks_.busy()) return;
    const std::string where = str::upper(globals().controllerResult);
    if (popUp().isOpen()) return;
    if (where == "MAIN-MENU") {
      if (mainMenu().menuA < 1 || mainMenu().fade != 0 || !settled("title.png", mainMenu())) return;
      const harness::ItemPoint play = harness::itemCentre(mainMenu().Gui.get(), "PLAY");
      if (play.found) clicks_.clickAt(play.x, play.y);
      return;
    }
    if (where == "STORY") {
      const harness::ItemPoint skip = harness::itemCentre(story().Gui.get(), "skip");
      if (story().fade == 0 && story().dFade == 0) {
        if (skip.found) clicks_.clickAt(skip.x, skip.y);
        else harness::ScriptedClicks::press(key::ESCAPE);
      }
      return;
    }
    if (const TipPtr& tip = tutorial().actTip) {
      // Tips are read and closed; the level's picture shows the table itself.
      still_ = 0;
      const char* const close[3] = {"ok", "ok1", "ok2"};
      const harness::ItemPoint ok = harness::itemCentre(tutorial().gui.get(), close[tip->nrPanelu]);
      if (tip->alpha == 1 && ok.found) clicks_.clickAt(ok.x, ok.y);
      return;
    }
    if (where == "MAPA") {
      if (mapa().alpha < 1 || mapa().dFade != 0 || !settled("map.png", mapa())) return;
      const harness::ItemPoint play = harness::itemCentre(mapa().Gui.get(), "play");
      if (play.found) clicks_.clickAt(play.x, play.y);
      return;
    }
    TMainGame& game = mainGame();
    if (game.state != "NORMAL" || !flights().empty() || !game.level) {
      still_ = 0;
      return;
    }
    if (cardsPlayed_ >= kCardsToPlay) {
      if (settled("level.png", game)) injectQuit();
      return;
    }
    for (auto it = game.level->cards.rbegin(); it != game.level->cards.rend(); ++it) {
      const CardPtr& card = *it;
      if (card->odkryta && card->side == 1 && card->cd && game.isPlayable(*card->cd)) {
        clicks_.clickAt(card->x, card->y);
        ++cardsPlayed_;
        return;
      }
    }
    // Nothing fits: a card from the deck.
    clicks_.clickAt(game.level->deckHolderX + 50 + (game.deckHolderW - 240) / 2,
                    game.level->deckHolderY + 25 + (game.deckHolderH - 45) / 2);
    ++cardsPlayed_;
  }

 private:
  // True once `screen` has held still long enough and its picture is written. The frame is
  // already presented: the screen draws itself once more into the back buffer, without
  // the pointer.
  bool settled(const std::string& name, TEkran& screen) {
    if (saved_.count(name)) return true;
    if (++still_ < kSettleFrames) return false;
    still_ = 0;
    cls();
    screen.draw();
    drawVirtualBorders();
    const std::string path = folder_ + "/" + name;
    if (!saveBackBuffer(path)) {
      std::fprintf(stderr, "readme_screenshots: cannot write %s\n", path.c_str());
      std::_Exit(1);
    }
    cls();
    std::printf("%s\n", path.c_str());
    saved_.insert(name);
    return true;
  }

  std::string folder_;
  std::set<std::string> saved_;
  int frame_ = 0;
  int still_ = 0;
  int cardsPlayed_ = 0;
  harness::ScriptedClicks clicks_{2, 4};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: readme_screenshots OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(out);
  // Headless, with a data folder of its own: the game as a new player first sees it.
  harness::setupEnvironment();
  if (::chdir(harness::gameFolder().c_str()) != 0) {
    std::fprintf(stderr, "readme_screenshots: no installation folder at %s\n", harness::gameFolder().c_str());
    return 1;
  }
  setFakeClock(5000);
  static Photographer photographer(out.string());
  frameObserver() = [] { photographer.onFrame(); };
  // The game ends itself (and the process) once the last picture is written.
  runGame();
  return photographer.complete() ? 0 : 1;
}
