/*
 * Turns a Plan into a list of timed, voiced notes. compose builds a Composer, which derives step
 * and bar lengths from tempo, beats and split and grows two motif Tunes from seeds offset from the
 * plan's. run walks every section bar by bar, laying down the pad, broken chords, bass and
 * percussion, and then the section's tune over those same bars. Melody and harmony are worked in
 * scale degrees from the tonic and only turned into MIDI pitches through the scale table. Each
 * random choice comes from a seeded Noise, so one plan gives the same notes on every run, but
 * moving any call that draws from noise_ changes every value drawn after it.
 */
#include "compose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace sndgen::music {

namespace {

// index must already be reduced to 0..6; the row is picked by the enum's order, which matches the
// table rows.
int scale_step(Scale scale, int index) {
    static constexpr std::array<std::array<int, 7>, 5> kSteps = {{
        {0, 2, 4, 5, 7, 9, 11},  // major
        {0, 2, 3, 5, 7, 8, 10},  // natural minor
        {0, 2, 3, 5, 7, 9, 10},  // dorian
        {0, 2, 4, 5, 7, 9, 10},  // mixolydian
        {0, 2, 4, 6, 7, 9, 11},  // lydian
    }};
    return kSteps[static_cast<std::size_t>(scale)][static_cast<std::size_t>(index)];
}

// Rounds toward minus infinity for positive b, unlike plain division: floor_div(-1, 7) = -1 and
// floor_div(-8, 7) = -2.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Pitch of a scale degree counted from the tonic (any integer; 7 is the octave).
int pitch_of(const Plan& plan, int degree) {
    // Example: degree -3 in major with tonic 62 gives octave -1 and index 4, so 62 - 12 + 7 = 57.
    const int octave = floor_div(degree, 7);
    return plan.tonic + 12 * octave + scale_step(plan.scale, degree - 7 * octave);
}

bool in_chord(int degree, int root) {
    // Double modulo keeps negative differences in 0..6; the triad is the root, third and fifth
    // (offsets 0, 2, 4). Example: degree -1 over root 0 gives 6, not a chord tone.
    const int d = ((degree - root) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// The chord tone nearest to `degree`, looking first in the direction `lean` (+1 / -1).
int nearest_chord_tone(int degree, int root, int lean) {
    // At equal distance the lean decides: degree 1 over root 0 gives 2 with lean +1 and 0 with
    // lean -1.
    for (int distance = 0; distance < 4; ++distance) {
        if (in_chord(degree + lean * distance, root)) return degree + lean * distance;
        if (in_chord(degree - lean * distance, root)) return degree - lean * distance;
    }
    return degree;
}

// Broken-chord patterns: indexes into the chord's tones climbing from the low end; -1 rests.
const std::vector<int>& pattern_for(int steps, int index) {
    static const std::vector<std::vector<int>> k8 = {
        {0, 1, 2, 3, 4, 3, 2, 1},     // up and down
        {0, 2, 1, 3, 2, 4, 3, 1},     // broken
        {0, 2, 3, -1, 4, 3, 2, -1},   // with breaths
        {0, 1, 2, 1, 3, 2, 4, 2},     // rocking
        {0, -1, 2, 3, 1, -1, 3, 4},   // lilting
    };
    static const std::vector<std::vector<int>> k6 = {
        {0, 1, 2, 3, 2, 1},  // up and down
        {0, 2, 3, 4, 3, 2},  // wide
        {0, 2, 1, 3, 2, 4},  // broken
        {0, -1, 2, 3, 4, 3},
    };
    // Eight-step bars use k8; every other step count uses k6.
    const auto& table = steps == 8 ? k8 : k6;
    // The index wraps, so pattern 7 in an eight-step bar plays k8's third pattern.
    return table[static_cast<std::size_t>(index) % table.size()];
}

// Bar rhythms, in steps; a negative length rests.
const std::vector<std::vector<int>>& moving_cells(const Plan& plan) {
    static const std::vector<std::vector<int>> k8 = {{2, 2, 4}, {3, 1, 4}, {2, 2, 2, 2}, {2, 1, 1, 4}, {4, 2, 2},
                                                     {3, 1, 2, 2}, {-2, 2, 2, 2}, {1, 1, 2, 4}, {-2, 2, 4}};
    static const std::vector<std::vector<int>> k6 = {{2, 2, 2}, {4, 2}, {3, 1, 2}, {2, 1, 1, 2}, {-2, 2, 2}, {2, 4}};
    static const std::vector<std::vector<int>> k6c = {{3, 3}, {2, 1, 3}, {2, 1, 2, 1}, {3, 2, 1}, {1, 1, 1, 3}, {-3, 2, 1}};
    // The absolute lengths in every cell add up to a full bar: 8 steps here, 6 in the other two
    // tables.
    if (plan.beats * plan.split == 8) return k8;
    return plan.split == 3 ? k6c : k6;
}

const std::vector<std::vector<int>>& ending_cells(const Plan& plan) {
    static const std::vector<std::vector<int>> k8 = {{8}, {2, 6}, {4, 4}};
    static const std::vector<std::vector<int>> k6 = {{6}, {2, 4}};
    static const std::vector<std::vector<int>> k6c = {{6}, {3, 3}};
    if (plan.beats * plan.split == 8) return k8;
    return plan.split == 3 ? k6c : k6;
}

// A tune: two bars of motif (rhythm and steps), and how its phrases end.
struct Tune {
    // steps_a and steps_b have one entry per rhythm entry, rests included, so index i of a rhythm
    // and of its steps refer to the same note.
    std::vector<int> rhythm_a, rhythm_b, ending, final_ending;
    std::vector<int> steps_a, steps_b;  // scale steps from the note before
};

std::vector<int> contour(Noise& noise, std::size_t notes) {
    std::vector<int> steps;
    for (std::size_t i = 0; i < notes; ++i) {
        const double u = noise.uniform();
        // Odds: up or down a step 30% each, a third 12% each, a repeat 8%, a fourth 4% each.
        steps.push_back(u < 0.3 ? 1 : u < 0.6 ? -1 : u < 0.72 ? 2 : u < 0.84 ? -2 : u < 0.92 ? 0 : u < 0.96 ? 3 : -3);
    }
    return steps;
}

Tune make_tune(const Plan& plan, std::uint32_t seed) {
    // Scrambles the seed so the tunes built from seed + 1 and seed + 2 draw streams unlike the
    // composer's own.
    Noise noise(seed * 2654435761u + 17);
    const auto& moving = moving_cells(plan);
    const auto& endings = ending_cells(plan);
    auto pick = [&](const std::vector<std::vector<int>>& from) {
        // The float returned by white() can round up to exactly 1, making uniform() return 1; the
        // modulo then folds that index back to 0.
        return from[static_cast<std::size_t>(noise.uniform() * static_cast<double>(from.size())) % from.size()];
    };
    Tune t;
    t.rhythm_a = pick(moving);
    // Redraws until the second bar's rhythm differs from the first; every moving table has several
    // cells, so this ends.
    do {
        t.rhythm_b = pick(moving);
    } while (t.rhythm_b == t.rhythm_a);
    t.ending = pick(endings);
    // When the first ending is one whole-bar note, half the time the last phrase is forced onto
    // it; otherwise it is drawn like the others.
    t.final_ending = endings.front().size() == 1 && noise.uniform() < 0.5 ? endings.front() : pick(endings);
    // Contours are drawn after the rhythms so each one is exactly as long as its rhythm.
    t.steps_a = contour(noise, t.rhythm_a.size());
    t.steps_b = contour(noise, t.rhythm_b.size());
    return t;
}

// step is one step in seconds, steps the steps in a bar, bar the bar in seconds.
struct Timing {
    double step;  // seconds
    int steps;    // a bar
    double bar;
};

class Composer {
public:
    explicit Composer(const Plan& plan)
        : plan_(plan), noise_(plan.seed), tunes_{make_tune(plan, plan.seed + 1), make_tune(plan, plan.seed + 2)} {
        // Example: tempo 80 and split 2 give 0.375 s a step; with 4 beats, 8 steps and a 3 s bar.
        t_.step = 60.0 / plan.tempo / plan.split;
        t_.steps = plan.beats * plan.split;
        t_.bar = t_.step * t_.steps;
    }

    std::vector<Note> run() {
        int bar = 0;
        for (const Section& section : plan_.form) {
            for (std::size_t b = 0; b < section.chords.size(); ++b) {
                // bar counts across all sections, so each section starts where the one before
                // ended.
                const double start = bar * t_.bar;
                const int root = section.chords[b];
                pad(start, root);
                // A section's own pattern overrides the plan's when it is 0 or more.
                if (section.arp) arpeggio(start, root, section.pattern >= 0 ? section.pattern : plan_.pattern);
                if (section.bass) bass(start, root);
                if (section.percussion) percussion(start);
                ++bar;
            }
            // The tune is written after the section's accompaniment, starting back at its first
            // bar, so its noise draws follow those of the accompaniment.
            if (section.tune > 0) tune(section, (bar - static_cast<int>(section.chords.size())) * t_.bar);
        }
        return notes_;
    }

private:
    // Step k of a bar, in seconds from the bar, with swing and a human wobble.
    double at(int k, double wobble) {
        double t = k * t_.step;
        // Swing delays only the odd steps in simple time: swing 0.2 with a 0.375 s step moves them
        // 0.075 s later.
        if (k % 2 == 1 && plan_.split == 2) t += plan_.swing * t_.step;
        // The clamp stops a negative wobble on step 0 from putting a note before zero.
        return std::max(0.0, t + noise_.between(-wobble, wobble));
    }

    void add(double time, double length, int pitch, double velocity, double pan, Voice voice) {
        // Velocity is held within 0.05..1 whatever the callers compute.
        notes_.push_back({time, length, static_cast<double>(pitch), std::clamp(velocity, 0.05, 1.0), pan, voice});
    }

    // The held chord: three voices, each moving as little as it can from the chord before.
    void pad(double start, int root) {
        // Every pad voice must lie from 9 semitones under the tonic to 10 over it.
        const int low = plan_.tonic - 9, high = plan_.tonic + 10;
        std::vector<int> best;
        int best_cost = std::numeric_limits<int>::max();
        // Three inversions at four octaves: twelve candidates, each scored for smoothness.
        for (int inversion = 0; inversion < 3; ++inversion) {
            for (int octave = -2; octave <= 1; ++octave) {
                std::vector<int> v;
                for (int k = 0; k < 3; ++k) {
                    const int idx = (inversion + k) % 3;
                    // idx chooses root, third or fifth (2 * idx degrees up); members that wrap
                    // past the inversion are raised an octave, so inversion 1 is third, fifth,
                    // root + 12.
                    v.push_back(pitch_of(plan_, root + 2 * idx + 7 * octave) + (inversion + k >= 3 ? 12 : 0));
                }
                std::sort(v.begin(), v.end());
                if (v.front() < low || v.back() > high) continue;
                int cost = 0;
                if (voicing_.empty()) {
                    // The first chord has nothing to move from, so its middle voice is placed
                    // nearest a semitone under the tonic.
                    cost = std::abs(v[1] - (plan_.tonic - 1));
                } else {
                    // Later chords cost the total semitones each sorted voice moves from the last
                    // voicing.
                    for (int k = 0; k < 3; ++k) cost += std::abs(v[k] - voicing_[k]);
                }
                // Strict comparison keeps the first candidate on a tie: the lowest inversion, then
                // the lowest octave.
                if (cost < best_cost) {
                    best_cost = cost;
                    best = v;
                }
            }
        }
        // A tone the chord before already held just goes on sounding.
        for (int k = 0; k < 3; ++k) {
            bool held = false;
            // Searches the pad notes newest first; pad_notes_ holds indexes because notes_
            // reallocates as it grows.
            for (std::size_t i = pad_notes_.size(); i-- > 0;) {
                Note& n = notes_[pad_notes_[i]];
                // Same pitch ending at this bar's start: the note is lengthened by a bar, not
                // struck again; the 1e-6 tolerance absorbs sums of floating-point bar lengths.
                if (static_cast<int>(n.pitch) == best[k] && std::fabs(n.time + n.length - start) < 1e-6) {
                    n.length += t_.bar;
                    held = true;
                    break;
                }
            }
            if (!held) {
                // The index is recorded before add, which appends at exactly notes_.size().
                pad_notes_.push_back(notes_.size());
                add(start, t_.bar, best[k], 0.85, 0.0, Voice::pad);
            }
        }
        voicing_ = best;
    }

    void arpeggio(double start, int root, int pattern) {
        const int low = plan_.tonic - 8;
        std::vector<int> tones;
        // Scans up from two octaves under the root and keeps the first six chord tones at or above
        // tonic - 8; the patterns index only 0..4.
        for (int d = root - 14; tones.size() < 6; ++d) {
            if (!in_chord(d, root)) continue;
            const int p = pitch_of(plan_, d);
            if (p >= low) tones.push_back(p);
        }
        const std::vector<int>& steps = pattern_for(t_.steps, pattern);
        for (int k = 0; k < t_.steps; ++k) {
            const int idx = steps[static_cast<std::size_t>(k)];
            if (idx < 0) continue;
            const int p = tones[static_cast<std::size_t>(idx)];
            const bool on_beat = k % plan_.split == 0;
            const double velocity = (k == 0 ? 0.78 : on_beat ? 0.66 : 0.56) + noise_.between(-0.06, 0.06);
            // Pan rises 0.9 over 24 semitones from -0.45 at the low limit: a tone 12 above the
            // limit sits at 0.
            const double pan = -0.45 + 0.9 * (p - low) / 24.0;
            // Each note lasts two steps, overlapping the next one so the broken chord rings.
            add(start + at(k, 0.004), 2 * t_.step, p, velocity, pan, plan_.arp);
        }
    }

    void bass(double start, int root) {
        // Two octaves under the root, folded into MIDI 36..48: tonic 62 with root 0 gives 38.
        int p = pitch_of(plan_, root) - 24;
        while (p < 36) p += 12;
        while (p > 48) p -= 12;
        add(start + at(0, 0.003), t_.bar, p, 0.8, -0.05, plan_.bass);
        // The half-bar note needs an even beat count, so the half-bar falls on a beat.
        if (plan_.bass_fifth && plan_.beats % 2 == 0) {
            // The fifth goes above the bass note but at most 7 semitones; otherwise an octave
            // down. Example: p 38, q 69 - 24 = 45, seven up, kept.
            int q = pitch_of(plan_, root + 4) - 24;
            while (q < p) q += 12;
            if (q - p > 7) q -= 12;
            add(start + at(t_.steps / 2, 0.003), t_.bar / 2, q, 0.55, -0.05, plan_.bass);
        }
    }

    void percussion(double start) {
        // The shaker sounds on every step, with off-beat notes given length 0; the drum plays step
        // 0 and, in four beats, the half-bar too.
        for (int k = 0; k < t_.steps; ++k) {
            const bool on_beat = k % plan_.split == 0;
            if (plan_.shaker) {
                add(start + at(k, 0.003), on_beat ? 0.3 : 0.0, 0, (on_beat ? 0.7 : 0.45) + noise_.between(-0.08, 0.08),
                    0.35, Voice::shaker);
            }
            if (plan_.drum && (k == 0 || (plan_.beats == 4 && k == t_.steps / 2))) {
                add(start + at(k, 0.002), 0.5, 0, k == 0 ? 0.8 : 0.5, -0.1, Voice::drum);
            }
        }
    }

    // The tune's range in scale degrees: from a third under the tonic to an eleventh over.
    static constexpr int kBottom = -3, kTop = 11;

    // A section's tune: phrases of four bars; the first ends open, on the chord's second or
    // fifth when it can, the last comes home to the tonic when the chord allows.
    void tune(const Section& section, double section_start) {
        // section.tune is 1 or 2 and picks tunes_[0] or tunes_[1].
        const Tune& t = tunes_[static_cast<std::size_t>(section.tune - 1)];
        const int octave = 12 * section.lead_octave;
        const std::size_t bars = section.chords.size();
        // The melody begins near the fifth, and each phrase starts on a chord tone close to 4, 7,
        // 5, then 2.
        int degree = 4;
        const int targets[] = {4, 7, 5, 2};
        for (std::size_t b = 0; b < bars; ++b) {
            const int root = section.chords[b];
            const std::size_t in_phrase = b % 4;
            // True for the final four bars: with 8 bars, b = 4..7; with 6, b = 2..5, so bar 3 uses
            // the final ending.
            const bool last_phrase = b + 4 >= bars;
            const std::vector<int>* rhythm = nullptr;
            const std::vector<int>* steps = nullptr;
            // The fourth bar of a phrase uses an ending rhythm with no contour; the second uses
            // motif b, the first and third motif a.
            if (in_phrase == 3) {
                rhythm = last_phrase ? &t.final_ending : &t.ending;
            } else if (in_phrase == 1) {
                rhythm = &t.rhythm_b;
                steps = &t.steps_b;
            } else {
                rhythm = &t.rhythm_a;
                steps = &t.steps_a;
            }
            if (in_phrase == 0) {
                // The lean runs from the current degree toward the phrase's target.
                degree = nearest_chord_tone(targets[(b / 4) % 4], root, degree <= targets[(b / 4) % 4] ? 1 : -1);
            }
            int k = 0;
            for (std::size_t i = 0; i < rhythm->size(); ++i) {
                const int length = (*rhythm)[i];
                const int begin = k;
                // k advances by the absolute length, so rests still move later notes along the
                // bar.
                k += std::abs(length);
                if (length < 0) continue;
                const bool final_note = i + 1 == rhythm->size();
                if (in_phrase == 3) {
                    // The close: home (0 or 7) at the end of the section, an open tone otherwise.
                    int goal = nearest_chord_tone(std::min(degree, kTop - 1), root, -1);
                    if (final_note && last_phrase && in_chord(0, root)) goal = degree > 3 ? 7 : 0;
                    else if (final_note && !last_phrase && in_chord(1, root)) goal = degree > 4 ? 8 : 1;
                    else if (final_note && !last_phrase && in_chord(4, root)) goal = 4;
                    if (final_note) {
                        degree = goal;
                    } else {
                        // On the way to the close; a note a beat long must be a chord tone too.
                        const int lean = goal > degree ? 1 : goal < degree ? -1 : 1;
                        // Notes a beat or longer snap to the chord; shorter ones step one degree
                        // toward the goal.
                        degree = length >= plan_.split ? nearest_chord_tone(degree + lean, root, lean) : degree + lean;
                    }
                } else {
                    const int step = (*steps)[i];
                    // The phrase's first note keeps the degree chosen on its first bar and ignores
                    // its step.
                    int next = degree + (i == 0 && in_phrase == 0 ? 0 : step);
                    // A step leaving the range is reflected instead.
                    if (next > kTop || next < kBottom) next = degree - step;
                    // Downbeats and long notes sit on the chord; the short ones may pass between.
                    if (begin == 0 || length >= plan_.split) {
                        // Near the range's edges the lean points back inward; otherwise it follows
                        // the step.
                        const int lean = next >= kTop - 1 ? -1 : next <= kBottom + 1 ? 1 : step >= 0 ? 1 : -1;
                        next = nearest_chord_tone(next, root, lean);
                        // A step that the chord pulled back onto the same note goes on to the next tone.
                        if (next == degree && step != 0 && i > 0) {
                            const int dir = step > 0 ? 1 : -1;
                            next = nearest_chord_tone(degree + 2 * dir, root, dir);
                            if (next > kTop || next < kBottom) next = nearest_chord_tone(degree - 2 * dir, root, -dir);
                        }
                    }
                    degree = next;
                }
                const double time = section_start + b * t_.bar + at(begin, 0.005);
                // Notes are held for 92% of their length, detached; the phrase's closing note is
                // held in full.
                const double held = length * t_.step * (final_note && in_phrase == 3 ? 1.0 : 0.92);
                const double velocity = (begin == 0 ? 0.82 : 0.72) + noise_.between(-0.05, 0.05);
                const int pitch = pitch_of(plan_, degree) + octave;
                add(time, held, pitch, velocity, 0.12, plan_.lead);
                // The bell doubling is an octave up, at 55% velocity, panned to the other side.
                if (section.bells) add(time, held, pitch + 12, velocity * 0.55, -0.2, Voice::bell);
            }
        }
    }

    // A reference: the plan must outlive the Composer, as it does within compose.
    const Plan& plan_;
    Noise noise_;
    Tune tunes_[2];
    Timing t_{};
    std::vector<Note> notes_;
    std::vector<std::size_t> pad_notes_;
    // The last pad voicing, sorted low to high; empty before the first chord.
    std::vector<int> voicing_;
};

}  // namespace

double plan_length(const Plan& plan) {
    std::size_t bars = 0;
    for (const Section& s : plan.form) bars += s.chords.size();
    // Example: 16 bars of 4 beats at tempo 80 last 16 * 4 * 0.75 = 48 s.
    return static_cast<double>(bars) * plan.beats * 60.0 / plan.tempo;
}

std::vector<Note> compose(const Plan& plan) { return Composer(plan).run(); }

}  // namespace sndgen::music
