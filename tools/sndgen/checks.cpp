#include "checks.h"

#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sndgen {

namespace {

constexpr double kSeamWindow = 0.02;
constexpr double kJumpFactor = 4.0;
constexpr double kBendFactor = 3.0;
// Below this (-66 dBFS) a step is inaudible whatever surrounds it.
constexpr double kSeamFloor = 5e-4;

// The spread of a measure taken from its median size, so the few large steps of a note
// starting near the seam do not raise the limit for a click.
double robust_spread(std::vector<double> v) {
    if (v.empty()) return 0;
    for (double& x : v) x = std::fabs(x);
    const auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    return *middle / 0.6745;  // the standard deviation, were it normal
}

double rms(const std::vector<double>& v) {
    double sum = 0;
    for (const double x : v) sum += x * x;
    return v.empty() ? 0 : std::sqrt(sum / static_cast<double>(v.size()));
}

}  // namespace

Seam check_seam(const std::vector<Samples>& channels, int rate, const std::vector<Samples>* made) {
    Seam seam;
    if (made != nullptr && made->size() != channels.size()) seam.ok = false;
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const Samples& x = channels[c];
        const std::size_t n = x.size();
        const std::size_t w = std::min(samples_for(kSeamWindow, rate), n / 4);
        if (w < 4) {
            seam.ok = false;
            continue;
        }
        double codec = 0;
        if (made != nullptr && c < made->size()) {
            const Samples& m = (*made)[c];
            if (m.size() != n) {
                seam.ok = false;
                continue;
            }
            std::vector<double> error;
            for (std::size_t i = n - w; i < n; ++i) error.push_back(x[i] - m[i]);
            for (std::size_t i = 0; i < w; ++i) error.push_back(x[i] - m[i]);
            codec = 3 * std::sqrt(2.0) * rms(error);
        }
        // Steps and bends inside the piece near the seam: the last w samples and the first w.
        std::vector<double> steps, bends;
        auto gather = [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from + 2; i < to; ++i) {
                steps.push_back(x[i] - x[i - 1]);
                bends.push_back(x[i] - 2.0 * x[i - 1] + x[i - 2]);
            }
        };
        gather(n - w, n);
        gather(0, w);
        const double jump_limit = kJumpFactor * robust_spread(steps) + kSeamFloor + codec;
        const double bend_limit = kBendFactor * robust_spread(bends) + kSeamFloor + codec;
        const double jump = std::fabs(x[0] - x[n - 1]);
        const double bend = std::max(std::fabs(x[0] - 2.0 * x[n - 1] + x[n - 2]),
                                     std::fabs(x[1] - 2.0 * x[0] + x[n - 1]));
        if (jump / jump_limit > seam.jump / std::max(seam.jump_limit, 1e-12) || seam.jump_limit == 0) {
            seam.jump = jump;
            seam.jump_limit = jump_limit;
        }
        if (bend / bend_limit > seam.bend / std::max(seam.bend_limit, 1e-12) || seam.bend_limit == 0) {
            seam.bend = bend;
            seam.bend_limit = bend_limit;
        }
        if (jump > jump_limit || bend > bend_limit) seam.ok = false;
    }
    return seam;
}

void fold_tail(Samples& s, std::size_t loop_length) {
    if (loop_length == 0 || s.size() <= loop_length) {
        s.resize(loop_length, 0.0f);
        return;
    }
    for (std::size_t i = loop_length; i < s.size(); ++i) s[i % loop_length] += s[i];
    s.resize(loop_length);
}

std::string self_test() {
    constexpr int rate = 32000;
    const std::size_t n = static_cast<std::size_t>(rate);  // one second

    // Two sines; whole cycles in the second close the loop, any other frequency breaks it.
    auto tones = [&](double f1, double f2) {
        Samples s(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = seconds_at(i, rate);
            s[i] = static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * f1 * t) +
                                      0.1 * std::sin(2 * std::numbers::pi * f2 * t + 1.0));
        }
        return std::vector<Samples>{s, s};
    };
    if (!check_seam(tones(220, 330), rate).ok) return "seam: a loop of whole cycles was refused";
    // A quarter cycle short: the value jumps at the seam.
    if (check_seam(tones(220.25, 330), rate).ok) return "seam: a jump of a fifth of the level passed";
    // Half a cycle short on a lone sine: the value meets, the slope turns over.
    {
        Samples s(n);
        for (std::size_t i = 0; i < n; ++i) {
            s[i] = static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * 220.5 * seconds_at(i, rate)));
        }
        const Seam seam = check_seam({s}, rate);
        if (seam.ok || seam.jump > seam.jump_limit) return "seam: a turned-over slope passed, or was taken for a jump";
    }
    // Plucked notes ringing past the end: folded back they join, cut off they click.
    {
        Samples notes(n + n / 2, 0.0f);
        for (int k = 0; k < 8; ++k) {
            add_partial(notes, static_cast<std::size_t>(k) * n / 8 + 37, 196.0 * (1 + 0.125 * k), 0.15, 0.4, 0.002, rate);
            add_partial(notes, static_cast<std::size_t>(k) * n / 8 + 37, 392.0 * (1 + 0.125 * k), 0.05, 0.2, 0.002, rate);
        }
        Samples folded = notes;
        fold_tail(folded, n);
        if (!check_seam({folded}, rate).ok) return "seam: a folded tail was refused";
        Samples cut(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(n));
        if (check_seam({cut}, rate).ok) return "seam: a tail cut off at the end passed";

        // Decoded: a coding error of -50 dB that does not meet across the seam is allowed
        // for; a click of -30 dB on top of it is not.
        Samples decoded = folded;
        for (std::size_t i = 0; i < n; ++i) {
            decoded[i] += static_cast<float>(0.003 * std::sin(2 * std::numbers::pi * 37.3 * seconds_at(i, rate)));
        }
        const std::vector<Samples> made{folded};
        if (!check_seam({decoded}, rate, &made).ok) return "seam: the coding error alone was refused";
        decoded[0] += 0.03f;
        decoded[1] += 0.015f;
        if (check_seam({decoded}, rate, &made).ok) return "seam: a click passed as coding error";
    }

    // A full-scale 997 Hz sine in one channel of two reads -3.01 LUFS (the standard's own check).
    {
        Samples left(n * 3), right(n * 3, 0.0f);
        for (std::size_t i = 0; i < left.size(); ++i) {
            left[i] = static_cast<float>(std::sin(2 * std::numbers::pi * 997 * seconds_at(i, rate)));
        }
        const double measured = integrated_lufs({left, right}, rate);
        if (std::fabs(measured + 3.01) > 0.05) return "loudness: a 997 Hz sine read " + std::to_string(measured);
        // The relative gate: a second half 20 LU quieter would pull an ungated mean down by
        // 3 LU; gated, only the few blocks across the change count (about half a LU).
        for (std::size_t i = left.size() / 2; i < left.size(); ++i) left[i] *= 0.1f;
        const double gated = integrated_lufs({left, right}, rate);
        if (std::fabs(gated + 3.01) > 0.6) return "loudness: the relative gate let quiet blocks in, " + std::to_string(gated);
    }
    return "";
}

}  // namespace sndgen
