#include "engine/render/Screenshot.h"

#include "engine/render/PngFile.h"

namespace engine {

std::optional<Picture> captureRenderer(SDL_Renderer* renderer, std::string* error) {
  Picture picture;
  if (SDL_GetRendererOutputSize(renderer, &picture.width, &picture.height) != 0 || picture.width <= 0 ||
      picture.height <= 0) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  picture.rgba.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), picture.width * 4) != 0) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  // Screenshots are opaque whatever the back buffer's alpha holds.
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  return picture;
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error) {
  std::optional<Picture> picture = captureRenderer(renderer, error);
  return picture && writePng(path, *picture, error);
}

}  // namespace engine
