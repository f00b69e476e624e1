/*
 * Serves parsed property lists by resolved path, comparing size and modification time with those
 * stored before trusting a kept tree.
 */
#include "engine/services/PlistCache.h"

namespace engine {

namespace fs = std::filesystem;

const PlistValue& PlistCache::read(const FileUtils& files, std::string_view name) {
  // Asking isFileExist first keeps this lookup silent, so a missing name is reported through
  // readPlist alone.
  const std::string path = files.isFileExist(name) ? files.fullPathForFilename(name) : std::string();
  std::error_code sizeError, timeError;
  const auto fileSize = path.empty() ? 0 : fs::file_size(path, sizeError);
  const auto modified = path.empty() ? fs::file_time_type{} : fs::last_write_time(path, timeError);
  if (!path.empty() && !sizeError && !timeError) {
    auto it = parsed_.find(path);
    if (it != parsed_.end() && it->second.fileSize == fileSize && it->second.modified == modified)
      return it->second.value;
  }
  PlistValue value = files.readPlist(name);
  if (path.empty() || sizeError || timeError || value.isNone()) {
    // One slot serves all failed reads, so the next failed read overwrites what an earlier
    // reference shows.
    none_ = std::move(value);
    return none_;
  }
  Parsed& kept = parsed_[path];
  kept = {fileSize, modified, std::move(value)};
  return kept.value;
}

}  // namespace engine
