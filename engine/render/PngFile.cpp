/*
 * Moves RGBA pixels between PNG files and memory through libpng's simplified API. Each function
 * sets up its own png_image in an ImageGuard, so calls share no state, and failure shows in the
 * return value; readPng and writePng also explain it in `error` when that is non-null.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <filesystem>

namespace engine {

namespace {
void setError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// The simplified libpng API keeps its state in a png_image that must be
// freed on every path.
struct ImageGuard {
  png_image image{};
  // libpng refuses an image whose version field does not match, so it is set before any call.
  ImageGuard() { image.version = PNG_IMAGE_VERSION; }
  ~ImageGuard() { png_image_free(&image); }
};
}  // namespace

std::optional<Picture> readPng(const std::string& path, std::string* error) {
  ImageGuard guard;
  png_image& image = guard.image;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    setError(error, path + ": " + image.message);
    return std::nullopt;
  }
  // This must come between the two read calls: begin fills in the file's own format, and
  // PNG_IMAGE_SIZE depends on the one set here. A 10 x 4 picture then needs 160 bytes.
  image.format = PNG_FORMAT_RGBA;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    setError(error, path + ": " + image.message);
    return std::nullopt;
  }
  return picture;
}

std::optional<Size> readPngSize(const std::string& path) {
  ImageGuard guard;
  if (!png_image_begin_read_from_file(&guard.image, path.c_str())) return std::nullopt;
  return Size{static_cast<float>(guard.image.width), static_cast<float>(guard.image.height)};
}

bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string* error) {
  if (width <= 0 || height <= 0 || !rgba) {
    setError(error, path + ": nothing to write");
    return false;
  }
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    // With `ec` this does not throw; if the folder is still missing, the write below fails and
    // reports it.
    std::filesystem::create_directories(parent, ec);
  }
  ImageGuard guard;
  png_image& image = guard.image;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // The second 0 is the row stride, meaning rows packed without padding.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr)) {
    setError(error, path + ": " + image.message);
    return false;
  }
  return true;
}

}  // namespace engine
