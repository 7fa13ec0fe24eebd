#include "music.h"

#include "checks.h"
#include "loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace sndgen::music {

namespace {

constexpr int R = kMusicRate;
constexpr double kTau = 2 * std::numbers::pi;
// How long a loop's ringing may run on past its end before it is folded back: the longest
// note plus the room's tail, down past -80 dB.
constexpr double kTail = 12.0;
constexpr double kNoteFade = 0.04;

struct Bus {
    Samples l, r;
};

// Adds a mono sound into a bus at `start`, placed by equal-power panning.
void place(Bus& bus, const Samples& s, std::size_t start, double pan, double gain) {
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const auto gl = static_cast<float>(std::cos(angle) * gain);
    const auto gr = static_cast<float>(std::sin(angle) * gain);
    const std::size_t n = std::min(s.size(), bus.l.size() > start ? bus.l.size() - start : 0);
    for (std::size_t i = 0; i < n; ++i) {
        bus.l[start + i] += s[i] * gl;
        bus.r[start + i] += s[i] * gr;
    }
}

// Every note ends on silence, so cutting its sound there leaves no step.
void fade_out_end(Samples& s) {
    const std::size_t fade = std::min(s.size(), samples_for(kNoteFade, R));
    for (std::size_t i = 0; i < fade; ++i) {
        s[s.size() - 1 - i] *= static_cast<float>(smooth_rise(static_cast<double>(i), static_cast<double>(fade)));
    }
}

// --- plucked strings (Karplus-Strong) ----------------------------------------------------

struct StringTone {
    double brightness;  // excitation cut-off as a multiple of the pitch
    double decay;       // T60 in seconds at 200 Hz; higher strings die sooner
    double position;    // where the string is plucked (0 = no comb), as a fraction of its length
    double stretch;     // weight of the older sample in the loop filter: 0.5 darkest
    double longest;     // cap on the ring, seconds
};

Samples string_note(const Note& note, const StringTone& tone, Noise& noise) {
    const double f = midi_hz(note.pitch);
    const double period = R / f;
    const double s = tone.stretch;
    const auto n = static_cast<std::size_t>(std::floor(period - s - 0.1));
    const double frac = period - s - static_cast<double>(n);  // 0.1 .. 1.1, taken by an all-pass
    const double c = (1 - frac) / (1 + frac);
    const double t60 = std::clamp(tone.decay * std::pow(200.0 / f, 0.5), 0.25, 8.0);
    const double w = kTau * f / R;
    const double filter_gain = std::sqrt((1 - s) * (1 - s) + s * s + 2 * s * (1 - s) * std::cos(w));
    const double g = std::min(0.99995, std::pow(10.0, -3.0 / (t60 * f)) / filter_gain);

    // The pluck: a burst of noise one period long, darker for softer notes, with no DC
    // and, for a plucking point, the notch comb that point makes.
    std::vector<double> line(n);
    {
        const double cutoff = std::min(0.45 * R, f * tone.brightness * (0.6 + 0.4 * note.velocity));
        OnePole soft = OnePole::lowpass(cutoff, R);
        for (std::size_t i = 0; i < n; ++i) soft.process(noise.white());
        for (double& x : line) x = soft.process(noise.white());
        if (tone.position > 0) {
            const auto p = std::max<std::size_t>(1, static_cast<std::size_t>(tone.position * static_cast<double>(n)));
            std::vector<double> combed(n);
            for (std::size_t i = 0; i < n; ++i) combed[i] = line[i] - line[(i + n - p) % n];
            line = std::move(combed);
        }
        double mean = 0, power = 0;
        for (const double x : line) mean += x;
        mean /= static_cast<double>(n);
        for (double& x : line) {
            x -= mean;
            power += x * x;
        }
        const double norm = power > 0 ? 1 / std::sqrt(power / static_cast<double>(n)) : 0;
        for (double& x : line) x *= norm;
    }

    Samples out(samples_for(std::min(tone.longest, std::max(t60, note.length)), R));
    std::size_t at = 0;
    double previous = 0, ap_in = 0, ap_out = 0;
    const std::size_t rise = samples_for(0.001, R);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double y = line[at];
        const double smoothed = (1 - s) * y + s * previous;
        previous = y;
        const double shifted = c * smoothed + ap_in - c * ap_out;
        ap_in = smoothed;
        ap_out = shifted;
        line[at] = g * shifted;
        if (++at == n) at = 0;
        double v = y;
        if (i < rise) v *= smooth_rise(static_cast<double>(i), static_cast<double>(rise));
        out[i] = static_cast<float>(v);
    }
    fade_out_end(out);
    return out;
}

// --- struck partials ---------------------------------------------------------------------

struct Partial {
    double ratio, amplitude, decay;
};

Samples struck_note(const Note& note, std::initializer_list<Partial> partials, double decay_scale, double longest) {
    const double f = midi_hz(note.pitch);
    Samples out(samples_for(longest, R), 0.0f);
    for (const Partial& p : partials) {
        add_partial(out, 0, f * p.ratio, p.amplitude, p.decay * decay_scale, 0.001, R);
    }
    fade_out_end(out);
    return out;
}

// --- held tones from a wavetable ----------------------------------------------------------

class Table {
public:
    explicit Table(std::initializer_list<double> harmonics) : t_(kSize + 1, 0.0f) {
        double top = 0;
        std::vector<double> v(kSize, 0.0);
        int h = 1;
        for (const double a : harmonics) {
            for (std::size_t i = 0; i < kSize; ++i) v[i] += a * std::sin(kTau * h * static_cast<double>(i) / kSize);
            ++h;
        }
        for (const double x : v) top = std::max(top, std::fabs(x));
        for (std::size_t i = 0; i < kSize; ++i) t_[i] = static_cast<float>(v[i] / top);
        t_[kSize] = t_[0];
    }
    // `phase` in cycles, 0..1.
    float at(double phase) const {
        const double x = phase * kSize;
        const auto i = static_cast<std::size_t>(x);
        const auto frac = static_cast<float>(x - static_cast<double>(i));
        return t_[i] + (t_[i + 1] - t_[i]) * frac;
    }

private:
    static constexpr std::size_t kSize = 2048;
    std::vector<float> t_;
};

const Table& pad_table() {
    static const Table t{1.0, 0.42, 0.2, 0.11, 0.06, 0.035, 0.02, 0.012};
    return t;
}

const Table& flute_table() {
    static const Table t{1.0, 0.2, 0.08, 0.035, 0.015};
    return t;
}

// One held oscillator: `attack` raised-cosine rise, held to the note's length, a
// raised-cosine release; a slow swell of `swell` depth at `swell_phase`; `vibrato` is the
// depth of a 5 Hz wobble of the pitch, coming in after a quarter second.
// The slow controls (envelope, swell, vibrato) are worked out every kBlock samples and
// drawn in straight lines between, which is far below what the ear can follow.
Samples held_tone(const Table& table, double f, double length, double attack, double release, double swell,
                  double swell_phase, double vibrato) {
    constexpr std::size_t kBlock = 32;
    Samples out(samples_for(length + release, R));
    const double hold = length;
    const double rise = std::min(attack, length);
    const double fall = std::max(1.0 / R, seconds_at(out.size(), R) - hold);
    auto gain_at = [&](double t) {
        double env = t < rise ? smooth_rise(t, rise) : 1.0;
        if (t > hold) env *= 1 - smooth_rise(t - hold, fall);
        return env * (1 + swell * std::sin(2 * std::numbers::pi * (0.21 * t + swell_phase)));
    };
    auto step_at = [&](double t) {
        const double depth = vibrato * smooth_rise(t - 0.25, 0.4);
        return f / R * (1 + depth * std::sin(2 * std::numbers::pi * 5.1 * t));
    };
    double phase = 0;
    double g0 = gain_at(0), s0 = step_at(0);
    for (std::size_t b = 0; b < out.size(); b += kBlock) {
        const std::size_t n = std::min(kBlock, out.size() - b);
        const double t1 = seconds_at(b + n, R);
        const double g1 = b + n == out.size() ? 0.0 : gain_at(t1);
        const double s1 = step_at(t1);
        for (std::size_t i = 0; i < n; ++i) {
            const double k = static_cast<double>(i) / static_cast<double>(n);
            out[b + i] = static_cast<float>(table.at(phase) * (g0 + (g1 - g0) * k));
            phase += s0 + (s1 - s0) * k;
            if (phase >= 1) phase -= 1;
        }
        g0 = g1;
        s0 = s1;
    }
    return out;
}

// --- the percussion -----------------------------------------------------------------------

Samples shaker_note(const Note& note, Noise& noise) {
    Samples out(samples_for(0.14, R));
    Biquad high = Biquad::highpass(4500, 0.7, R);
    Biquad band = Biquad::bandpass(7000, 0.9, R);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds_at(i, R);
        const double env = smooth_rise(t, 0.006 + 0.01 * note.length) * std::exp(-t / 0.028);
        out[i] = static_cast<float>(band.process(high.process(noise.white())) * env);
    }
    fade_out_end(out);
    return out;
}

Samples drum_note(Noise& noise) {
    Samples out(samples_for(0.7, R), 0.0f);
    Oscillator body(95, 0.0, R);
    OnePole thump = OnePole::lowpass(260, R);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds_at(i, R);
        body.set_frequency(62 + 33 * std::exp(-t / 0.03));
        const double env = smooth_rise(t, 0.002) * std::exp(-t / 0.16);
        out[i] = static_cast<float>(body.sine() * env + 2.0 * thump.process(noise.white()) * std::exp(-t / 0.015));
    }
    add_partial(out, 0, 168, 0.25, 0.07, 0.002, R);
    fade_out_end(out);
    return out;
}

// --- the band ------------------------------------------------------------------------------

void play(Bus& bus, const Note& note, Noise& noise) {
    const std::size_t start = samples_for(note.time, R);
    const double f = midi_hz(note.pitch);
    const double v = note.velocity;
    switch (note.voice) {
        case Voice::harp:
            place(bus, string_note(note, {9.0, 3.6, 0.0, 0.5, 6.0}, noise), start, note.pan, 0.5 * v);
            break;
        case Voice::lute:
            place(bus, string_note(note, {6.0, 1.7, 0.22, 0.5, 3.5}, noise), start, note.pan, 0.5 * v);
            break;
        case Voice::bass:
            place(bus, string_note(note, {3.0, 3.0, 0.0, 0.5, 5.0}, noise), start, note.pan, 0.45 * v);
            break;
        case Voice::kalimba: {
            const double d = std::pow(400.0 / f, 0.4);
            Samples s = struck_note(note, {{1.0, 1.0, 0.9}, {2.0, 0.04, 0.3}, {6.27, 0.12, 0.06}}, d, 3.5);
            // The tine's thumb tap.
            OnePole soft = OnePole::lowpass(2500, R);
            for (std::size_t i = 0; i < std::min<std::size_t>(s.size(), 300); ++i) {
                s[i] += static_cast<float>(0.25 * soft.process(noise.white()) * std::exp(-seconds_at(i, R) / 0.003));
            }
            place(bus, s, start, note.pan, 0.32 * v);
            break;
        }
        case Voice::bell: {
            const double d = std::pow(440.0 / f, 0.3);
            place(bus, struck_note(note, {{1.0, 1.0, 1.5}, {2.0, 0.35, 0.7}, {3.0, 0.12, 0.4}, {4.16, 0.06, 0.2}}, d, 5.0),
                  start, note.pan, 0.3 * v);
            break;
        }
        case Voice::flute: {
            Samples s = held_tone(flute_table(), f, note.length, 0.07, 0.15, 0.0, 0.0, 0.0045);
            // Breath: a little band-passed noise following the tone, a puff more at the start.
            Biquad breath = Biquad::bandpass(std::min(2.5 * f, 5000.0), 0.8, R);
            const std::size_t hold = samples_for(note.length, R);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const double t = seconds_at(i, R);
                double env = smooth_rise(t, 0.05) * (0.035 + 0.09 * std::exp(-t / 0.05));
                if (i >= hold) env *= 1 - smooth_rise(static_cast<double>(i - hold), static_cast<double>(s.size() - hold));
                s[i] += static_cast<float>(breath.process(noise.white()) * env);
            }
            place(bus, s, start, note.pan, 0.35 * v);
            break;
        }
        case Voice::pad: {
            // Three oscillators a few cents apart, spread across the stereo field, each
            // swelling at its own phase, so the chord breathes.
            const double cents[] = {-7, 0, 7};
            const double spread[] = {-0.7, 0.0, 0.7};
            for (int k = 0; k < 3; ++k) {
                const double fk = f * std::pow(2.0, cents[k] / 1200);
                Samples s = held_tone(pad_table(), fk, note.length, std::min(1.2, note.length * 0.5), 1.6, 0.12,
                                      0.3 * k + 0.1 * note.pitch, 0.0);
                place(bus, s, start, std::clamp(note.pan + spread[k], -1.0, 1.0), 0.07 * v);
            }
            break;
        }
        case Voice::shaker:
            place(bus, shaker_note(note, noise), start, note.pan, 1.0 * v);
            break;
        case Voice::drum:
            place(bus, drum_note(noise), start, note.pan, 0.6 * v);
            break;
        case Voice::count:
            break;
    }
}

// Each voice's own colour, on its whole bus.
void colour(Voice voice, Bus& bus) {
    auto both = [&](auto make) {
        auto fl = make();
        auto fr = make();
        for (float& x : bus.l) x = fl.process(x);
        for (float& x : bus.r) x = fr.process(x);
    };
    switch (voice) {
        case Voice::harp:
            both([] { return Biquad::lowpass(7000, 0.6, R); });
            break;
        case Voice::lute:
            // A hollow wooden body: a warm bump, and the top taken off.
            both([] { return Biquad::peak(360, 1.1, 4.0, R); });
            both([] { return Biquad::lowpass(3800, 0.7, R); });
            break;
        case Voice::bass:
            both([] { return Biquad::lowpass(900, 0.7, R); });
            break;
        case Voice::pad:
            both([] { return Biquad::lowpass(2600, 0.6, R); });
            break;
        default:
            break;
    }
}

// Rounds off the rare pluck that pokes above -4 dBFS, never passing -1.5 dBFS. The curve
// depends on the sample alone (no memory), so a seamless loop stays seamless, and it
// leaves its slope whole at the knee.
void soft_limit(Audio& audio) {
    const double knee = from_db(-4.0), room = from_db(-1.5) - knee;
    for (Samples& c : audio.channels) {
        for (float& x : c) {
            const double a = std::fabs(x);
            if (a > knee) x = static_cast<float>(std::copysign(knee + room * std::tanh((a - knee) / room), x));
        }
    }
}

}  // namespace

double midi_hz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12); }

Audio render(const std::vector<Note>& notes, const Mix& mix, double loop, double length, double lufs) {
    const std::size_t total = samples_for(loop > 0 ? loop + kTail : length, R);
    constexpr int kVoices = static_cast<int>(Voice::count);
    std::array<Bus, kVoices> buses;
    std::array<bool, kVoices> used{};
    Noise noise(0x6d757321u);
    for (const Note& note : notes) {
        const int v = static_cast<int>(note.voice);
        if (!used[static_cast<std::size_t>(v)]) {
            buses[static_cast<std::size_t>(v)] = {Samples(total, 0.0f), Samples(total, 0.0f)};
            used[static_cast<std::size_t>(v)] = true;
        }
        play(buses[static_cast<std::size_t>(v)], note, noise);
    }

    Samples left(total, 0.0f), right(total, 0.0f), send(total, 0.0f);
    for (int v = 0; v < kVoices; ++v) {
        if (!used[static_cast<std::size_t>(v)]) continue;
        Bus& bus = buses[static_cast<std::size_t>(v)];
        colour(static_cast<Voice>(v), bus);
        const float g = mix.gain[v];
        const float s = mix.send[v] * g * 0.5f;
        for (std::size_t i = 0; i < total; ++i) {
            left[i] += bus.l[i] * g;
            right[i] += bus.r[i] * g;
            send[i] += (bus.l[i] + bus.r[i]) * s;
        }
        bus = {};
    }
    // Two rooms of slightly different sizes give each side its own tail.
    const Samples tail_l = Reverb(mix.room_size, mix.room_damping, 1.0, 0).tail(send);
    const Samples tail_r = Reverb(mix.room_size, mix.room_damping, 1.0, 23).tail(send);
    for (std::size_t i = 0; i < total; ++i) {
        left[i] += tail_l[i];
        right[i] += tail_r[i];
    }

    Audio audio{{std::move(left), std::move(right)}, R};
    if (loop > 0) {
        for (Samples& c : audio.channels) fold_tail(c, samples_for(loop, R));
    } else {
        for (Samples& c : audio.channels) fade_edges(c, 0.003, 0.25, R);
    }
    scale(audio, from_db(lufs - integrated_lufs(audio.channels, R)));
    soft_limit(audio);
    return audio;
}

}  // namespace sndgen::music
