/*
 * Finds, reads and writes files by name along two routes. Lookups try the search paths in order
 * and the first hit wins, while writes go to the writable folder; an absolute path bypasses both.
 * Stored folders end in a slash, so a name is joined on by plain concatenation.
 */
#include "engine/services/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/services/PlistXml.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string withSeparator(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

bool isAbsolute(std::string_view name) { return !name.empty() && name.front() == '/'; }

template <typename Container>
std::optional<Container> readWhole(const std::string& path) {
  std::error_code ec;
  // A failed lookup arrives here as an empty path. Folders are ruled out because opening one as a
  // stream can succeed on some systems.
  if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being parsed as a function declaration.
  Container data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

}  // namespace

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
  searchPaths_.clear();
  for (auto& p : paths) addSearchPath(std::move(p));
}

void FileUtils::addSearchPath(std::string path) { searchPaths_.push_back(withSeparator(std::move(path))); }

FileUtils::FileUtils(AssetLog& log) : log_(log) { setWritablePath("."); }

void FileUtils::setWritablePath(std::string path) {
  // Made absolute here, once: a relative folder would be looked up through
  // the asset search paths, and would move with the working directory.
  if (path.empty()) path = ".";
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  // With /data as the working directory, "." becomes "/data/." and then "/data/", to which
  // withSeparator() adds nothing. If no absolute path can be had, the path stays as given.
  if (!ec) path = absolute.lexically_normal().string();
  writablePath_ = withSeparator(std::move(path));
}

std::string FileUtils::findAsset(std::string_view name) const {
  if (name.empty()) return {};
  std::error_code ec;
  if (isAbsolute(name)) return fs::exists(name, ec) ? std::string(name) : std::string();
  for (const auto& dir : searchPaths_) {
    std::string candidate = dir + std::string(name);
    // Folders match as well as files, so callers that need a file test what was found.
    if (fs::exists(candidate, ec)) return candidate;
  }
  return {};
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
  std::string path = findAsset(name);
  // Reporting happens here and not in findAsset(), so that isFileExist() can probe for a file
  // without logging it as missing.
  if (path.empty()) log_.reportMissingAsset(name);
  return path;
}

bool FileUtils::isFileExist(std::string_view name) const {
  std::error_code ec;
  const std::string path = findAsset(name);
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileUtils::isDirectoryExist(std::string_view name) const {
  if (name.empty()) return false;
  std::error_code ec;
  if (isAbsolute(name)) return fs::is_directory(name, ec);
  for (const auto& dir : searchPaths_) {
    if (fs::is_directory(dir + std::string(name), ec)) return true;
  }
  return false;
}

std::string FileUtils::writeTarget(std::string_view path) const {
  return isAbsolute(path) ? std::string(path) : writablePath_ + std::string(path);
}

bool FileUtils::createDirectory(std::string_view path) const {
  if (path.empty()) return false;
  std::error_code ec;
  const std::string target = writeTarget(path);
  fs::create_directories(target, ec);
  // create_directories() answers false for a folder that already exists, so the result is judged
  // by whether the folder is there now.
  return fs::is_directory(target, ec);
}

bool FileUtils::removeFile(std::string_view path) const {
  if (path.empty()) return false;
  std::error_code ec;
  const std::string target = writeTarget(path);
  if (fs::is_directory(target, ec)) return false;
  fs::remove(target, ec);
  // Removing a file that is not there is no error and answers true. symlink_status() looks at a
  // link itself, so a dangling link left behind still counts as present.
  return !ec && !fs::exists(fs::symlink_status(target, ec));
}

bool FileUtils::removeDirectory(std::string_view path) const {
  if (path.empty()) return false;
  std::error_code ec;
  const std::string target = writeTarget(path);
  // Links are not followed: a link to a folder is left alone and answers false, as a plain file
  // does. A path that does not exist answers true.
  if (!fs::is_directory(fs::symlink_status(target, ec))) return !fs::exists(fs::symlink_status(target, ec));
  fs::remove_all(target, ec);
  return !ec;
}

std::optional<std::string> FileUtils::readText(std::string_view name) const {
  return readWhole<std::string>(fullPathForFilename(name));
}

std::optional<std::vector<std::uint8_t>> FileUtils::readBytes(std::string_view name) const {
  return readWhole<std::vector<std::uint8_t>>(fullPathForFilename(name));
}

bool FileUtils::writeText(std::string_view path, std::string_view text) const {
  if (path.empty()) return false;
  const std::string target = writeTarget(path);
  // The text is written beside the target and renamed over it, so a failed write leaves the old
  // file as it was.
  const std::string temporary = target + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closed by hand because the last bytes are flushed here, and the destructor would hide a
    // failure to write them.
    out.close();
    if (!out) {
      std::error_code ec;
      fs::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (!ec) return true;
  fs::remove(temporary, ec);
  return false;
}

PlistValue FileUtils::readPlist(std::string_view name) const {
  const auto text = readText(name);
  // A name that was not found has already been reported by the lookup, so nothing more is logged;
  // the error below is for text that was read but gave no value.
  if (!text) return {};
  PlistValue value = parsePlistXml(*text);
  if (value.isNone()) log_.error("empty or damaged property list: " + std::string(name));
  return value;
}

bool FileUtils::writePlist(const PlistValue& value, std::string_view path) const {
  return writeText(path, writePlistXml(value));
}

}  // namespace engine
