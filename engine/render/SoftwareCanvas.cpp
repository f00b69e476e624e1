/*
 * Makes a memory surface with a software renderer on it, and reads or saves the result through the
 * shared screenshot functions.
 */
#include "engine/render/SoftwareCanvas.h"

#include "engine/render/Screenshot.h"

namespace engine {

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::create(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "canvas size must be positive";
    return nullptr;
  }
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // The surface must outlive the renderer that draws into it; the order of the members destroys
  // the renderer first.
  return std::make_unique<SoftwareCanvas>(std::move(surface), std::move(renderer));
}

RgbaImage SoftwareCanvas::capture() const {
  // A failed read gives a default image, without a reason.
  return captureRenderer(renderer_.get()).value_or(RgbaImage{});
}

bool SoftwareCanvas::savePng(const std::string& path, std::string* error) const {
  return saveScreenshot(renderer_.get(), path, error);
}

}  // namespace engine
