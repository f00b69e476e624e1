/*
 * Tells the sound format of a file from its first bytes. soundFormatOfFile steps over an ID3v2
 * tag, reads a bounded piece after it and hands that to soundFormatOf, which tries the fixed WAVE
 * and Ogg signatures before the MPEG check. MPEG audio has no signature of its own, so
 * isMpegStream follows frame headers, each giving the distance to the next. A file that cannot be
 * opened or read yields None.
 */
#include "engine/services/SoundFileProbe.h"

#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Frames to see in a row before a stream counts as MPEG audio (fewer when
// the file ends on a frame boundary first).
constexpr int kFramesInARow = 3;
// Room enough for the frames isMpegStream follows: the longest that layerThreeHeader reports is
// 1440 bytes plus one of padding, as for 320 kbps at 32000 Hz.
constexpr std::size_t kProbeBytes = 16384;

struct FrameHeader {
  int version;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
  int sampleRate;
  std::size_t length;
};

// Layer III frame header at `p`, or nothing.
std::optional<FrameHeader> layerThreeHeader(const std::uint8_t* p) {
  static constexpr std::array<int, 15> kMpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static constexpr std::array<int, 15> kMpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  static constexpr std::array<int, 3> kMpeg1Rates{44100, 48000, 32000};
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
  const int version = (p[1] >> 3) & 3, layer = (p[1] >> 1) & 3;
  const int bitrateIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
  // Layer value 1 means Layer III. Refusing these bitrate and rate indexes also keeps the table
  // look-ups below in range and the frame length above zero.
  if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
  const int divisor = version == 3 ? 1 : version == 2 ? 2 : 4;
  const int rate = kMpeg1Rates[static_cast<std::size_t>(rateIndex)] / divisor;
  const int kbps = (version == 3 ? kMpeg1Kbps : kMpeg2Kbps)[static_cast<std::size_t>(bitrateIndex)];
  const int samplesPerFrame = version == 3 ? 1152 : 576;
  // MPEG-1 at 128 kbps and 44100 Hz gives 144 * 128 * 1000 / 44100 = 417 bytes, or 418 with
  // padding; the fraction must be dropped for the next header to be found.
  const auto length = static_cast<std::size_t>(samplesPerFrame / 8 * kbps * 1000 / rate + padding);
  return FrameHeader{version, rate, length};
}

bool isMpegStream(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t fileSize) {
  std::optional<FrameHeader> first;
  for (int seen = 0; seen < kFramesInARow; ++seen) {
    if (at == fileSize && seen > 0) return true;  // a short file, whole frames to its end
    // Needs the four header bytes within the probed piece; a frame that ends past it, or a cut-off
    // last frame in a short file, gives false.
    if (at + 4 > bytes.size()) return false;
    const auto header = layerThreeHeader(bytes.data() + at);
    // Version and sample rate must stay those of the first frame, which weeds out chance matches;
    // the bitrate may change from frame to frame.
    if (!header || (first && (header->version != first->version || header->sampleRate != first->sampleRate))) return false;
    if (!first) first = header;
    at += header->length;
  }
  return true;
}

// Bytes taken by an ID3v2 tag at the start (sizes are 7 bits a byte).
std::size_t id3TagLength(std::span<const std::uint8_t> b) {
  if (b.size() < 10 || std::memcmp(b.data(), "ID3", 3) != 0) return 0;
  // Size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the tag takes 267 bytes with its 10-byte
  // header, or 277 with a footer.
  const std::size_t body = (std::size_t{b[6]} & 0x7F) << 21 | (std::size_t{b[7]} & 0x7F) << 14 |
                           (std::size_t{b[8]} & 0x7F) << 7 | (std::size_t{b[9]} & 0x7F);
  return 10 + body + ((b[5] & 0x10) ? 10 : 0);  // the footer flag
}

}  // namespace

SoundFormat soundFormatOf(std::span<const std::uint8_t> bytes, std::size_t fileSize) {
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
    return SoundFormat::Wave;
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return SoundFormat::Ogg;
  if (isMpegStream(bytes, 0, fileSize)) return SoundFormat::Mp3;
  return SoundFormat::None;
}

SoundFormat soundFormatOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return SoundFormat::None;
  const auto size = static_cast<std::size_t>(in.tellg());
  in.seekg(0);
  std::vector<std::uint8_t> head(std::min<std::size_t>(size, 10));
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  const std::size_t skip = id3TagLength(head);
  // Also catches an empty file (0 >= 0) and a tag claiming to reach the end or beyond.
  if (skip >= size) return SoundFormat::None;
  std::vector<std::uint8_t> bytes(std::min(size - skip, kProbeBytes));
  in.seekg(static_cast<std::streamoff>(skip));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return SoundFormat::None;
  // Positions now count from the end of the tag, so the size must too, or isMpegStream would miss
  // the end of a short file.
  return soundFormatOf(bytes, size - skip);
}

}  // namespace engine
