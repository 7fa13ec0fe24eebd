// The game's music. All pieces keep to keys with one to three sharps (D major and its
// neighbours), so any two sit well one after the other; each level piece has its own
// tempo, metre, mode and band. Looping pieces last 60 to 90 seconds.
#include "compose.h"
#include "sounds.h"

#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace sndgen {

namespace {

using music::Note;
using music::Plan;
using music::Scale;
using music::Section;
using music::Voice;

// Integrated loudness of every piece: under the effects.
constexpr double kMusicLufs = -17.0;

Audio loop(const Plan& plan) {
    const double length = music::plan_length(plan);
    if (length < 60 || length > 90) {
        throw std::runtime_error("a looping piece lasts " + std::to_string(length) + " s, not 60 to 90");
    }
    return music::render(music::compose(plan), plan.mix, length, 0, kMusicLufs);
}

}  // namespace

// The title: the main theme in D major, a harp rolling under a flute, calm and open.
Audio music_title() {
    Plan p;
    p.seed = 11;
    p.tonic = 62;
    p.tempo = 76;
    p.pattern = 0;
    p.bass_fifth = true;
    const std::vector<int> a = {0, 5, 3, 4, 0, 5, 1, 4};
    const std::vector<int> b = {3, 4, 2, 5, 1, 4, 0, 4};
    p.form = {{a}, {a, 1}, {b, 2, 0, true}};
    return loop(p);
}

// Level 1: a light waltz in G, harp and bells.
Audio music_level_1() {
    Plan p;
    p.seed = 21;
    p.tonic = 67;
    p.tempo = 104;
    p.beats = 3;
    p.lead = Voice::bell;
    p.pattern = 1;
    const std::vector<int> a = {0, 3, 0, 4, 0, 3, 4, 0};
    const std::vector<int> b = {5, 2, 3, 0, 1, 4, 0, 4};
    p.form = {{a}, {a, 1, -1}, {b, 2, -1}, {a, 1, -1, false, true, true, false, 0}, {b, 2, -1, false, false}};
    return loop(p);
}

// Level 2: E minor, slower, a lute picking under a low flute.
Audio music_level_2() {
    Plan p;
    p.seed = 31;
    p.tonic = 64;
    p.scale = Scale::minor;
    p.tempo = 68;
    p.arp = Voice::lute;
    p.pattern = 1;
    p.bass_fifth = true;
    const std::vector<int> a = {0, 5, 2, 6, 0, 5, 3, 4};
    const std::vector<int> b = {3, 0, 5, 2, 3, 5, 6, 6};
    p.form = {{a}, {a, 1}, {b, 2}};
    p.mix.set(Voice::lute, 1.1f, 0.3f);
    return loop(p);
}

// Level 3: A major in a rocking 6/8, kalimba and a shaker, a harp singing the tune.
Audio music_level_3() {
    Plan p;
    p.seed = 41;
    p.tonic = 57;
    p.tempo = 56;
    p.beats = 2;
    p.split = 3;
    p.arp = Voice::kalimba;
    p.lead = Voice::harp;
    p.shaker = true;
    p.pattern = 0;
    const std::vector<int> a = {0, 4, 5, 3, 0, 4, 3, 4};
    const std::vector<int> b = {5, 3, 0, 4, 5, 3, 4, 4};
    p.form = {{a}, {a, 1, 1, false, true, true, true}, {b, 2, 1, false, true, true, true}, {a, 1, 1, true}};
    p.mix.set(Voice::harp, 1.6f, 0.35f);
    return loop(p);
}

// Level 4: B dorian, walking pace, lute and kalimba over a soft frame drum.
Audio music_level_4() {
    Plan p;
    p.seed = 51;
    p.tonic = 59;
    p.scale = Scale::dorian;
    p.tempo = 86;
    p.arp = Voice::lute;
    p.lead = Voice::kalimba;
    p.drum = true;
    p.pattern = 3;
    const std::vector<int> a = {0, 3, 0, 3, 2, 6, 3, 3};
    const std::vector<int> b = {2, 6, 3, 0, 2, 6, 3, 6};
    p.form = {{{0, 3, 0, 3}},
              {a, 1, 0, false, true, true, true},
              {b, 2, 0, false, true, true, true},
              {a, 1, 0, true, true, true, false}};
    p.mix.set(Voice::kalimba, 1.5f, 0.3f);
    return loop(p);
}

// Level 5: D mixolydian in 3/4, kalimba broken chords, a flute and a shaker.
Audio music_level_5() {
    Plan p;
    p.seed = 61;
    p.tonic = 62;
    p.scale = Scale::mixolydian;
    p.tempo = 92;
    p.beats = 3;
    p.arp = Voice::kalimba;
    p.shaker = true;
    p.pattern = 2;
    const std::vector<int> a = {0, 6, 3, 0, 4, 3, 6, 6};
    const std::vector<int> b = {3, 0, 6, 3, 4, 6, 0, 6};
    p.form = {{a}, {a, 1, 0, false, true, true, true}, {b, 2, 0, false, true, true, true}, {a, 1, 0, true},
              {b, 0, 0, false, true, true, false, 0}};
    return loop(p);
}

// Level 6: F sharp minor, slow 6/8, harp and bells, the most still of the set.
Audio music_level_6() {
    Plan p;
    p.seed = 71;
    p.tonic = 66;
    p.scale = Scale::minor;
    p.tempo = 50;
    p.beats = 2;
    p.split = 3;
    p.lead = Voice::bell;
    p.pattern = 2;
    const std::vector<int> a = {0, 5, 2, 6, 0, 3, 4, 4};
    const std::vector<int> b = {5, 2, 6, 0, 3, 5, 6, 6};
    p.form = {{a}, {a, 1}, {b, 2}, {a, 1, 0, false, false}};
    return loop(p);
}

// Level 7: G lydian, the raised fourth giving it a dreamy lift; lilting harp, flute, bells.
Audio music_level_7() {
    Plan p;
    p.seed = 81;
    p.tonic = 67;
    p.scale = Scale::lydian;
    p.tempo = 80;
    p.lead = Voice::flute;
    p.bass = Voice::lute;
    p.pattern = 4;
    const std::vector<int> a = {0, 1, 2, 1, 0, 1, 5, 4};
    const std::vector<int> b = {5, 2, 1, 0, 5, 2, 1, 4};
    p.form = {{a}, {a, 1}, {b, 2, 0, true}};
    return loop(p);
}

// Level 8: A dorian with a little swing, lute, kalimba, shaker and drum: the liveliest.
Audio music_level_8() {
    Plan p;
    p.seed = 91;
    p.tonic = 57;
    p.scale = Scale::dorian;
    p.tempo = 94;
    p.arp = Voice::lute;
    p.lead = Voice::kalimba;
    p.shaker = true;
    p.drum = true;
    p.swing = 0.18;
    p.bass_fifth = true;
    p.pattern = 0;
    const std::vector<int> a = {0, 3, 0, 3, 6, 3, 0, 6};
    const std::vector<int> b = {2, 6, 0, 3, 2, 6, 4, 6};
    p.form = {{a}, {a, 1, 0, false, true, true, true}, {b, 2, 0, false, true, true, true}, {a, 1, 0, true}};
    p.mix.set(Voice::kalimba, 1.5f, 0.3f);
    return loop(p);
}

// Level 9, the story: E minor at a slow walk, sparse harp, flute and bells telling it.
Audio music_level_9() {
    Plan p;
    p.seed = 101;
    p.tonic = 64;
    p.scale = Scale::minor;
    p.tempo = 60;
    p.pattern = 2;
    const std::vector<int> a = {0, 5, 2, 6, 3, 0, 4, 6};
    const std::vector<int> b = {2, 6, 0, 5, 2, 6, 3, 6};
    p.form = {{{0, 5, 2, 6}, 0, 0, false, true, false}, {a, 1}, {b, 2, 0, true}};
    return loop(p);
}

namespace {

void chord(std::vector<Note>& notes, double time, std::initializer_list<int> pitches, double length, Voice voice,
           double velocity, double roll = 0.0) {
    int k = 0;
    for (const int pitch : pitches) {
        notes.push_back({time + roll * k, length, static_cast<double>(pitch), velocity, -0.4 + 0.2 * k, voice});
        ++k;
    }
}

void line(std::vector<Note>& notes, std::initializer_list<std::pair<double, double>> time_pitch, double length,
          Voice voice, double velocity, double pan) {
    for (const auto& [time, pitch] : time_pitch) notes.push_back({time, length, pitch, velocity, pan, voice});
}

}  // namespace

// A match won: a harp climbs D major, steps through G and A, and the flute lands on the
// octave over a full chord with bells.
Audio music_match_win() {
    std::vector<Note> n;
    line(n, {{0.0, 62}, {0.15, 66}, {0.3, 69}, {0.45, 74}, {0.6, 78}}, 0.3, Voice::harp, 0.75, 0.0);
    chord(n, 0.9, {55, 59, 62, 67}, 0.6, Voice::pad, 0.8);
    chord(n, 0.9, {55, 62, 67, 71}, 0.6, Voice::harp, 0.6, 0.03);
    line(n, {{0.9, 79}, {1.2, 81}}, 0.28, Voice::flute, 0.8, 0.1);
    chord(n, 1.5, {57, 61, 64, 69}, 0.6, Voice::pad, 0.8);
    chord(n, 1.5, {57, 64, 69, 73}, 0.6, Voice::harp, 0.6, 0.03);
    line(n, {{1.5, 83}, {1.8, 85}}, 0.28, Voice::flute, 0.8, 0.1);
    n.push_back({2.1, 2.2, 38, 0.9, 0.0, Voice::bass});
    chord(n, 2.1, {50, 57, 62, 66, 69}, 2.0, Voice::pad, 0.9);
    chord(n, 2.1, {62, 66, 69, 74, 78}, 2.0, Voice::harp, 0.7, 0.04);
    line(n, {{2.1, 86}}, 1.6, Voice::flute, 0.85, 0.1);
    line(n, {{2.15, 86}, {2.45, 90}, {2.75, 93}, {3.05, 98}}, 1.0, Voice::bell, 0.5, -0.3);
    music::Mix mix;
    return music::render(n, mix, 0, 5.0, kMusicLufs);
}

// A match lost: "not this time" - a soft B minor, the flute sighing down by steps over
// G, resting on B with the ninth left open.
Audio music_match_lost() {
    std::vector<Note> n;
    line(n, {{0.0, 47}, {0.2, 50}, {0.4, 54}, {0.6, 59}}, 0.4, Voice::harp, 0.6, -0.1);
    chord(n, 0.0, {47, 54, 59, 62}, 1.1, Voice::pad, 0.7);
    line(n, {{0.15, 78}}, 0.45, Voice::flute, 0.7, 0.1);
    line(n, {{0.65, 76}}, 0.45, Voice::flute, 0.65, 0.1);
    chord(n, 1.1, {43, 55, 59, 62}, 1.1, Voice::pad, 0.7);
    line(n, {{1.1, 43}, {1.3, 50}, {1.5, 55}, {1.7, 59}}, 0.4, Voice::harp, 0.55, -0.1);
    line(n, {{1.15, 74}}, 0.5, Voice::flute, 0.62, 0.1);
    line(n, {{1.7, 73}}, 0.6, Voice::flute, 0.6, 0.1);
    n.push_back({2.3, 1.4, 35, 0.7, 0.0, Voice::bass});
    chord(n, 2.3, {47, 54, 59, 62}, 1.2, Voice::pad, 0.7);
    chord(n, 2.3, {54, 59, 62, 73}, 1.2, Voice::harp, 0.5, 0.08);
    line(n, {{2.35, 71}}, 1.0, Voice::flute, 0.58, 0.1);
    music::Mix mix;
    return music::render(n, mix, 0, 4.0, kMusicLufs);
}

}  // namespace sndgen
