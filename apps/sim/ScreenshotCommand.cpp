/*
 * Adds two commands that draw the running scene off screen, one saving it as a picture and one
 * checking its labels. It is built only when rendering is available.
 */
#ifdef QB_HAVE_RENDER
#include "sim/ScreenshotCommand.h"

#include <memory>

#include "hostlib/DemoScene.h"
#include "sim/Camera.h"
#include "sim/Host.h"
#include "sim/ReadabilityLines.h"

namespace sim {

void addScreenshotCommand(Host& host) {
  // Both handlers share this camera, and their copies of the pointer keep it alive after this
  // function returns.
  auto camera = std::make_shared<Camera>(host.options().frameSize);
  host.runner().add("screenshot", {"screenshot FILE", 1, 1, false, [&host, camera](const Args& a) {
    std::string error;
    // ready() has to succeed before the renderer or canvas is used.
    if (!camera->ready(error)) return CommandResult::failed("cannot make a drawing surface: " + error);
    camera->renderer().drawFrame(host.engine().director());
    if (!camera->canvas().savePng(a[0], &error)) return CommandResult::failed("cannot write " + a[0] + ": " + error);
    host.out() << "screenshot " << a[0] << " " << camera->canvas().width() << "x" << camera->canvas().height() << "\n";
    return CommandResult::ok();
  }});
  host.runner().add("check readability", {"check readability [enforce]", 0, 1, false, [&host, camera](const Args& a) {
    if (!a.empty() && a[0] != "enforce") return CommandResult::bad("check readability takes nothing or enforce");
    std::string error;
    if (!camera->ready(error)) return CommandResult::failed("cannot make a drawing surface: " + error);
    const engine::ReadabilityReport report = engine::readFrame(camera->renderer(), host.engine().director());
    // The findings are printed in either mode.
    const std::size_t failing =
        printReadability(host.out(), runningLayerClass(host.engine().director()), report);
    // Only "enforce" turns unreadable labels into a failed expectation; without it the command
    // succeeds.
    if (!a.empty() && failing > 0)
      return CommandResult::expectFailed(std::to_string(failing) + " labels are not readable");
    return CommandResult::ok();
  }});
}

}  // namespace sim
#endif
