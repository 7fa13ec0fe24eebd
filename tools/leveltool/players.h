#pragma once
// Two players for a dealt level: an oracle that sees every hidden card and searches for
// a clearing line, and a sensible player who plays the real game screen move by move.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/hint.h"
#include "game/level.h"

namespace leveltool {

// The search and its table live in the game (the hint uses them); the tool proves its
// levels with them.
using hint::OracleResult;
using hint::Table;
using hint::solveOracle;

// Who lies on whom, by the game's own covering test; layouts do not change between
// deals, so it is kept per file.
using CoverCache = std::map<std::string, std::vector<std::uint64_t>>;

// The table of a freshly dealt level; false when the level has more cards than the
// search can hold (64).
bool buildTable(const TLevel& level, const std::string& key, CoverCache& cache, Table& out);

// One level played by the sensible player on the real game screen.
struct PlayResult {
  int cardsLeft = 0;
  int total = 0;         // the level's result as the level end screen computes it
  int longestDrive = 0;
  float multiplier = 1;
};

// Plays a dealt level to its end with the game's rules, choosing as the hint does when its
// search runs out (hint::sensibleHint); swords held from earlier levels of the run stay
// with the player.
PlayResult playSensible(const LevelPtr& level);

// Points the game's level links at a quest position without a real profile.
void setQuestPosition(int stage, int level);

}  // namespace leveltool
