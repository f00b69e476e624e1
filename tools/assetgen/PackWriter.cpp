/*
 * Builds a zip archive through libzip: collects and sorts the files, registers the folder entry
 * and the files, then lets zip_close write it all. Until that close succeeds the unique_ptr owns
 * the handle, so an exception on the way discards the pending archive.
 */
#include "assetgen/PackWriter.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qb::assetgen {
namespace {

constexpr time_t kFixedTime = 1577836800;  // 2020-01-01 00:00:00 UTC

struct ArchiveDiscarder {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

// The message is built before unwinding discards the archive, so zip_strerror still has a live
// handle.
[[noreturn]] void fail(zip_t* archive, const std::string& what) {
  throw std::runtime_error(what + ": " + zip_strerror(archive));
}

}  // namespace

void writePack(const std::filesystem::path& folder, const std::string& prefix, const std::filesystem::path& zipPath) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) throw std::runtime_error("the pack folder must be flat: " + entry.path().string());
    files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; without sorting, the entry order could differ between
  // builds.
  std::sort(files.begin(), files.end());
  // ZIP_EXCL refuses an existing file, so the archive of an earlier run has to go first.
  std::filesystem::remove(zipPath);
  int error = 0;
  std::unique_ptr<zip_t, ArchiveDiscarder> archive(zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_EXCL, &error));
  if (!archive) throw std::runtime_error("cannot create " + zipPath.string());
  zip_t* z = archive.get();
  const zip_int64_t dir = zip_dir_add(z, prefix.c_str(), ZIP_FL_ENC_UTF_8);
  if (dir < 0 || zip_file_set_mtime(z, static_cast<zip_uint64_t>(dir), kFixedTime, 0) < 0) fail(z, "folder entry");
  for (const auto& file : files) {
    const std::string name = prefix + "/" + file.filename().string();
    // Offset 0 and length -1 take the whole file. Its data is read during zip_close, so the file
    // must stay in place until then.
    zip_source_t* source = zip_source_file(z, file.c_str(), 0, -1);
    if (!source) fail(z, name);
    const zip_int64_t index = zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds; after a failure it still belongs
      // to this function.
      zip_source_free(source);
      fail(z, name);
    }
    if (zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), kFixedTime, 0) < 0) fail(z, name);
  }
  // A failed zip_close leaves the handle open, so the reason can be read and the unique_ptr still
  // has to discard it.
  if (zip_close(z) < 0) {
    const std::string reason = zip_strerror(z);
    std::filesystem::remove(zipPath);
    throw std::runtime_error("cannot write " + zipPath.string() + ": " + reason);
  }
  archive.release();  // zip_close has freed it
}

}  // namespace qb::assetgen
