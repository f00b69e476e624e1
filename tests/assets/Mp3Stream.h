#pragma once
// An MP3 file read frame by frame without decoding: every frame header in
// turn, to the last byte, and the LAME tag in the first frame (the number
// of audio frames, the encoder's delay and padding), which says how many
// samples a gapless decoder gives back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace qb::assettest {

struct Mp3Stream {
  int version = 0;      // 1: MPEG-1, 2: MPEG-2
  int layer = 0;
  int sampleRate = 0;
  int channels = 0;
  std::size_t frames = 0;  // frames in the file, the tag frame included
  std::size_t taggedFrames = 0;  // audio frames, as the tag counts them
  int encoderDelay = 0, padding = 0;
  std::size_t decodedFrames() const { return taggedFrames * 1152 - static_cast<std::size_t>(encoderDelay + padding); }
};

// Nothing (and why) unless the bytes are MPEG layer III frames from the
// first byte to the last, the first holding a LAME tag.
std::optional<Mp3Stream> readMp3(std::span<const std::uint8_t> bytes, std::string& why);

}  // namespace qb::assettest
