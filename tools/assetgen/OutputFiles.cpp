/*
 * Writes whole files and clears folders; both writeFile overloads hand their bytes to writeBytes,
 * which makes the parent folder and replaces old contents.
 */
#include "assetgen/OutputFiles.h"

#include <fstream>
#include <stdexcept>

namespace qb::assetgen {
namespace {

void writeBytes(const std::filesystem::path& path, const char* data, std::size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
  // A failed open is caught here too, because writing to an unopened stream leaves it in the
  // failed state.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void writeFile(const std::filesystem::path& path, const std::string& contents) {
  writeBytes(path, contents.data(), contents.size());
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& contents) {
  writeBytes(path, reinterpret_cast<const char*>(contents.data()), contents.size());
}

void resetFolder(const std::filesystem::path& folder) {
  // A missing folder is no error for remove_all.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
}

}  // namespace qb::assetgen
