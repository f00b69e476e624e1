/*
 * Turns picture names into files and decoded pictures. The cache is keyed by the name as asked
 * for, not the resolved path; find fills it, while size reads it but adds nothing.
 */
#include "engine/render/PngPictureFiles.h"

#include <filesystem>

#include "engine/render/PngFile.h"

namespace engine {

namespace fs = std::filesystem;

PngPictureFiles::PngPictureFiles(std::vector<std::string> searchPaths) : searchPaths_(std::move(searchPaths)) {}

std::string PngPictureFiles::resolve(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code ec;
  if (fs::is_regular_file(name, ec)) return name;
  // Joining an absolute path to a folder would drop the folder and only test the same file again.
  if (fs::path(name).is_absolute()) return {};
  for (const std::string& folder : searchPaths_) {
    const fs::path candidate = fs::path(folder) / name;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

const Picture* PngPictureFiles::find(const std::string& name) {
  // A hit may hold null from an earlier failed lookup or decode, which is not retried.
  if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
  std::unique_ptr<Picture> picture;
  if (const std::string path = resolve(name); !path.empty()) {
    if (auto decoded = readPng(path)) picture = std::make_unique<Picture>(std::move(*decoded));
  }
  // Entries are never erased and each picture has its own allocation, so the returned pointer
  // survives later insertions.
  return cache_.emplace(name, std::move(picture)).first->second.get();
}

std::optional<Size> PngPictureFiles::size(const std::string& name) const {
  if (auto it = cache_.find(name); it != cache_.end()) {
    if (!it->second) return std::nullopt;
    return Size{static_cast<float>(it->second->width), static_cast<float>(it->second->height)};
  }
  const std::string path = resolve(name);
  return path.empty() ? std::nullopt : readPngSize(path);
}

}  // namespace engine
