#pragma once
// Reading and writing PNG files as straight RGBA (libpng).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Picture.h"

namespace engine {

// The whole picture, converted to RGBA; nothing when the file cannot be read.
std::optional<Picture> readPng(const std::string& path, std::string* error = nullptr);
// Only the size, from the header.
std::optional<Size> readPngSize(const std::string& path);
// Writes width x height RGBA pixels (rows top to bottom); creates the folder.
bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
              std::string* error = nullptr);
inline bool writePng(const std::string& path, const Picture& picture, std::string* error = nullptr) {
  return writePng(path, picture.width, picture.height, picture.rgba.data(), error);
}

}  // namespace engine
