// The sensible player on the game screen; the oracle is the game's own search (game/hint.h).
#include "players.h"

#include "core/delta_time.h"
#include "engine/clock.h"
#include "game/card.h"
#include "game/hint.h"
#include "game/events.h"
#include "game/flight.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"
#include "progress/profile.h"

namespace leveltool {
namespace {

constexpr int kMinLongDrive = TMainGame::MIN_LONG_DRIVE;

// Lets every card flight, sword flight and token land.
void settleFlights() {
  // At 16 ms a step, 4000 steps cap the wait at about 64 seconds of fake time, so a flight that
  // never lands cannot hang the tool.
  for (int i = 0; i < 4000; ++i) {
    if (flights().empty() && spotFlights().empty() && resourcesInPlay().empty()) return;
    advanceFakeClock(16);
    updateFlights();
    updateResources();
  }
}

}  // namespace

bool buildTable(const TLevel& level, const std::string& key, CoverCache& cache, Table& out) {
  if (level.cards.size() > static_cast<std::size_t>(hint::kMaxCards)) return false;
  auto it = cache.find(key);
  // A cached cover graph is reused only when its size matches the level's card count; a missing
  // key or a changed card count rebuilds it and replaces the entry.
  if (it == cache.end() || it->second.size() != level.cards.size())
    it = cache.insert_or_assign(key, hint::coverGraph(level)).first;
  return hint::buildTable(level, it->second, out);
}

void setQuestPosition(int stage, int level) {
  TProfile& profile = currentProfile();
  profile.stageID = stage;
  profile.levelID = level;
  profile.tryb = "FREE-PLAY";  // no magic cards: they only add points
  profile.items.clear();
}

PlayResult playSensible(const LevelPtr& level) {
  TMainGame& game = mainGame();
  // Flights, undo events, tokens and sword play left by an earlier level are cleared, so this
  // level starts at rest.
  resetFlightLists();
  clearUndoEvents();
  resourcesInPlay().clear();
  swordPlay() = TSwordPlay{};
  setFrameStep(2);
  game.setLevel(level);
  game.setState("NORMAL");
  level->CHECK_front_Swords();
  // The opening deal lands before the first hint is asked.
  settleFlights();

  // At most 1000 moves; play stops on an empty table or when the hint offers no card, sword or
  // draw.
  for (int guard = 0; guard < 1000 && !level->cards.empty(); ++guard) {
    const hint::TableHint choice = hint::sensibleHint(game);
    if (choice.card) {
      game.useCard(choice.card);
      settleFlights();
      continue;
    }
    if (choice.sword) {
      useSword(game, choice.sword);
      // Waits up to 400 frames of 16 ms while the sword stays clicked.
      for (int i = 0; i < 400 && swordPlay().clickedSword; ++i) {
        advanceFakeClock(16);
        updateSwords(game);
      }
      settleFlights();
      continue;
    }
    if (!choice.draw) break;
    game.addDeckCard();
    settleFlights();
  }
  // A running drive past kMinLongDrive is closed before the total and drive figures are read.
  if (level->driveN > kMinLongDrive) game.LongDrive_end();
  PlayResult r;
  r.cardsLeft = static_cast<int>(level->cards.size());
  r.total = game.levelTotal();
  r.longestDrive = level->longestDrive;
  r.multiplier = level->driveMN;
  // The results are copied out first, then the game lets go of the level.
  game.level.reset();
  return r;
}

}  // namespace leveltool
