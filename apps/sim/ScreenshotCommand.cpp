#ifdef QB_HAVE_RENDER
#include "sim/ScreenshotCommand.h"

#include <cmath>
#include <memory>

#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareCanvas.h"
#include "sim/Host.h"

namespace sim {

namespace {
// Made on the first screenshot and kept, so textures are decoded once.
struct Camera {
  std::unique_ptr<engine::SoftwareCanvas> canvas;
  std::unique_ptr<engine::SceneRenderer> renderer;
};
}  // namespace

void addScreenshotCommand(Host& host) {
  auto camera = std::make_shared<Camera>();
  host.runner().add("screenshot", {"screenshot FILE", 1, 1, false, [&host, camera](const Args& a) {
    if (!camera->renderer) {
      const engine::Size frame = host.options().frameSize;
      std::string error;
      camera->canvas = engine::SoftwareCanvas::create(int(std::lround(frame.width)), int(std::lround(frame.height)), &error);
      if (!camera->canvas) return CommandResult::failed("cannot make a drawing surface: " + error);
      camera->renderer = std::make_unique<engine::SceneRenderer>(camera->canvas->renderer());
    }
    camera->renderer->drawFrame(host.engine().director());
    std::string error;
    if (!camera->canvas->savePng(a[0], &error)) return CommandResult::failed("cannot write " + a[0] + ": " + error);
    host.out() << "screenshot " << a[0] << " " << camera->canvas->width() << "x" << camera->canvas->height() << "\n";
    return CommandResult::ok();
  }});
}

}  // namespace sim
#endif
