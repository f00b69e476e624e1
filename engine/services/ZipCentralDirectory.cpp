/*
 * Scans the tail of the file backwards for the end record, takes the directory's position and
 * entry count from it, then walks the directory record by record. Names are copied by their stored
 * length, so embedded NULs survive. A mismatch anywhere gives nullopt rather than a partial list.
 */
#include "engine/services/ZipCentralDirectory.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kEntrySignature = 0x02014b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kZip64LocatorSize = 20;
constexpr std::size_t kZip64EndSize = 56;
constexpr std::size_t kEntryFixedSize = 46;
constexpr std::size_t kMaxCommentSize = 0xffff;

// Goes from the highest address down, so the bytes 34 12 give 0x1234. The unsigned char cast keeps
// a negative char from sign-extending over the higher bits. Callers must make sure that at + bytes
// stays inside b.
std::uint64_t little(const std::vector<char>& b, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// Allocates size bytes before reading, so callers first bound size by the file's length. A short
// read gives nullopt.
std::optional<std::vector<char>> readAt(std::ifstream& in, std::uint64_t offset, std::uint64_t size) {
  std::vector<char> bytes(size);
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::vector<std::string>> readStoredEntryNames(const std::filesystem::path& archive,
                                                             std::uint64_t expectedCount) {
  std::error_code ec;
  const std::uint64_t fileSize = std::filesystem::file_size(archive, ec);
  if (ec || fileSize < kEndSize) return std::nullopt;
  std::ifstream in(archive, std::ios::binary);
  if (!in) return std::nullopt;

  // The end record sits in the last 22 bytes plus its comment.
  const std::uint64_t tailSize = std::min<std::uint64_t>(fileSize, kEndSize + kMaxCommentSize + kZip64LocatorSize);
  const std::uint64_t tailStart = fileSize - tailSize;
  auto tail = readAt(in, tailStart, tailSize);
  if (!tail) return std::nullopt;
  std::optional<std::size_t> end;
  // The last matching record wins. Starting one past the last possible position lets the unsigned
  // index reach 0 and still end the loop: a 22-byte tail starts at 1 and tests only 0.
  for (std::size_t at = tail->size() - kEndSize + 1; at-- > 0;) {
    // The comment length at offset 20 must fit in the tail, which rules out chance signature bytes
    // whose length would run past the end.
    if (little(*tail, at, 4) == kEndSignature && at + kEndSize + little(*tail, at + 20, 2) <= tail->size()) {
      end = at;
      break;
    }
  }
  if (!end) return std::nullopt;

  std::uint64_t count = little(*tail, *end + 10, 2);
  std::uint64_t directorySize = little(*tail, *end + 12, 4);
  std::uint64_t directoryOffset = little(*tail, *end + 16, 4);
  // A field of all ones means that the real value is in the zip64 end record, found through the
  // locator directly before this record. All three values are then taken from there.
  if (count == 0xffff || directorySize == 0xffffffff || directoryOffset == 0xffffffff) {
    if (*end < kZip64LocatorSize || little(*tail, *end - kZip64LocatorSize, 4) != kZip64LocatorSignature) {
      return std::nullopt;
    }
    const std::uint64_t zip64EndOffset = little(*tail, *end - kZip64LocatorSize + 8, 8);
    if (zip64EndOffset > fileSize || fileSize - zip64EndOffset < kZip64EndSize) return std::nullopt;
    auto zip64End = readAt(in, zip64EndOffset, kZip64EndSize);
    if (!zip64End || little(*zip64End, 0, 4) != kZip64EndSignature) return std::nullopt;
    count = little(*zip64End, 32, 8);
    directorySize = little(*zip64End, 40, 8);
    directoryOffset = little(*zip64End, 48, 8);
  }
  // Subtracting after the offset has been checked avoids the overflow that adding two 64-bit
  // values could hide.
  if (count != expectedCount || directoryOffset > fileSize || directorySize > fileSize - directoryOffset) {
    return std::nullopt;
  }

  auto directory = readAt(in, directoryOffset, directorySize);
  if (!directory) return std::nullopt;
  std::vector<std::string> names;
  names.reserve(count);
  std::size_t at = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    // The recordSize check below keeps at from passing the directory's end, so this subtraction
    // cannot wrap.
    if (directory->size() - at < kEntryFixedSize || little(*directory, at, 4) != kEntrySignature) return std::nullopt;
    const std::size_t nameSize = little(*directory, at + 28, 2);
    const std::size_t extraSize = little(*directory, at + 30, 2);
    const std::size_t commentSize = little(*directory, at + 32, 2);
    const std::size_t recordSize = kEntryFixedSize + nameSize + extraSize + commentSize;
    if (directory->size() - at < recordSize) return std::nullopt;
    names.emplace_back(directory->data() + at + kEntryFixedSize, nameSize);
    at += recordSize;
  }
  return names;
}

}  // namespace engine
