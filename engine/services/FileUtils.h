#pragma once
// Where the game's files are.
//
// Two roots, two rules:
//  - Assets are looked up (fullPathForFilename, isFileExist,
//    isDirectoryExist, readText, readBytes, readPlist) through the search
//    paths, in order, first match wins. Absolute names are not searched: they
//    are used as they stand.
//  - Writes (createDirectory, removeFile, removeDirectory, writeText,
//    writePlist) take relative paths under the writable directory; absolute
//    paths as they stand.
// Search paths and the writable directory always end with a separator ("/")
// however they were given. The writable directory is a host setting (default
// the working directory); a relative one is made absolute when it is set, so
// everything under it resolves against that folder alone.
//
// fullPathForFilename is the asset lookup: a name found nowhere answers ""
// and is reported to the asset log, once per name. isFileExist and
// isDirectoryExist only ask and report nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AssetLog.h"
#include "engine/services/PlistValue.h"

namespace engine {

class FileUtils {
 public:
  explicit FileUtils(AssetLog& log);

  void setSearchPaths(std::vector<std::string> paths);
  void addSearchPath(std::string path);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }

  void setWritablePath(std::string path);
  const std::string& writablePath() const { return writablePath_; }

  // Full path of an existing file or folder, or "" (reported missing).
  std::string fullPathForFilename(std::string_view name) const;
  bool isFileExist(std::string_view name) const;
  bool isDirectoryExist(std::string_view name) const;

  // Creates the folder and any missing parents; true if it exists afterwards.
  bool createDirectory(std::string_view path) const;
  // True if the file is gone afterwards (also when it never existed);
  // refuses folders.
  bool removeFile(std::string_view path) const;
  // Removes a folder and everything in it; true if it is gone afterwards.
  bool removeDirectory(std::string_view path) const;

  // Whole contents of an asset; nullopt when missing or unreadable.
  std::optional<std::string> readText(std::string_view name) const;
  std::optional<std::vector<std::uint8_t>> readBytes(std::string_view name) const;
  // Writes through a temporary file renamed into place, so a reader never
  // sees half a file; parent folders must exist.
  bool writeText(std::string_view path, std::string_view text) const;

  // An XML plist asset as a value tree; none when missing or damaged.
  PlistValue readPlist(std::string_view name) const;
  bool writePlist(const PlistValue& value, std::string_view path) const;

 private:
  // An existing path for `name` through the search paths, or "".
  std::string findAsset(std::string_view name) const;
  std::string writeTarget(std::string_view path) const;

  AssetLog& log_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

}  // namespace engine
