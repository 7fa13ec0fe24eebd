/*
 * Builds an Ogg Vorbis file in memory from a synthesised sine tone. The three Vorbis header
 * packets go in first and are flushed onto their own pages. Samples are then fed in chunks, and
 * each finished packet is paged out as it comes. Finally, end of input is signalled and the last
 * partial page is flushed.
 */
#include "support/ogg_tone.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace harness {

std::vector<unsigned char> encodeTone(int channels, long rate, int frames) {
  std::vector<unsigned char> out;
  auto appendPage = [&out](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };

  vorbis_info info;
  vorbis_info_init(&info);
  // VBR at quality 0.1; if the encoder rejects the channels or rate, the result is an empty
  // vector.
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0) return {};
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  ogg_packet header, commentHeader, codeHeader;
  // The headers must precede any audio, so they are flushed onto pages before the first sample is
  // written.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(page);

  // Pulls every block the encoder has ready and turns it into packets, appending each page once it
  // fills.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) appendPage(page);
      }
    }
  };
  constexpr int kChunk = 1024;
  for (int done = 0; done < frames; done += kChunk) {
    // The last chunk may be shorter; for 2500 frames the chunks are 1024, 1024 and 452.
    const int n = std::min(kChunk, frames - done);
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    for (int c = 0; c < channels; ++c) {
      for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(done + i) / rate;
        // Channel c gets 440 × (c + 1) Hz at half amplitude.
        const double hz = 440.0 * (c + 1);
        buffer[c][i] = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * hz * t));
      }
    }
    vorbis_analysis_wrote(&dsp, n);
    drain();
  }
  // Writing 0 frames marks the end of input, so the encoder emits its final packets.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace harness
