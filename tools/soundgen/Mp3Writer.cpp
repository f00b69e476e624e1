/*
 * Turns a whole sound into one MP3 stream in memory. LAME's settings must all be in place before
 * lame_init_params, the samples then go in with a single encode call, and a flush completes the
 * stream. Only after that is the tag frame fetched and copied over the placeholder at the front.
 */
#include "soundgen/Mp3Writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace qb::soundgen {
namespace {

struct LameDeleter {
  void operator()(lame_global_flags* l) const { lame_close(l); }
};

}  // namespace

std::vector<std::uint8_t> encodeMp3(const Audio& audio, int quality) {
  std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
  if (!lame) throw std::runtime_error("lame_init failed");
  lame_set_in_samplerate(lame.get(), kRate);
  lame_set_out_samplerate(lame.get(), kRate);
  lame_set_num_channels(lame.get(), audio.channels);
  lame_set_mode(lame.get(), audio.channels == 1 ? MONO : JOINT_STEREO);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_quality(lame.get(), static_cast<float>(quality));
  lame_set_bWriteVbrTag(lame.get(), 1);
  lame_set_write_id3tag_automatic(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame_init_params refused the settings");

  std::vector<float> left(audio.frames()), right;
  if (audio.channels == 2) right.resize(audio.frames());
  // Samples are interleaved, so stereo frame 3 reads indices 6 and 7; right stays empty for mono.
  for (std::size_t i = 0; i < audio.frames(); ++i) {
    left[i] = audio.samples[i * static_cast<std::size_t>(audio.channels)];
    if (audio.channels == 2) right[i] = audio.samples[2 * i + 1];
  }
  const auto frames = static_cast<int>(audio.frames());
  // LAME's worst case for one encode call is 1.25 bytes a sample plus 7200; the other 16384 leave
  // room for the flush. 48000 frames give 60000 + 7200 + 16384 = 83584 bytes.
  std::vector<std::uint8_t> out(audio.frames() * 5 / 4 + 7200 + 16384);
  const int written = lame_encode_buffer_ieee_float(lame.get(), left.data(), audio.channels == 2 ? right.data() : left.data(),
                                                    frames, out.data(), static_cast<int>(out.size()));
  if (written < 0) throw std::runtime_error("lame_encode_buffer_ieee_float failed");
  const int flushed = lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
  if (flushed < 0) throw std::runtime_error("lame_encode_flush failed");
  out.resize(static_cast<std::size_t>(written + flushed));

  // The first frame was kept for the tag; now that the stream is complete,
  // LAME can fill it in (frame count, delay, padding).
  std::vector<std::uint8_t> tag(out.size());
  // When the buffer is too small LAME copies nothing and returns the size it needs, hence the
  // upper bound check before the copy.
  const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
  if (tagSize == 0 || tagSize > out.size()) throw std::runtime_error("LAME wrote no tag frame");
  std::copy_n(tag.begin(), tagSize, out.begin());
  return out;
}

}  // namespace qb::soundgen
