// Short effects: soft, organic, quick to fade. Good plays are small chimes with harmonic
// partials, refusals low and muted, obstacles crack, splash or crunch. Every effect ends
// in finish(), which sets them all to the same loudness, so none stands out.
#include "loudness.h"
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <tuple>
#include <utility>

namespace sndgen {

namespace {

// The loudest 100 ms of every effect sits here (K-weighted), unless its peak would pass
// kEffectPeak first; `trim` moves one effect against the others.
constexpr double kEffectLufs = -16.0;
constexpr double kEffectPeak = -3.0;

double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

std::size_t at(double seconds) { return samples_for(seconds); }

// Takes off rumble and DC, fades the very edges and sets the loudness. A few milliseconds
// of silence go in front: the encoder smears a sharp attack a little backwards in time,
// and the file must still start in silence.
Audio finish(Samples s, double fade_out, double trim = 0.0) {
    OnePole rumble = OnePole::highpass(45);
    for (float& x : s) x = rumble.process(x);
    fade_edges(s, 0.001, fade_out);
    s.insert(s.begin(), at(0.003), 0.0f);
    Audio audio{{std::move(s)}};
    const double loudness = loudest_window_lufs(audio.channels, kRate, 0.1);
    double gain = from_db(kEffectLufs + trim - loudness);
    const double top = peak(audio.channels[0]) * gain;
    if (top > from_db(kEffectPeak)) gain *= from_db(kEffectPeak) / top;
    scale(audio, gain);
    return audio;
}

// A struck note of harmonic partials; the upper ones are quieter and fade sooner.
// `bright` raises the upper partials (0.5 dull .. 1.5 bright).
void chime(Samples& s, double start, double frequency, double gain, double decay, int partials = 5,
           double bright = 1.0) {
    for (int p = 1; p <= partials; ++p) {
        // A hair of stretch keeps it bell-like without losing the harmonic colour.
        const double f = frequency * p * (1 + 0.0006 * p);
        add_partial(s, at(start), f, gain * std::pow(p, -2.2 + 0.8 * bright), decay / std::pow(p, 0.8), 0.002);
    }
}

// A mellow held tone (soft horn or choir): harmonics rolling off, slow attack, held
// for `hold` seconds, then a raised-cosine release to silence.
void soft_tone(Samples& s, double start, double hold, double release, double frequency, double gain,
               double attack = 0.05, int harmonics = 6, double vibrato = 0.004) {
    const std::size_t first = at(start);
    const std::size_t length = at(hold + release);
    if (s.size() < first + length) s.resize(first + length, 0.0f);
    std::vector<Oscillator> osc;
    for (int h = 1; h <= harmonics; ++h) osc.emplace_back(frequency * h);
    Oscillator lfo(5.2, 0.25);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = seconds_at(i);
        double env = smooth_rise(t, attack);
        if (t > hold) env *= 1 - smooth_rise(t - hold, release);
        const double wobble = 1 + vibrato * smooth_rise(t, 0.3) * lfo.sine();
        double v = 0;
        for (int h = 1; h <= harmonics; ++h) {
            auto& o = osc[static_cast<std::size_t>(h - 1)];
            o.set_frequency(frequency * h * wobble);
            v += o.sine() / std::pow(h, 1.6);
        }
        s[first + i] += static_cast<float>(v * env * gain);
    }
}

// A burst of filtered noise: band-pass whose centre glides from f0 to f1, with a
// raised-cosine attack and an exponential decay.
void noise_burst(Samples& s, Noise& noise, double start, double length, double f0, double f1, double q,
                 double attack, double decay, double gain) {
    const std::size_t first = at(start);
    const std::size_t n = at(length);
    if (s.size() < first + n) s.resize(first + n, 0.0f);
    Biquad band = Biquad::bandpass(f0, q);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_at(i);
        if (i % 16 == 0) band.set_bandpass(f0 * std::pow(f1 / f0, std::min(1.0, t / length)), q);
        const double env = smooth_rise(t, attack) * std::exp(-std::max(0.0, t - attack) / decay);
        s[first + i] += static_cast<float>(band.process(noise.white()) * env * gain);
    }
}

// A sine whose pitch glides exponentially (water drops, thuds), decaying.
void glide(Samples& s, double start, double f0, double f1, double sweep, double decay, double gain) {
    const std::size_t first = at(start);
    const std::size_t n = at(decay * 7);
    if (s.size() < first + n) s.resize(first + n, 0.0f);
    Oscillator osc(f0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_at(i);
        osc.set_frequency(f0 * std::pow(f1 / f0, std::min(1.0, t / sweep)));
        const double env = smooth_rise(t, 0.001) * std::exp(-t / decay);
        s[first + i] += static_cast<float>(osc.sine() * env * gain);
    }
}

// Fourth-order Butterworth: noise must lose its hiss for good, not just lean away from it.
// Ends the sound at `length` seconds; whatever still rings there fades out over the last
// `fade` seconds instead of stopping with a step.
void cut(Samples& s, double length, double fade = 0.06) {
    s.resize(at(length), 0.0f);
    const std::size_t n = std::min(s.size(), at(fade));
    for (std::size_t i = 0; i < n; ++i) {
        s[s.size() - 1 - i] *= static_cast<float>(smooth_rise(static_cast<double>(i), static_cast<double>(n)));
    }
}

void lowpass(Samples& s, double cutoff) {
    Biquad::lowpass(cutoff, 0.5412).process(s);
    Biquad::lowpass(cutoff, 1.3066).process(s);
}

void room(Samples& s, double size, double wet, double extra) {
    s.resize(s.size() + at(extra), 0.0f);
    s = Reverb(size, 0.5, wet).process(s);
}

}  // namespace

// A soft wooden click: a small block's few modes, damped quickly, and a breath of tick.
Audio click() {
    Samples s(at(0.09), 0.0f);
    add_partial(s, 0, 1180, 1.0, 0.010, 0.0004);
    add_partial(s, 0, 2630, 0.35, 0.005, 0.0004);
    add_partial(s, 0, 540, 0.45, 0.018, 0.0006);
    Noise noise(0xc11c4u);
    noise_burst(s, noise, 0, 0.01, 3000, 2000, 0.8, 0.0005, 0.0015, 0.4);
    lowpass(s, 6000);
    return finish(std::move(s), 0.02, -3.0);
}

// The effects volume's sample: one clear chime on D6.
Audio test_chime() {
    Samples s(at(0.45), 0.0f);
    chime(s, 0, midi_hz(86), 1.0, 0.22, 4, 0.9);
    room(s, 0.3, 0.18, 0.0);
    return finish(std::move(s), 0.1, -2.0);
}

// A refusal: two low knocks on something padded, the second lower.
Audio bad_knock() {
    Samples s(at(0.34), 0.0f);
    Noise noise(0xbad0u);
    for (const auto& [start, f, g] : {std::tuple{0.0, 196.0, 1.0}, std::tuple{0.115, 165.0, 0.8}}) {
        glide(s, start, f * 1.25, f, 0.02, 0.045, g);
        add_partial(s, at(start), f * 2.15, 0.3 * g, 0.018, 0.001);
        noise_burst(s, noise, start, 0.04, 500, 300, 0.7, 0.001, 0.008, 0.5 * g);
    }
    cut(s, 0.34);
    lowpass(s, 1400);
    return finish(std::move(s), 0.05, -1.0);
}

// Something magical uncovered: a rising run of small bells over a glittering swell and a
// warm bloom underneath.
Audio rocks_uncover() {
    Samples s(at(1.1), 0.0f);
    const double run[] = {74, 76, 78, 81, 83, 86, 88, 90, 93};  // D major pentatonic
    for (std::size_t k = 0; k < std::size(run); ++k) {
        const double g = 0.5 + 0.5 * std::sin(std::numbers::pi * (static_cast<double>(k) + 1) / 10);
        chime(s, 0.045 * static_cast<double>(k), midi_hz(run[k]), 0.35 * g, 0.35, 4, 0.8);
    }
    Noise noise(0x5a4c1eu);
    noise_burst(s, noise, 0.02, 0.7, 2500, 6500, 2.0, 0.3, 0.15, 0.12);
    soft_tone(s, 0, 0.25, 0.6, midi_hz(62), 0.10, 0.12, 4, 0.0);
    soft_tone(s, 0, 0.25, 0.6, midi_hz(69), 0.07, 0.12, 4, 0.0);
    cut(s, 1.1);
    room(s, 0.5, 0.3, 0.25);
    lowpass(s, 9000);
    return finish(std::move(s), 0.25, -1.0);
}

// A card sliding off the pile: a breath of band-passed noise whose centre rises as the
// card picks up speed, then a faint soft tap as it lands.
Audio card_move() {
    constexpr double length = 0.14;
    Noise noise(0x5eed0c4du);
    Samples s(at(length), 0.0f);
    noise_burst(s, noise, 0, 0.085, 1400, 4200, 0.8, 0.012, 0.028, 1.0);
    Samples tap(at(0.03), 0.0f);
    Biquad body = Biquad::lowpass(900, 0.7);
    for (std::size_t i = 0; i < tap.size(); ++i) {
        const double t = seconds_at(i);
        tap[i] = static_cast<float>(body.process(noise.white()) * smooth_rise(t, 0.002) * std::exp(-t / 0.007));
    }
    mix_into(s, tap, at(0.075), 0.55f);
    cut(s, length);
    lowpass(s, 7000);
    return finish(std::move(s), 0.02, -2.0);
}

// The deal: a riffle of some two dozen cards, speeding up as it runs, and the deck
// squared with a soft tap at the end.
Audio cards_riffle() {
    Samples s(at(1.05), 0.0f);
    Noise noise(0x41ff1eu);
    constexpr int cards = 24;
    for (int k = 0; k < cards; ++k) {
        const double u = static_cast<double>(k) / (cards - 1);
        const double t = 0.78 * std::pow(u, 0.8) + noise.between(0.0, 0.01);
        const double centre = noise.between(2000, 3400);
        const double g = (0.55 + 0.45 * std::sin(std::numbers::pi * (0.1 + 0.8 * u))) * noise.between(0.7, 1.0);
        noise_burst(s, noise, t, 0.035, centre, centre * 1.3, 1.2, 0.001, 0.006, g);
        noise_burst(s, noise, t + 0.004, 0.02, 650, 500, 0.8, 0.001, 0.004, 0.3 * g);
    }
    // The soft bed of cards rubbing under the flicks, and the squared deck.
    noise_burst(s, noise, 0.0, 0.85, 1800, 2600, 0.6, 0.2, 0.35, 0.07);
    noise_burst(s, noise, 0.88, 0.1, 900, 600, 0.7, 0.002, 0.014, 0.9);
    add_partial(s, at(0.88), 210, 0.25, 0.02, 0.001);
    cut(s, 1.05);
    lowpass(s, 6500);
    return finish(std::move(s), 0.08, -1.5);
}

// A combo begins: five bells climbing the D chord, with a little glitter above.
Audio combo_start() {
    Samples s(at(0.85), 0.0f);
    const double notes[] = {74, 78, 81, 86, 90};
    for (std::size_t k = 0; k < std::size(notes); ++k) {
        chime(s, 0.055 * static_cast<double>(k), midi_hz(notes[k]), 0.4 + 0.12 * static_cast<double>(k), 0.28, 4, 0.9);
    }
    Noise noise(0xc0b0u);
    for (int k = 0; k < 14; ++k) {
        add_partial(s, at(0.05 + 0.035 * k + noise.between(0, 0.02)), noise.between(3200, 5200),
                    0.05 * noise.between(0.5, 1.0), 0.03, 0.001);
    }
    room(s, 0.4, 0.25, 0.0);
    lowpass(s, 8000);
    return finish(std::move(s), 0.2, -1.0);
}

// A combo cashed in: air rushing upwards, and a bright two-note ping where it lands.
Audio end_combo() {
    Samples s(at(1.0), 0.0f);
    Noise noise(0xe4dc0u);
    const std::size_t n = at(0.5);
    Biquad band = Biquad::bandpass(400, 1.4);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_at(i);
        if (i % 16 == 0) band.set_bandpass(400 * std::pow(7.0, t / 0.5), 1.4);
        const double env = smooth_rise(t, 0.36) * (1 - smooth_rise(t - 0.36, 0.14));
        s[i] += static_cast<float>(band.process(noise.white()) * env * 0.9);
    }
    chime(s, 0.42, midi_hz(86), 0.45, 0.3, 4, 1.0);
    chime(s, 0.47, midi_hz(93), 0.35, 0.3, 3, 1.0);
    room(s, 0.4, 0.25, 0.0);
    lowpass(s, 8500);
    return finish(std::move(s), 0.15, -1.0);
}

namespace {

// A harp-like pluck built from harmonic partials (for fanfares).
void harp_note(Samples& s, double start, double note, double gain, double decay = 1.0) {
    const double f = midi_hz(note);
    for (int p = 1; p <= 6; ++p) {
        add_partial(s, at(start), f * p * (1 + 0.0004 * p), gain * std::pow(p, -1.5) * (p == 1 ? 1.0 : 0.8),
                    decay / std::pow(p, 0.7), 0.0015);
    }
}

}  // namespace

// A level ends with cards left: a gentle harp run up the D chord into a soft held chord.
Audio end_level_normal() {
    Samples s(at(2.0), 0.0f);
    const double run[] = {62, 66, 69, 74};
    for (std::size_t k = 0; k < std::size(run); ++k) harp_note(s, 0.11 * static_cast<double>(k), run[k], 0.5, 1.1);
    for (const double note : {62.0, 66.0, 69.0, 74.0}) {
        soft_tone(s, 0.42, 0.7, 0.75, midi_hz(note), 0.09, 0.07);
        harp_note(s, 0.44, note, 0.3, 1.3);
    }
    chime(s, 0.46, midi_hz(81), 0.22, 0.6, 4, 0.8);
    cut(s, 2.0);
    room(s, 0.5, 0.28, 0.0);
    return finish(std::move(s), 0.3, 0.0);
}

// The table cleared: a quicker run over two octaves, a turn through G, and a full D chord
// with bells twinkling on top.
Audio end_level_perfect() {
    Samples s(at(3.0), 0.0f);
    const double run[] = {62, 66, 69, 74, 78, 81, 86};
    for (std::size_t k = 0; k < std::size(run); ++k) harp_note(s, 0.075 * static_cast<double>(k), run[k], 0.45, 1.0);
    for (const double note : {55.0, 67.0, 71.0, 74.0}) soft_tone(s, 0.55, 0.3, 0.25, midi_hz(note), 0.08, 0.05);
    for (const double note : {50.0, 62.0, 66.0, 69.0, 74.0, 78.0}) {
        soft_tone(s, 0.95, 1.05, 0.95, midi_hz(note), 0.075, 0.06);
        harp_note(s, 0.97, note, 0.25, 1.6);
    }
    const double twinkles[] = {86, 90, 93, 90, 98};
    for (std::size_t k = 0; k < std::size(twinkles); ++k) {
        chime(s, 1.0 + 0.16 * static_cast<double>(k), midi_hz(twinkles[k]), 0.2, 0.45, 3, 0.8);
    }
    cut(s, 2.95, 0.2);
    room(s, 0.55, 0.3, 0.0);
    return finish(std::move(s), 0.4, 0.5);
}

// A sword used as a wild card: a swish through the air and the blade's ring.
Audio use_wildcard() {
    Samples s(at(0.9), 0.0f);
    Noise noise(0x5e0du);
    const std::size_t n = at(0.2);
    Biquad band = Biquad::bandpass(300, 2.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds_at(i);
        const double k = t / 0.2;
        if (i % 16 == 0) band.set_bandpass(300 * std::pow(10.0, std::sin(std::numbers::pi * k * 0.8)), 2.0);
        const double env = std::pow(std::sin(std::numbers::pi * k), 2.0);
        s[i] += static_cast<float>(band.process(noise.white()) * env * 1.2);
    }
    // A bar's inharmonic modes, each doubled a hair apart so the ring shimmers.
    const double f = 880;
    for (const auto& [ratio, g, d] :
         {std::tuple{1.0, 0.30, 0.5}, std::tuple{2.756, 0.12, 0.25}, std::tuple{5.404, 0.04, 0.1}}) {
        add_partial(s, at(0.13), f * ratio, g, d, 0.002);
        add_partial(s, at(0.13), f * ratio * 1.003, g * 0.7, d, 0.002);
    }
    room(s, 0.35, 0.2, 0.0);
    lowpass(s, 8000);
    return finish(std::move(s), 0.15, -1.0);
}

// A played card settles on the pile: a soft papery tap.
Audio card_holder() {
    Samples s(at(0.08), 0.0f);
    Noise noise(0x401de4u);
    noise_burst(s, noise, 0, 0.07, 1300, 900, 0.7, 0.001, 0.009, 1.0);
    add_partial(s, 0, 240, 0.25, 0.014, 0.001);
    cut(s, 0.08);
    lowpass(s, 3500);
    return finish(std::move(s), 0.02, -2.0);
}

// An iced card played: a drop falls in with a plop, a little splash and two droplets.
Audio plusk() {
    Samples s(at(0.4), 0.0f);
    Noise noise(0x91054u);
    glide(s, 0.0, 520, 1450, 0.03, 0.035, 0.8);
    noise_burst(s, noise, 0.004, 0.2, 3200, 2400, 0.7, 0.002, 0.04, 0.35);
    glide(s, 0.095, 1100, 2100, 0.02, 0.02, 0.25);
    glide(s, 0.165, 1300, 2300, 0.018, 0.016, 0.15);
    cut(s, 0.4);
    room(s, 0.25, 0.15, 0.0);
    lowpass(s, 7000);
    return finish(std::move(s), 0.08, -1.0);
}

// Snow bursts off a card: a soft crunch of tiny grains over a muffled puff.
Audio snow() {
    Samples s(at(0.4), 0.0f);
    Noise noise(0x5a0eu);
    for (int k = 0; k < 70; ++k) {
        const double t = 0.3 * std::pow(noise.uniform(), 1.8);
        const double centre = noise.between(1400, 3800);
        const double g = noise.between(0.3, 1.0) * std::exp(-t / 0.15);
        noise_burst(s, noise, t, 0.02, centre, centre * 0.8, 1.5, 0.0008, noise.between(0.002, 0.005), g);
    }
    noise_burst(s, noise, 0, 0.2, 500, 300, 0.7, 0.006, 0.05, 0.6);
    cut(s, 0.4);
    lowpass(s, 5000);
    return finish(std::move(s), 0.08, -1.5);
}

// Rocks burst off a card: a dull thud, then stones clacking and settling.
Audio stone() {
    Samples s(at(0.65), 0.0f);
    Noise noise(0x5707eu);
    glide(s, 0.0, 130, 80, 0.05, 0.06, 0.9);
    noise_burst(s, noise, 0, 0.1, 400, 250, 0.7, 0.002, 0.025, 0.8);
    for (int k = 0; k < 22; ++k) {
        const double t = 0.02 + 0.45 * std::pow(noise.uniform(), 1.5);
        const double g = noise.between(0.25, 0.7) * std::exp(-t / 0.25);
        const double f = noise.between(900, 2300);
        add_partial(s, at(t), f, g, noise.between(0.006, 0.016), 0.0005);
        add_partial(s, at(t), f * noise.between(1.4, 1.9), g * 0.5, 0.006, 0.0005);
        noise_burst(s, noise, t, 0.02, f, f, 1.0, 0.0005, 0.003, g * 0.6);
    }
    cut(s, 0.65);
    lowpass(s, 6000);
    return finish(std::move(s), 0.1, -1.0);
}

// A sword card picked up: a shimmer of bell tones beating softly, swelling and fading,
// with a few glints.
Audio spec_card_find() {
    Samples s(at(1.1), 0.0f);
    const double chord[] = {81, 85, 88, 93};  // A major, high
    for (std::size_t k = 0; k < std::size(chord); ++k) {
        const double f = midi_hz(chord[k]);
        const double start = 0.03 * static_cast<double>(k);
        soft_tone(s, start, 0.25, 0.7, f, 0.08, 0.12, 2, 0.0);
        soft_tone(s, start, 0.25, 0.7, f * 1.004, 0.06, 0.14, 2, 0.0);  // beating against its twin
    }
    Noise noise(0x5b3c0u);
    for (int k = 0; k < 10; ++k) {
        chime(s, 0.05 + 0.07 * k + noise.between(0, 0.03), midi_hz(93 + 12 * noise.uniform()), 0.09, 0.15, 2, 0.8);
    }
    cut(s, 1.1);
    room(s, 0.5, 0.3, 0.0);
    lowpass(s, 8500);
    return finish(std::move(s), 0.25, -2.0);
}

// A card flies: a short flick of air rising in pitch.
Audio card_fly_0() {
    Samples s(at(0.13), 0.0f);
    Noise noise(0xf1e0u);
    noise_burst(s, noise, 0, 0.12, 1500, 4000, 1.2, 0.01, 0.025, 1.0);
    cut(s, 0.13);
    lowpass(s, 7500);
    return finish(std::move(s), 0.03, -3.0);
}

// The other flick: falling in pitch, with a second softer flutter.
Audio card_fly_1() {
    Samples s(at(0.16), 0.0f);
    Noise noise(0xf1e1u);
    noise_burst(s, noise, 0, 0.1, 3200, 1700, 1.4, 0.004, 0.02, 1.0);
    noise_burst(s, noise, 0.045, 0.1, 2600, 1900, 1.4, 0.004, 0.018, 0.5);
    cut(s, 0.16);
    lowpass(s, 7500);
    return finish(std::move(s), 0.03, -3.0);
}

namespace {

// A small coin landing: a metal disc's inharmonic modes, then smaller bounces.
Audio coin(double f, std::initializer_list<std::pair<double, double>> bounces, std::uint32_t seed) {
    Samples s(at(0.45), 0.0f);
    Noise noise(seed);
    for (const auto& [start, g] : bounces) {
        for (const auto& [ratio, a, d] :
             {std::tuple{1.0, 1.0, 0.16}, std::tuple{1.47, 0.6, 0.11}, std::tuple{2.09, 0.35, 0.07}, std::tuple{2.56, 0.2, 0.05}}) {
            add_partial(s, at(start), f * ratio * noise.between(0.997, 1.003), g * a, d * (0.5 + 0.5 * g), 0.0005);
        }
        noise_burst(s, noise, start, 0.01, 5000, 5000, 1.0, 0.0003, 0.001, 0.3 * g);
    }
    cut(s, 0.45);
    lowpass(s, 9000);
    return finish(std::move(s), 0.1, -4.0);
}

}  // namespace

Audio coin_1() { return coin(1850, {{0.0, 1.0}, {0.07, 0.45}, {0.115, 0.2}}, 0xc014u); }

Audio coin_2() { return coin(1620, {{0.0, 0.8}, {0.05, 0.6}, {0.095, 0.3}, {0.125, 0.12}}, 0xc024u); }

// A stage objective met: a warm rising D chord ending on the octave, over a soft bloom.
Audio goal_achieved() {
    Samples s(at(1.45), 0.0f);
    const double notes[] = {74, 78, 81, 86};
    const double starts[] = {0.0, 0.09, 0.18, 0.32};
    for (std::size_t k = 0; k < std::size(notes); ++k) {
        chime(s, starts[k], midi_hz(notes[k]), k == 3 ? 0.6 : 0.45, 0.55, 5, 0.7);
    }
    soft_tone(s, 0.0, 0.45, 0.75, midi_hz(62), 0.1, 0.15, 5, 0.003);
    soft_tone(s, 0.0, 0.45, 0.75, midi_hz(69), 0.07, 0.15, 5, 0.003);
    cut(s, 1.45, 0.25);
    room(s, 0.5, 0.25, 0.0);
    return finish(std::move(s), 0.3, -1.0);
}

}  // namespace sndgen
