/*
 * Holds one libzip handle and an entry list built at open. An index into that list is also
 * libzip's own index, so the result of find can go straight to read or readTo. read collects what
 * readTo streams, and failures of opening and reading go through fail, which sets the text that
 * error() returns.
 */
#include "engine/services/ZipReader.h"

#include <zip.h>


#include "engine/services/ZipCentralDirectory.h"

namespace engine {
namespace {

constexpr std::size_t kChunkSize = 256 * 1024;

// The error object owns the string it hands out, so the text is copied before zip_error_fini frees
// it.
std::string zipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

// zip_discard frees the handle without writing anything back, whereas zip_close would try to save
// changes.
void ZipReader::ArchiveCloser::operator()(zip* archive) const { zip_discard(archive); }

ZipReader::ZipReader() = default;
ZipReader::~ZipReader() = default;
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;

// Returns false so that callers can record the message and fail in one statement. It leaves the
// archive and entries alone, which is why open calls close itself on its later failures.
bool ZipReader::fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool ZipReader::open(const std::filesystem::path& archive, bool checkConsistency) {
  // Closing first means that a failed open leaves nothing of an earlier archive behind.
  close();
  int code = 0;
  const int flags = ZIP_RDONLY | (checkConsistency ? ZIP_CHECKCONS : 0);
  archive_.reset(zip_open(archive.c_str(), flags, &code));
  if (!archive_) return fail("cannot open archive " + archive.string() + ": " + zipErrorText(code));

  const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  if (count < 0) {
    close();
    return fail("cannot list archive " + archive.string());
  }
  const auto stored = readStoredEntryNames(archive, static_cast<std::uint64_t>(count));
  entries_.reserve(static_cast<std::size_t>(count));
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
      close();
      return fail("cannot read entry " + std::to_string(i) + " of " + archive.string());
    }
    ZipEntry entry;
    // When present, stored holds exactly count names, so i is in range. The fallback string ends
    // at the first NUL of stat.name.
    entry.name = stored ? (*stored)[static_cast<std::size_t>(i)] : std::string(stat.name);
    entry.size = stat.size;
    entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
    entries_.push_back(std::move(entry));
  }
  error_.clear();
  return true;
}

void ZipReader::close() {
  archive_.reset();
  entries_.clear();
}

std::optional<std::size_t> ZipReader::find(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return i;
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ZipReader::read(std::size_t index) {
  if (index >= entries_.size()) {
    fail("no entry " + std::to_string(index));
    return std::nullopt;
  }
  std::vector<std::uint8_t> data;
  data.reserve(static_cast<std::size_t>(entries_[index].size));
  // This sink accepts everything; the bound is readTo's check against the declared size.
  const bool ok = readTo(index, [&](std::span<const std::uint8_t> chunk) {
    data.insert(data.end(), chunk.begin(), chunk.end());
    return true;
  });
  if (!ok) return std::nullopt;
  return data;
}

bool ZipReader::readTo(std::size_t index, const Sink& sink, std::uint64_t maxBytes) {
  if (!archive_ || index >= entries_.size()) return fail("no entry " + std::to_string(index));
  const ZipEntry& entry = entries_[index];
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive_.get(), index, 0));
  if (!file) return fail("cannot read " + entry.name + ": " + zip_strerror(archive_.get()));

  std::vector<std::uint8_t> buffer(kChunkSize);
  std::uint64_t total = 0;
  for (;;) {
    // libzip reports a CRC mismatch on reaching the end of the data, so the loop must go on until
    // 0 even once total equals entry.size.
    const zip_int64_t n = zip_fread(file.get(), buffer.data(), buffer.size());
    if (n < 0) return fail("cannot read " + entry.name + ": " + zip_file_strerror(file.get()));
    if (n == 0) break;
    total += static_cast<std::uint64_t>(n);
    // Checked before the sink sees the chunk: with maxBytes 100, a first chunk of 101 bytes is not
    // delivered at all. Earlier chunks have already gone out, so after a failure the sink's owner
    // may hold partial data.
    if (total > maxBytes || total > entry.size) return fail(entry.name + " holds more data than allowed");
    if (!sink(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(n)))) {
      return fail("stopped reading " + entry.name);
    }
  }
  if (total != entry.size) return fail(entry.name + " is shorter than its directory entry says");
  error_.clear();
  return true;
}

}  // namespace engine
