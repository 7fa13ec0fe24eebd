#pragma once
// Sound files for tests, synthesised with the Vorbis encoder so no content is needed.

#include <vector>

namespace harness {

// A sine tone (440 Hz, 880 Hz on a second channel, ...) of `frames` frames at `rate`,
// encoded as Ogg Vorbis.
std::vector<unsigned char> encodeTone(int channels, long rate, int frames);

}  // namespace harness
