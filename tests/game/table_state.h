#pragma once
// The card game keeps its single instances (the table, the catalogue of stages), the hooks
// of parts not built yet and its live lists (flights, undo events, tokens, swords, magic
// cards) in globals; every card-game test starts and ends with a fresh table and none.

#include "engine/clock.h"
#include "game/card.h"
#include "game/events.h"
#include "game/flight.h"
#include "game/level.h"
#include "game/level_manager.h"
#include "game/magic.h"
#include "game/main_game.h"
#include "game/resource.h"
#include "game/sword.h"

inline void resetTableState() {
  mainGame() = TMainGame{};
  levelLinks() = TLevelLinks{};
  mainGameHooks() = TMainGameHooks{};
  stageLinks() = TStageLinks{};
  levelManager().stages.clear();
  ownedSwords().swords.clear();
  swordPlay() = TSwordPlay{};
  magicCollection().clear();
  magicTable().clear();
  resourcesInPlay().clear();
  resetFlightLists();
  clearUndoEvents();
  pomWaterX() = 0;
  cardHintPulse() = TCardHintPulse{};
  useFakeClock(true);  // the harness runs every test on the fake clock
}
