#pragma once
// The headless host's drawing surface: a software canvas of the frame size
// and a scene renderer on it, made on first use and kept, so textures are
// decoded once for every screenshot and check.
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareCanvas.h"

namespace sim {

class Camera {
 public:
  explicit Camera(engine::Size frame) : frame_(frame) {}
  // False (and why) when no surface can be made.
  bool ready(std::string& error);
  engine::SoftwareCanvas& canvas() { return *canvas_; }
  engine::SceneRenderer& renderer() { return *renderer_; }

 private:
  engine::Size frame_;
  std::unique_ptr<engine::SoftwareCanvas> canvas_;
  std::unique_ptr<engine::SceneRenderer> renderer_;
};

}  // namespace sim
