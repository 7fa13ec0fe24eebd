#pragma once
// A small fixed-seed generator, so every run of the generator draws the same stones,
// crystals, trees and flakes.
#include <cstdint>

namespace gfxgen {

class Dice {
public:
    // salt keeps pictures that share a seed from sharing their numbers.
    explicit Dice(std::uint32_t seed, std::uint32_t salt = 1) : state_(seed * 2654435761u + salt) {}
    // Uniform in [lo, hi).
    double operator()(double lo, double hi) {
        state_ = state_ * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

private:
    std::uint32_t state_;
};

// A seed taken from a place on the picture. Places left of or above it are negative and
// wrap round, where a plain conversion to unsigned would be undefined.
inline std::uint32_t seedAt(double v) { return static_cast<std::uint32_t>(static_cast<std::int64_t>(v)); }

}  // namespace gfxgen
