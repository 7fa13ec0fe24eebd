/*
 * Implements the sound kit: sample and time conversion, a xorshift noise source, a
 * phase-accumulator sine, raised-cosine and attack-decay-release envelopes, one-pole and biquad
 * filters, a comb and all-pass reverb, a recursive decaying partial, and mixing and level helpers.
 * Noise, oscillators, filters and reverbs keep state from sample to sample, so each instance must
 * see one signal's samples in order. Biquad shapes compute raw coefficients that set divides by a0
 * before process uses them. Levels convert with 20 * log10 of amplitude.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sndgen {

namespace {
constexpr double kTau = 2 * std::numbers::pi;
}

std::size_t samples_for(double seconds, int rate) {
    // Negative durations become zero samples; otherwise rounded to the nearest: 0.003 s at 44100
    // gives 132.
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate));
}

double seconds_at(std::size_t index, int rate) { return static_cast<double>(index) / rate; }

float Noise::white() {
    // xorshift32: tiny, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto about [-1, 1) as state / 2^31 - 1; a zero state would stay zero,
    // which the constructor's seed check prevents.
    return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
}

float Oscillator::sine() {
    // The sample is taken before the phase advances, so the first output is at the starting phase.
    const double value = std::sin(kTau * phase_);
    phase_ += step_;
    // Wrapping keeps the phase in [0, 1), so long notes lose no precision; floor wraps negative
    // phases too.
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

double smooth_rise(double t, double length) {
    if (t <= 0) return 0;
    if (t >= length) return 1;
    // Half-way through, t = length / 2 gives 0.5.
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

double Adsr::at(double t, double hold) const {
    auto held = [this](double u) {
        if (u < attack) return smooth_rise(u, attack);
        // After the attack the level starts at 1 and falls toward sustain with time constant
        // decay.
        return sustain + (1 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < 0) return 0;
    if (t < hold) return held(t);
    // The release starts from whatever level hold reached, so an early release mid-attack has no
    // jump.
    return held(hold) * std::exp(-(t - hold) / release);
}

// a = 1 - exp(-2 pi fc / rate): 45 Hz at 44100 gives about 0.0064, a very slow follower.
OnePole OnePole::lowpass(double cutoff, int rate) { return OnePole(1 - std::exp(-kTau * cutoff / rate), false); }

OnePole OnePole::highpass(double cutoff, int rate) { return OnePole(1 - std::exp(-kTau * cutoff / rate), true); }

float OnePole::process(float x) {
    // y moves a fraction a of the way toward x each sample; the high-pass returns what y has not
    // followed.
    y_ += a_ * (x - y_);
    return static_cast<float>(high_ ? x - y_ : y_);
}

Biquad Biquad::lowpass(double frequency, double q, int rate) {
    Biquad f(rate);
    f.set_lowpass(frequency, q);
    return f;
}

Biquad Biquad::highpass(double frequency, double q, int rate) {
    Biquad f(rate);
    f.set_highpass(frequency, q);
    return f;
}

Biquad Biquad::bandpass(double frequency, double q, int rate) {
    Biquad f(rate);
    f.set_bandpass(frequency, q);
    return f;
}

Biquad Biquad::peak(double frequency, double q, double gain_db, int rate) {
    Biquad f(rate);
    f.set_peak(frequency, q, gain_db);
    return f;
}

void Biquad::set_lowpass(double frequency, double q) {
    const double w = kTau * frequency / rate_;
    // w is the normalised angular frequency; alpha sets the bandwidth from q.
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::set_highpass(double frequency, double q) {
    const double w = kTau * frequency / rate_;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::set_bandpass(double frequency, double q) {
    const double w = kTau * frequency / rate_;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::set_peak(double frequency, double q, double gain_db) {
    const double w = kTau * frequency / rate_;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    // a is the square root of the linear gain: +6 dB gives about 1.41.
    const double a = std::pow(10.0, gain_db / 40);
    set(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing everything by a0 lets process skip it; a0 must be nonzero.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

float Biquad::process(float x) {
    // Transposed direct form II: z1 and z2 carry the past input and output terms.
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

// feedback maps size 0..1 onto 0.7..0.98; damping is capped at 0.4.
Reverb::Reverb(double size, double damping, double wet, std::size_t spread)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damping_(static_cast<float>(std::clamp(damping, 0.0, 1.0) * 0.4)),
      wet_(static_cast<float>(wet)) {
    // Mutually prime lengths (in samples) so the echoes do not pile up into a pitch.
    for (const std::size_t length : {1117u, 1187u, 1279u, 1361u, 1423u, 1493u}) {
        // spread lengthens every comb by its full amount and each all-pass by half.
        combs_.emplace_back(length + spread);
    }
    for (const std::size_t length : {557u, 443u, 227u}) allpasses_.emplace_back(length + spread / 2);
}

float Reverb::step(float in) {
    float sum = 0;
    for (Comb& c : combs_) {
        const float delayed = c.line[c.at];
        // store is a one-pole low-pass inside the loop, so each echo is darker than the last.
        c.store = delayed * (1 - damping_) + c.store * damping_;
        c.line[c.at] = in + c.store * feedback_;
        if (++c.at == c.line.size()) c.at = 0;
        // The delayed value is read before the write, so the tail starts one comb length after the
        // input.
        sum += delayed;
    }
    float tail = sum * (1.0f / static_cast<float>(combs_.size()));
    for (AllPass& a : allpasses_) {
        const float delayed = a.line[a.at];
        // A 0.5 coefficient all-pass: it smears the echoes in time without colouring their level.
        const float fed = tail + delayed * 0.5f;
        a.line[a.at] = fed;
        if (++a.at == a.line.size()) a.at = 0;
        tail = delayed - fed * 0.5f;
    }
    return tail * wet_;
}

Samples Reverb::process(const Samples& dry) {
    Samples out(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) out[i] = dry[i] + step(dry[i]);
    return out;
}

Samples Reverb::tail(const Samples& dry) {
    Samples out(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) out[i] = step(dry[i]);
    return out;
}

void add_partial(Samples& dst, std::size_t start, double frequency, double amplitude, double decay, double attack,
                 int rate) {
    // Nothing is added for a start past the end, a non-positive frequency, or one at or over half
    // the rate.
    if (start >= dst.size() || frequency <= 0 || frequency >= rate / 2.0) return;
    const double w = kTau * frequency / rate;
    // r is the per-sample decay: r^n falls by e every decay seconds.
    const double r = std::exp(-1.0 / (decay * rate));
    const double c1 = 2 * r * std::cos(w);
    const double c2 = -r * r;
    // -80 dB after decay * ln(10^4) seconds.
    const std::size_t length = std::min(dst.size() - start, static_cast<std::size_t>(decay * 9.21 * rate) + 1);
    const std::size_t rise = std::min(length, samples_for(attack, rate));
    // y[n] = amplitude * r^n * sin(w n), started from its values at n = -1 and -2.
    double y1 = -amplitude * std::sin(w) / r;
    double y2 = -amplitude * std::sin(2 * w) / (r * r);
    for (std::size_t n = 0; n < length; ++n) {
        const double y = c1 * y1 + c2 * y2;
        y2 = y1;
        y1 = y;
        double out = y;
        if (n < rise) out *= smooth_rise(static_cast<double>(n), static_cast<double>(rise));
        dst[start + n] += static_cast<float>(out);
    }
}

void mix_into(Samples& dst, const Samples& src, std::size_t at, float gain) {
    // dst grows with zeros so src always fits.
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void fade_edges(Samples& s, double fade_in, double fade_out, int rate) {
    const std::size_t n = s.size();
    // Both fades are clipped to the buffer; on a short buffer they can overlap and multiply.
    const std::size_t in = std::min(n, samples_for(fade_in, rate));
    const std::size_t out = std::min(n, samples_for(fade_out, rate));
    for (std::size_t i = 0; i < in; ++i) {
        s[i] *= static_cast<float>(smooth_rise(static_cast<double>(i), static_cast<double>(in)));
    }
    for (std::size_t i = 0; i < out; ++i) {
        // The last sample lands exactly on zero.
        s[n - 1 - i] *= static_cast<float>(smooth_rise(static_cast<double>(i), static_cast<double>(out)));
    }
}

float peak(const Samples& s) {
    float p = 0;
    for (const float x : s) p = std::max(p, std::fabs(x));
    return p;
}

// Zero or negative levels give a -200 dB floor instead of minus infinity.
double to_dbfs(double level) { return level > 0 ? 20 * std::log10(level) : -200.0; }

double from_db(double db) { return std::pow(10.0, db / 20); }

void scale(Audio& audio, double gain) {
    for (Samples& c : audio.channels) {
        for (float& x : c) x = static_cast<float>(x * gain);
    }
}

void normalise(Audio& audio, double peak_dbfs) {
    float p = 0;
    for (const Samples& c : audio.channels) p = std::max(p, peak(c));
    // Silent audio is left alone, avoiding a division by zero.
    if (p <= 0) return;
    // Example: peak 0.5 with a -3 dBFS target gives a gain of about 0.708 / 0.5 = 1.42.
    const float gain = static_cast<float>(std::pow(10.0, peak_dbfs / 20) / p);
    for (Samples& c : audio.channels) {
        for (float& x : c) x *= gain;
    }
}

}  // namespace sndgen
