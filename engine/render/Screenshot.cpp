#include "engine/render/Screenshot.h"

#include <filesystem>

#include "engine/content/PngCodec.h"

namespace engine {

std::optional<RgbaImage> captureRenderer(SDL_Renderer* renderer, std::string* error) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  RgbaImage image(width, height);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  // Screenshots are opaque whatever the back buffer's alpha holds.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error) {
  std::optional<RgbaImage> image = captureRenderer(renderer, error);
  if (!image) return false;
  // Only into a folder that is there: a mistyped path must not make folders
  // wherever the host happens to be allowed to write.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    if (error) *error = "no folder " + folder.string();
    return false;
  }
  if (!writePng(path, *image)) {
    if (error) *error = "cannot write the PNG file";
    return false;
  }
  return true;
}

}  // namespace engine
