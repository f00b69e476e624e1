#pragma once
#include <iosfwd>

namespace desktop {
// The desktop host's command line; returns the exit status (2: bad option or
// no display).
int desktopMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
// Whether a display can be asked for: DISPLAY or WAYLAND_DISPLAY is set, or
// SDL_VIDEODRIVER names a driver explicitly.
bool displayConfigured();
}  // namespace desktop
