#include "engine/content/PictureCache.h"

#include "engine/content/ContentSetup.h"
#include "engine/content/PngCodec.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<Size> PictureCache::size(const std::string& name) {
  const std::optional<std::string> path = findAssetFile(name);
  if (!path) return std::nullopt;
  std::error_code ec;
  const auto fileSize = fs::file_size(*path, ec);
  if (ec) return std::nullopt;
  const auto modified = fs::last_write_time(*path, ec);
  if (ec) return std::nullopt;

  auto it = sizes_.find(*path);
  if (it != sizes_.end() && it->second.fileSize == fileSize && it->second.modified == modified)
    return it->second.size;

  Entry entry{fileSize, modified, std::nullopt};
  if (auto image = readPng(*path))
    entry.size = Size{static_cast<float>(image->width), static_cast<float>(image->height)};
  sizes_[*path] = entry;
  return entry.size;
}

std::optional<RgbaImage> PictureCache::pixels(const std::string& name) {
  const std::optional<std::string> path = findAssetFile(name);
  if (!path) return std::nullopt;
  return readPng(*path);
}

}  // namespace engine
