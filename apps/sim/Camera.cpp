/*
 * Makes the canvas, then the renderer on it; renderer_ marks success, so a failed call can be
 * tried again.
 */
#ifdef QB_HAVE_RENDER
#include "sim/Camera.h"

#include <cmath>

namespace sim {

bool Camera::ready(std::string& error) {
  if (renderer_) return true;
  canvas_ = engine::SoftwareCanvas::create(int(std::lround(frame_.width)), int(std::lround(frame_.height)), &error);
  if (!canvas_) return false;
  renderer_ = std::make_unique<engine::SceneRenderer>(canvas_->renderer());
  return true;
}

}  // namespace sim
#endif
