/*
 * Turns the command line into a running host and its exit status. Options are parsed first, then
 * the environment is checked for a display, and only then is the host built, opened and run. Help
 * ends with 0, and a failure before the loop with 2.
 */
#include "desktop/DesktopMain.h"

#include <cstdlib>
#include <ostream>

#include "desktop/DesktopHost.h"

namespace desktop {

namespace {
// A variable set to nothing counts as unset.
bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

void explainNoDisplay(std::ostream& err, const std::string& reason) {
  err << "quillbarrow: no display (" << reason << ").\n"
         "Run it under a virtual X display, for example:\n"
         "  xvfb-run -a scripts/play.sh\n"
         "  Xvfb :99 & DISPLAY=:99 build/release/apps/desktop/quillbarrow\n"
         "or use the headless host: build/release/apps/quillbarrow-sim --demo\n";
}
}  // namespace

bool displayConfigured() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER"); }

int desktopMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  ParsedOptions parsed = parseDesktopOptions(argc, argv, err);
  if (parsed.status == ParseStatus::Help) return 0;
  if (parsed.status == ParseStatus::Bad) return 2;
  // Checked before the host exists, because its constructor already creates the data folder.
  if (!displayConfigured()) {
    explainNoDisplay(err, "DISPLAY and WAYLAND_DISPLAY are not set");
    return 2;
  }
  DesktopHost host(std::move(parsed.options), out);
  std::string error;
  if (!host.open(error)) {
    explainNoDisplay(err, error);
    return 2;
  }
  return host.run();
}

}  // namespace desktop
