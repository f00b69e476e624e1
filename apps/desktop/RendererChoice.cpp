/*
 * Turns two facts, a requested driver and the presence of a GPU device, into SDL renderer
 * settings.
 */
#include "desktop/RendererChoice.h"

#include <filesystem>

namespace desktop {

RendererChoice chooseRenderer(bool gpuDevicePresent, const char* requestedDriver) {
  // An empty name counts as no request.
  if (requestedDriver && *requestedDriver) return {0, {}};
  if (gpuDevicePresent) return {SDL_RENDERER_ACCELERATED, {}};
  return {SDL_RENDERER_SOFTWARE, "0"};
}

bool gpuDevicePresent() {
  std::error_code ec;
  // With the error code, a missing folder gives an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
}

}  // namespace desktop
