// What every written file must pass once decoded again.
#pragma once

#include "dsp.h"

#include <string>
#include <vector>

namespace sndgen {

// A looping piece plays its last sample and then its first: that step, and the bend
// (second difference) on either side of it, must look like the music around the seam,
// not like a click. Each is held against the spread of the same measure over the 20 ms
// on both sides of the seam, per channel: four times for the step, three for the bend.
// A decoded file is checked against what was encoded (`made`): the encoder codes the two
// ends apart, so its error jumps at the seam; the limits then grow by three times the
// size such a jump has (the error's RMS near the seam times the square root of two), and
// no more, so a real click still fails.
struct Seam {
    double jump = 0;        // worst |first - last| over the channels
    double jump_limit = 0;  // for that channel
    double bend = 0;        // worst second difference across the seam
    double bend_limit = 0;
    bool ok = true;
};
Seam check_seam(const std::vector<Samples>& channels, int rate, const std::vector<Samples>* made = nullptr);

// Appends the part of `s` past `loop_length` onto its start (again and again when the
// tail is longer than the loop) and cuts `s` to the loop: the end then flows into the
// beginning exactly as the piece would go on if it were played twice.
void fold_tail(Samples& s, std::size_t loop_length);

// Runs the seam check and the loudness meter on signals made here whose answers are known;
// returns the first disagreement, or "" when all agree. main runs it before any file, so
// a check that stopped catching clicks fails the build.
std::string self_test();

}  // namespace sndgen
