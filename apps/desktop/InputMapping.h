#pragma once
// From SDL's window events to the engine's input: mouse positions in window
// points to frame pixels (the window may be resized; the frame size is the
// host setting the design area is stretched over), and keys to key codes.
#include <SDL.h>

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"  // Input.h holds Ref<Node>

namespace desktop {

// A window point to a frame pixel (origin top-left).
engine::Vec2 windowToFrame(engine::Vec2 windowPoint, engine::Size windowSize, engine::Size frameSize);
engine::Vec2 frameToWindow(engine::Vec2 framePixel, engine::Size windowSize, engine::Size frameSize);

// The engine's key code for an SDL key, if the game knows it (Escape and
// Backspace are the Back key).
std::optional<engine::KeyCode> engineKey(SDL_Keycode key);

}  // namespace desktop
