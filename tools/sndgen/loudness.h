// Loudness as ITU-R BS.1770 measures it: K-weighted mean square, in LUFS.
#pragma once

#include "dsp.h"

#include <vector>

namespace sndgen {

// Gated integrated loudness of a whole piece (400 ms blocks, 75 % overlap, the absolute
// gate at -70 LUFS and the relative one 10 LU below). -200 for silence.
double integrated_lufs(const std::vector<Samples>& channels, int rate);

// The loudest `window` seconds anywhere in the sound (zeros beyond its ends), for short
// effects, which are heard as a whole rather than over a 400 ms block.
double loudest_window_lufs(const std::vector<Samples>& channels, int rate, double window);

}  // namespace sndgen
