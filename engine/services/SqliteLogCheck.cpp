/*
 * Reads the fixed header at the start of a write-ahead log and sorts the log into absent, intact
 * or damaged. The magic is checked first because it also decides the byte order in which
 * checksumHolds reads the words it sums. The file is only read, never changed, and nothing after
 * the header is looked at.
 */
#include "engine/services/SqliteLogCheck.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kChecksummedBytes = 24;
constexpr std::uint32_t kMagicLittleEndianSums = 0x377f0682;
constexpr std::uint32_t kMagicBigEndianSums = 0x377f0683;
constexpr std::uint32_t kFormatVersion = 3007000;

using Header = std::array<unsigned char, kHeaderBytes>;

std::uint32_t bigEndianAt(const Header& h, std::size_t at) {
  return std::uint32_t{h[at]} << 24 | std::uint32_t{h[at + 1]} << 16 | std::uint32_t{h[at + 2]} << 8 | h[at + 3];
}

std::uint32_t littleEndianAt(const Header& h, std::size_t at) {
  return std::uint32_t{h[at + 3]} << 24 | std::uint32_t{h[at + 2]} << 16 | std::uint32_t{h[at + 1]} << 8 | h[at];
}

// The log format's running checksum over pairs of 32-bit words, read in the
// byte order its magic names.
bool checksumHolds(const Header& h, bool bigEndianWords) {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  for (std::size_t at = 0; at < kChecksummedBytes; at += 8) {
    const std::uint32_t a = bigEndianWords ? bigEndianAt(h, at) : littleEndianAt(h, at);
    const std::uint32_t b = bigEndianWords ? bigEndianAt(h, at + 4) : littleEndianAt(h, at + 4);
    // The order matters: second takes in the first just updated. Word pairs (1, 2) and (3, 4) give
    // 1 and 3, then 7 and 14. Sums wrap at 32 bits, as the format expects.
    first += a + second;
    second += b + first;
  }
  // The stored sums are big-endian whichever order the summed words use.
  return first == bigEndianAt(h, 24) && second == bigEndianAt(h, 28);
}

}  // namespace

WriteAheadLogState inspectWriteAheadLog(const std::filesystem::path& log) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(log, ec);
  // A size that cannot be read counts as no log, so the caller leaves such a path alone.
  if (ec || size == 0) return WriteAheadLogState::Absent;
  Header header{};
  std::ifstream in(log, std::ios::binary);
  // A log shorter than the header fails this read and so counts as damaged.
  if (!in.read(reinterpret_cast<char*>(header.data()), kHeaderBytes)) return WriteAheadLogState::Damaged;
  const std::uint32_t magic = bigEndianAt(header, 0);
  if (magic != kMagicLittleEndianSums && magic != kMagicBigEndianSums) return WriteAheadLogState::Damaged;
  if (bigEndianAt(header, 4) != kFormatVersion) return WriteAheadLogState::Damaged;
  return checksumHolds(header, magic == kMagicBigEndianSums) ? WriteAheadLogState::Intact : WriteAheadLogState::Damaged;
}

}  // namespace engine
