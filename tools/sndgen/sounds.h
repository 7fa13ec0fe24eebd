// The sounds sndgen synthesises: each recipe returns finished, normalised audio.
#pragma once

#include "dsp.h"

#include <span>

namespace sndgen {

using Recipe = Audio (*)();

// How a sound is played, and so what its file must pass: effects and stings start and end
// in silence; a looping piece's last sample leads into its first.
enum class Kind { effect, sting, loop };

struct Entry {
    const char* path;  // relative to the installation folder
    Recipe make;
    Kind kind;
};

// Every sound, in the order they are listed (they are made longest first).
std::span<const Entry> sounds();

// effects.cpp: mono, kRate.
Audio click();
Audio test_chime();
Audio bad_knock();
Audio rocks_uncover();
Audio card_move();
Audio cards_riffle();
Audio combo_start();
Audio end_combo();
Audio end_level_normal();
Audio end_level_perfect();
Audio use_wildcard();
Audio card_holder();
Audio plusk();
Audio snow();
Audio stone();
Audio spec_card_find();
Audio card_fly_0();
Audio card_fly_1();
Audio coin_1();
Audio coin_2();
Audio goal_achieved();

// pieces.cpp: stereo, music::kMusicRate.
Audio music_title();
Audio music_level_1();
Audio music_level_2();
Audio music_level_3();
Audio music_level_4();
Audio music_level_5();
Audio music_level_6();
Audio music_level_7();
Audio music_level_8();
Audio music_level_9();
Audio music_match_win();
Audio music_match_lost();

}  // namespace sndgen
