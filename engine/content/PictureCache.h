#pragma once
// Sizes of the pictures named by sprites, read from the PNG files found
// through the engine's asset search paths, and their pixels for a renderer.
//
// A picture counts as present only when its file decodes to the end: a
// damaged PNG is treated as missing. Sizes are remembered per file and
// re-read when the file changes on disk (the content pack is unpacked while
// the game runs). Pixels are decoded on each request; a renderer keeps its
// own textures.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/content/RgbaImage.h"

namespace engine {

class PictureCache {
 public:
  // Size in pixels (= design units), or nothing when missing or damaged.
  std::optional<Size> size(const std::string& name);
  // The decoded picture, or nothing when missing or damaged.
  std::optional<RgbaImage> pixels(const std::string& name);
  std::size_t cachedCount() const { return sizes_.size(); }

 private:
  struct Entry {
    std::uintmax_t fileSize = 0;
    std::filesystem::file_time_type modified{};
    std::optional<Size> size;
  };
  std::map<std::string, Entry, std::less<>> sizes_;
};

}  // namespace engine
