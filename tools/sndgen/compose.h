// A piece's plan (key, mode, metre, band, chord progression and form) and the composer
// that turns it into notes: broken-chord accompaniment, a bass, a held pad that moves by
// the nearest steps, and tunes grown from a two-bar motif that lands on the chords.
#pragma once

#include "music.h"

#include <cstdint>
#include <vector>

namespace sndgen::music {

enum class Scale { major, minor, dorian, mixolydian, lydian };

struct Section {
    std::vector<int> chords;  // one chord a bar: its root as a scale degree, 0 = the tonic
    int tune = 0;             // 0 none, 1 the piece's first tune, 2 its second
    int lead_octave = 0;      // the tune an octave up (+1) or down (-1)
    bool bells = false;       // the tune doubled by bells an octave up
    bool arp = true;          // the broken chords
    bool bass = true;
    bool percussion = false;  // the shaker and drum, where the piece has them
    int pattern = -1;         // the broken chords' pattern; -1 the piece's own
};

struct Plan {
    std::uint32_t seed = 1;
    int tonic = 62;  // MIDI pitch of the tonic, between G3 and F#4
    Scale scale = Scale::major;
    double tempo = 80;  // beats a minute
    int beats = 4;      // beats a bar
    int split = 2;      // steps a beat: 2 in simple time, 3 in compound (6/8)
    Voice arp = Voice::harp;
    Voice lead = Voice::flute;
    Voice bass = Voice::bass;
    int pattern = 0;
    bool bass_fifth = false;  // a second, softer bass note half-way through the bar
    bool shaker = false;
    bool drum = false;
    double swing = 0;  // delay of the off-beat steps, as a fraction of a step
    std::vector<Section> form;
    Mix mix;
};

// Seconds the plan lasts (one pass through its form).
double plan_length(const Plan& plan);

std::vector<Note> compose(const Plan& plan);

}  // namespace sndgen::music
