#pragma once
// Unpacks a downloaded content pack without trusting it.
//
// In this order, and nothing is written before step 4:
//  1. if an expected SHA-256 is set, the archive file must match it;
//  2. the archive is opened with libzip's whole-archive consistency check;
//  3. every entry is checked: its name (refused: empty, NUL, backslash,
//     absolute, a drive prefix such as "C:", any ".." part, anything that
//     resolves outside the destination) and the limits on entry count,
//     entry size and total unpacked size (from the directory's sizes; the
//     actual bytes are held to those sizes while unpacking);
//  4. entries are unpacked in archive order into a staging folder beside
//     the destination ("<destination>.staging");
//  5. only when every entry was written does the staging folder replace the
//     destination as a whole (the destination folder belongs to the pack).
//
// Folder rule the game relies on: folders are made only for folder entries
// (with any missing parents) and for the destination itself, so a file
// entry is written only if its folder was made by an earlier folder entry
// (or it lies at the top); otherwise it is skipped and listed in `skipped`,
// and the rest is unpacked. An archive holding two entries of one name
// fails to open (libzip's rule). A refused name, a limit passed, a read or CRC error, a file and a
// folder of the same name, or a failed write fails the whole unpack: the
// destination is left as it was and no staging folder remains.
// Only plain files and folders are ever made (an entry marked as a symbolic
// link becomes a small file holding its text), so nothing unpacked can
// point outside the destination. The archive file itself is never touched.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ExtractLimits {
  std::uint64_t maxEntries = 10'000;
  std::uint64_t maxEntrySize = 64ull << 20;   // 64 MiB
  std::uint64_t maxTotalSize = 512ull << 20;  // 512 MiB
};

struct ExtractResult {
  bool ok = false;
  std::string error;  // set when !ok
  std::size_t filesWritten = 0;
  std::size_t foldersCreated = 0;
  std::vector<std::string> skipped;  // file entries whose folder entry was missing
  explicit operator bool() const { return ok; }
};

class SafeExtractor {
 public:
  explicit SafeExtractor(ExtractLimits limits = {}) : limits_(limits) {}

  void setLimits(const ExtractLimits& limits) { limits_ = limits; }
  const ExtractLimits& limits() const { return limits_; }
  // Hex digest (either case); empty switches the check off.
  void setExpectedSha256(std::string hex);
  const std::string& expectedSha256() const { return expectedSha256_; }

  ExtractResult extract(const std::filesystem::path& archive, const std::filesystem::path& destination) const;

  // Why an entry name is refused, or "" when it is acceptable.
  static std::string refusalReason(std::string_view name);
  // The folder the archive is unpacked into before it replaces `destination`.
  static std::filesystem::path stagingPathFor(const std::filesystem::path& destination);

 private:
  ExtractLimits limits_;
  std::string expectedSha256_;
};

}  // namespace engine
