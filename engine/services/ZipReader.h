#pragma once
// Reads a zip archive through libzip.
//
// open() checks the archive as a whole first (libzip's consistency check:
// the central directory must agree with every local header) unless told not
// to. Entries come in archive order; names are the bytes stored in the
// archive, unconverted (a NUL inside a name is kept, so callers can refuse
// it); a name ending in "/" is a folder. Reading an entry checks its CRC and
// its size against the directory: a damaged entry fails rather than giving
// wrong bytes. error() says what went wrong last.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine {

struct ZipEntry {
  std::string name;
  std::uint64_t size = 0;  // unpacked bytes, as the directory declares
  bool isDirectory = false;
};

class ZipReader {
 public:
  // Receives an entry's bytes chunk by chunk; answering false stops reading.
  using Sink = std::function<bool(std::span<const std::uint8_t>)>;

  ZipReader();
  ~ZipReader();
  ZipReader(ZipReader&&) noexcept;
  ZipReader& operator=(ZipReader&&) noexcept;

  bool open(const std::filesystem::path& archive, bool checkConsistency = true);
  void close();
  bool isOpen() const { return archive_ != nullptr; }

  const std::vector<ZipEntry>& entries() const { return entries_; }
  std::optional<std::size_t> find(std::string_view name) const;

  // The whole entry, or nullopt (read or CRC error, bad index).
  std::optional<std::vector<std::uint8_t>> read(std::size_t index);
  // Streams the entry to `sink`. Fails when the entry yields more than
  // `maxBytes`, when its data is damaged, or when the sink stops.
  bool readTo(std::size_t index, const Sink& sink,
              std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

  const std::string& error() const { return error_; }

 private:
  struct ArchiveCloser {
    void operator()(zip* archive) const;
  };
  bool fail(std::string message);

  std::unique_ptr<zip, ArchiveCloser> archive_;
  std::vector<ZipEntry> entries_;
  std::string error_;
};

}  // namespace engine
