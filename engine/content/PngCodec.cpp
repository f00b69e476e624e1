/*
 * Reads and writes PNG files in one fixed layout, tightly packed 8-bit RGBA, whatever the colour
 * type of the file being read. Reading takes two steps: the header gives the sides, which are
 * checked before the buffer is allocated, and then the pixels are decoded into it.
 */
#include "engine/content/PngCodec.h"

#include <png.h>

#include <cstring>

namespace engine {

std::optional<RgbaImage> readPng(const std::string& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  // The simplified API limits sizes itself; keep an extra guard so a
  // hostile header cannot make us allocate gigabytes.
  constexpr png_uint_32 kMaxSide = 16384;
  // At the limit the buffer takes 16384 * 16384 * 4 bytes, which is 1 GiB. Returning before the
  // second step means releasing libpng's read state by hand.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  RgbaImage out(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

bool writePng(const std::string& path, const RgbaImage& picture) {
  // libpng gets a bare pointer and trusts the sides, so the buffer must match them: 2 x 3 pixels
  // need exactly 24 bytes.
  if (picture.empty() || picture.pixels.size() != static_cast<std::size_t>(picture.width) *
                                                    static_cast<std::size_t>(picture.height) * 4)
    return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace engine
