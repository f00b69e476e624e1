#pragma once
#include <filesystem>

#include "assetgen/Image.h"

namespace qb::assetgen {

// Writes the image as an 8-bit RGBA PNG. Fast compression: the pictures are
// flat panels and the build must stay quick. Throws std::runtime_error.
void writePng(const std::filesystem::path& path, const Image& image);

}  // namespace qb::assetgen
