#pragma once
// Reading back what a renderer has drawn, and saving it as PNG.
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/render/Picture.h"

namespace engine {

// The renderer's current output as RGBA (call after drawing, before
// presenting: a window's back buffer is undefined after a present).
std::optional<Picture> captureRenderer(SDL_Renderer* renderer, std::string* error = nullptr);
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error = nullptr);

}  // namespace engine
