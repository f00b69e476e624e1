/*
 * Scales points between window and frame coordinates and looks SDL keys up in a small table;
 * nothing is stored, and the two scalings undo each other while both sizes are positive.
 */
#include "desktop/InputMapping.h"

#include <array>
#include <utility>

namespace desktop {

engine::Vec2 windowToFrame(engine::Vec2 p, engine::Size window, engine::Size frame) {
  // A window without area would mean a division by zero, so the point comes back unscaled.
  if (window.width <= 0 || window.height <= 0) return p;
  // With a 512 x 384 window and a 1024 x 768 frame, (100, 50) becomes (200, 100).
  return {p.x * frame.width / window.width, p.y * frame.height / window.height};
}

engine::Vec2 frameToWindow(engine::Vec2 p, engine::Size window, engine::Size frame) {
  if (frame.width <= 0 || frame.height <= 0) return p;
  return {p.x * window.width / frame.width, p.y * window.height / frame.height};
}

std::optional<engine::KeyCode> engineKey(SDL_Keycode key) {
  static constexpr std::array<std::pair<SDL_Keycode, engine::KeyCode>, 6> kKeys{{
      {SDLK_ESCAPE, engine::KeyCode::Back},
      {SDLK_BACKSPACE, engine::KeyCode::Back},
      {SDLK_AC_BACK, engine::KeyCode::Back},
      {SDLK_MENU, engine::KeyCode::Menu},
      {SDLK_RETURN, engine::KeyCode::Enter},
      {SDLK_SPACE, engine::KeyCode::Space},
  }};
  for (const auto& [sdl, code] : kKeys)
    if (sdl == key) return code;
  return std::nullopt;
}

}  // namespace desktop
