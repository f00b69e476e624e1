/*
 * Walks an MP3 buffer from header to header, working out each frame's length from its bit rate,
 * sample rate and padding bit, so no audio is decoded. The first frame fixes the sample rate and
 * channels that later frames must repeat, and its tag gives the audio frame count, encoder delay
 * and padding. A refusal returns nothing and leaves the reason in why.
 */
#include "Mp3Stream.h"

#include <array>
#include <cstring>

namespace qb::assettest {
namespace {

std::uint32_t bigEndian(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

}  // namespace

std::optional<Mp3Stream> readMp3(std::span<const std::uint8_t> b, std::string& why) {
  static constexpr std::array<int, 15> kMpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static constexpr std::array<int, 3> kRates{44100, 48000, 32000};
  Mp3Stream s;
  std::size_t at = 0;
  while (at < b.size()) {
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) {
      why = "no frame header at byte " + std::to_string(at);
      return std::nullopt;
    }
    // The header's codes are not the plain numbers: version bits 3 mean MPEG-1, and layer bits 1
    // mean layer III (4 - 1).
    const int version = (b[at + 1] >> 3) & 3, layer = 4 - ((b[at + 1] >> 1) & 3);
    const int bitrate = b[at + 2] >> 4, rate = (b[at + 2] >> 2) & 3, pad = (b[at + 2] >> 1) & 1;
    const int channels = (b[at + 3] >> 6) == 3 ? 1 : 2;
    if (version != 3 || layer != 3 || bitrate == 0 || bitrate == 15 || rate == 3) {
      why = "frame " + std::to_string(s.frames) + " is not MPEG-1 layer III";
      return std::nullopt;
    }
    if (s.frames == 0) {
      s = {1, 3, kRates[static_cast<std::size_t>(rate)], channels};
      // The tag follows the 4-byte header and the side information, which takes 17 bytes in mono
      // and 32 otherwise.
      const std::size_t tag = at + 4 + (channels == 1 ? 17 : 32);
      if (tag + 8 > b.size() || (std::memcmp(&b[tag], "Info", 4) != 0 && std::memcmp(&b[tag], "Xing", 4) != 0)) {
        why = "the first frame holds no Info/Xing tag";
        return std::nullopt;
      }
      const std::uint32_t flags = bigEndian(&b[tag + 4]);
      std::size_t field = tag + 8;
      if (flags & 1) s.taggedFrames = bigEndian(&b[field]), field += 4;
      if (flags & 2) field += 4;    // bytes
      if (flags & 4) field += 100;  // seek table
      if (flags & 8) field += 4;    // quality
      if (!(flags & 1) || field + 24 > b.size() || std::memcmp(&b[field], "LAME", 4) != 0) {
        why = "the tag has no frame count or no LAME extension";
        return std::nullopt;
      }
      const std::uint8_t* gap = &b[field + 21];
      // Two 12-bit numbers share three bytes: 24 04 50 in hex gives a delay of 0x240 = 576 and a
      // padding of 0x450 = 1104.
      s.encoderDelay = gap[0] << 4 | gap[1] >> 4;
      s.padding = (gap[1] & 0x0F) << 8 | gap[2];
    } else if (kRates[static_cast<std::size_t>(rate)] != s.sampleRate || channels != s.channels) {
      why = "frame " + std::to_string(s.frames) + " changes the sample rate or channels";
      return std::nullopt;
    }
    // 144 is 1152 samples over 8 bits. At 128 kbps and 44100 Hz the division truncates to 417
    // bytes, or 418 with the padding bit.
    at += static_cast<std::size_t>(144 * kMpeg1Kbps[static_cast<std::size_t>(bitrate)] * 1000 / s.sampleRate + pad);
    ++s.frames;
  }
  if (at != b.size()) {
    why = "the last frame is cut short";
    return std::nullopt;
  }
  return s;
}

}  // namespace qb::assettest
