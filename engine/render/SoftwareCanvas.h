#pragma once
// An SDL software renderer drawing into a memory surface: no window and no
// display needed (the headless host's screenshots, render tests, benches).
#include <memory>
#include <optional>
#include <string>

#include "engine/content/RgbaImage.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class SoftwareCanvas {
 public:
  // Nothing (and the reason in `error`) when SDL cannot make one.
  static std::unique_ptr<SoftwareCanvas> create(int width, int height, std::string* error = nullptr);

  SoftwareCanvas(SurfaceHandle surface, RendererHandle renderer)
      : surface_(std::move(surface)), renderer_(std::move(renderer)) {}

  SDL_Renderer* renderer() const { return renderer_.get(); }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // Everything drawn so far, RGBA rows top to bottom.
  RgbaImage capture() const;
  bool savePng(const std::string& path, std::string* error = nullptr) const;

 private:
  SurfaceHandle surface_;
  RendererHandle renderer_;
};

}  // namespace engine
