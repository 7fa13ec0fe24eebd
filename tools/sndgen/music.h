// The music: a small band of synthesised instruments playing a list of notes, mixed in
// stereo with a room, at a lower rate than the effects (the game keeps each piece decoded
// in memory). compose.h turns a piece's plan into the notes.
#pragma once

#include "dsp.h"

#include <cstdint>
#include <vector>

namespace sndgen::music {

inline constexpr int kMusicRate = 32000;

// Who plays a note. Plucks are Karplus-Strong strings (harp bright and long, lute darker
// with a hollow body, bass a dark low string), kalimba and bell are struck partials,
// flute and pad are held tones from a wavetable, shaker and drum are the light percussion.
enum class Voice { harp, lute, bass, kalimba, bell, flute, pad, shaker, drum, count };

struct Note {
    double time = 0;    // seconds from the start
    double length = 0;  // how long it is held (plucks ring on past it)
    double pitch = 60;  // MIDI note number
    double velocity = 1;
    double pan = 0;     // -1 left .. 1 right
    Voice voice = Voice::harp;
};

// Level and room send of each voice, and the overall room.
struct Mix {
    float gain[static_cast<int>(Voice::count)] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    float send[static_cast<int>(Voice::count)] = {0.35f, 0.25f, 0.12f, 0.3f, 0.35f, 0.3f, 0.4f, 0.15f, 0.12f};
    double room_size = 0.75;
    double room_damping = 0.55;
    void set(Voice v, float g, float s) {
        gain[static_cast<int>(v)] = g;
        send[static_cast<int>(v)] = s;
    }
};

double midi_hz(double pitch);

// Plays the notes. With `loop` > 0 the result is exactly `loop` seconds long and
// everything that rings past its end is folded back onto its start, so it repeats
// without a seam; otherwise it is `length` seconds and fades in and out at the edges.
// Either way it is set to `lufs` integrated loudness.
Audio render(const std::vector<Note>& notes, const Mix& mix, double loop, double length, double lufs);

}  // namespace sndgen::music
