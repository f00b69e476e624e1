#pragma once
// PNG files through libpng's simplified API, which reports damage as a
// failed call rather than a longjmp. A file that does not decode to the
// end counts as unreadable.
#include <optional>
#include <string>

#include "engine/content/RgbaImage.h"

namespace engine {

// Decodes the whole file into RGBA; nothing when it is missing or damaged.
std::optional<RgbaImage> readPng(const std::string& path);

// Writes RGBA as a PNG; false when the file cannot be written.
bool writePng(const std::string& path, const RgbaImage& image);

}  // namespace engine
