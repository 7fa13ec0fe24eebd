/*
 * Maps every generated sound to its output path, the recipe function that synthesises it and the
 * way it is played, in one fixed table. The table lives in an anonymous namespace, so callers
 * reach it only through sounds(), which hands out a read-only view. Entries run as the 21 effects,
 * then 10 music loops, then 2 stings; callers see them in this order.
 */
#include "sounds.h"

namespace sndgen {

namespace {

// tools/CMakeLists.txt reads the output list from this table: keep exactly one entry
// per line, starting with {"path", and spell every path out (no computed names).
constexpr Entry kSounds[] = {
    {"sfx/click.ogg", click, Kind::effect},
    {"sfx/test.ogg", test_chime, Kind::effect},
    {"sfx/bad.ogg", bad_knock, Kind::effect},
    {"sfx/rocks-uncover.ogg", rocks_uncover, Kind::effect},
    {"sfx/deck-card.ogg", card_move, Kind::effect},
    {"sfx/cards-move.ogg", cards_riffle, Kind::effect},
    {"sfx/combo-start.ogg", combo_start, Kind::effect},
    {"sfx/end-combo.ogg", end_combo, Kind::effect},
    {"sfx/end-level-normal.ogg", end_level_normal, Kind::effect},
    {"sfx/end-level-perfect.ogg", end_level_perfect, Kind::effect},
    {"sfx/use-wildcard.ogg", use_wildcard, Kind::effect},
    {"sfx/card-holder.ogg", card_holder, Kind::effect},
    {"sfx/plusk.ogg", plusk, Kind::effect},
    {"sfx/snow.ogg", snow, Kind::effect},
    {"sfx/stone.ogg", stone, Kind::effect},
    {"sfx/spec-card-find.ogg", spec_card_find, Kind::effect},
    {"sfx/card-fly-0.ogg", card_fly_0, Kind::effect},
    {"sfx/card-fly-1.ogg", card_fly_1, Kind::effect},
    {"sfx/coin-1.ogg", coin_1, Kind::effect},
    {"sfx/coin-2.ogg", coin_2, Kind::effect},
    {"sfx/goal-achieved.ogg", goal_achieved, Kind::effect},
    {"music/title.ogg", music_title, Kind::loop},
    {"music/level-1.ogg", music_level_1, Kind::loop},
    {"music/level-2.ogg", music_level_2, Kind::loop},
    {"music/level-3.ogg", music_level_3, Kind::loop},
    {"music/level-4.ogg", music_level_4, Kind::loop},
    {"music/level-5.ogg", music_level_5, Kind::loop},
    {"music/level-6.ogg", music_level_6, Kind::loop},
    {"music/level-7.ogg", music_level_7, Kind::loop},
    {"music/level-8.ogg", music_level_8, Kind::loop},
    {"music/level-9.ogg", music_level_9, Kind::loop},
    {"music/match-win.ogg", music_match_win, Kind::sting},
    {"music/match-lost.ogg", music_match_lost, Kind::sting},
};

}  // namespace

// The span's length is deduced from the array, so adding a table row needs no other change here;
// the array has static storage, so the returned span stays valid for the whole program run.
std::span<const Entry> sounds() { return kSounds; }

}  // namespace sndgen
