/*
 * Measures loudness of multichannel audio. k_weighted_power filters each channel through two
 * biquads and adds the squared outputs per sample. prefix_sums turns those powers into running
 * totals, so window_power finds any window's mean with two lookups. integrated_lufs steps 400 ms
 * blocks by a quarter block and gates them twice. loudest_window_lufs slides a shorter window past
 * both ends and keeps the largest mean.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sndgen {

namespace {

// The two K-weighting stages (a high shelf for the head, then a high-pass), designed for
// any rate from the analogue prototypes behind the standard's 48 kHz coefficients.
std::vector<double> k_weighted_power(const std::vector<Samples>& channels, int rate) {
    // Every channel is read for the first channel's length. An empty channel list gives an empty
    // power vector.
    const std::size_t n = channels.empty() ? 0 : channels.front().size();
    std::vector<double> power(n, 0.0);
    for (const Samples& channel : channels) {
        // New filters for each channel, so no filter state carries over from one channel to the
        // next.
        Biquad shelf(rate);
        {
            const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
            const double k = std::tan(std::numbers::pi * f0 / rate);
            const double vh = std::pow(10.0, gain / 20);
            const double vb = std::pow(vh, 0.4996667741545416);
            shelf.set(vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k, 1 + k / q + k * k,
                      2 * (k * k - 1), 1 - k / q + k * k);
        }
        Biquad rlb(rate);
        {
            const double f0 = 38.13547087602444, q = 0.5003270373238773;
            const double k = std::tan(std::numbers::pi * f0 / rate);
            // The standard keeps this stage's numerator at 1, -2, 1 (not scaled by a0).
            const double a0 = 1 + k / q + k * k;
            rlb.set(a0, -2 * a0, a0, a0, 2 * (k * k - 1), 1 - k / q + k * k);
        }
        for (std::size_t i = 0; i < n; ++i) {
            const double y = rlb.process(shelf.process(channel[i]));
            // Channel powers add with equal weight.
            power[i] += y * y;
        }
    }
    return power;
}

// Zero or negative power maps to the -200 floor, the value reported for silence. A mean square of
// 1 gives -0.691.
double lufs(double mean_square) { return mean_square > 0 ? -0.691 + 10 * std::log10(mean_square) : -200.0; }

// Mean power of [from, from + length), with zeros outside the sound.
double window_power(const std::vector<double>& prefix, std::ptrdiff_t from, std::size_t length) {
    // prefix has one more entry than there are samples, so n is the sample count. Clamping both
    // ends drops the part outside the sound, but the sum is still divided by the full length. For
    // from=-3, length=4, only sample 0 counts, divided by 4.
    const auto n = static_cast<std::ptrdiff_t>(prefix.size() - 1);
    const std::ptrdiff_t a = std::clamp<std::ptrdiff_t>(from, 0, n);
    const std::ptrdiff_t b = std::clamp<std::ptrdiff_t>(from + static_cast<std::ptrdiff_t>(length), 0, n);
    return (prefix[static_cast<std::size_t>(b)] - prefix[static_cast<std::size_t>(a)]) / static_cast<double>(length);
}

std::vector<double> prefix_sums(const std::vector<double>& power) {
    std::vector<double> prefix(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i) prefix[i + 1] = prefix[i] + power[i];
    return prefix;
}

}  // namespace

double integrated_lufs(const std::vector<Samples>& channels, int rate) {
    const std::vector<double> prefix = prefix_sums(k_weighted_power(channels, rate));
    const std::size_t block = samples_for(0.4, rate);
    const std::size_t hop = block / 4;
    std::vector<double> blocks;
    // Only whole blocks are measured, so a sound shorter than one block yields none and returns
    // -200.
    for (std::size_t at = 0; at + block <= prefix.size() - 1; at += hop) {
        const double z = window_power(prefix, static_cast<std::ptrdiff_t>(at), block);
        if (lufs(z) > -70) blocks.push_back(z);
    }
    if (blocks.empty()) return -200.0;
    double sum = 0;
    for (const double z : blocks) sum += z;
    const double relative_gate = lufs(sum / static_cast<double>(blocks.size())) - 10;
    double gated = 0;
    std::size_t count = 0;
    for (const double z : blocks) {
        if (lufs(z) > relative_gate) {
            gated += z;
            ++count;
        }
    }
    // The loudest block is above the mean, so it always passes the relative gate and count is
    // never zero.
    return lufs(gated / static_cast<double>(count));
}

double loudest_window_lufs(const std::vector<Samples>& channels, int rate, double window) {
    const std::vector<double> prefix = prefix_sums(k_weighted_power(channels, rate));
    const std::size_t length = std::max<std::size_t>(1, samples_for(window, rate));
    const std::size_t hop = std::max<std::size_t>(1, length / 16);
    double loudest = 0;
    const auto n = static_cast<std::ptrdiff_t>(prefix.size() - 1);
    // The first window holds only sample 0 and the last starts on the final sample. loudest starts
    // at 0, so silence gives -200.
    for (std::ptrdiff_t at = -static_cast<std::ptrdiff_t>(length) + 1; at < n; at += static_cast<std::ptrdiff_t>(hop)) {
        loudest = std::max(loudest, window_power(prefix, at, length));
    }
    return lufs(loudest);
}

}  // namespace sndgen
