#pragma once
// Reading back what a renderer has drawn, and saving it as PNG.
#include <SDL.h>

#include <optional>
#include <string>

#include "engine/content/RgbaImage.h"

namespace engine {

// The renderer's current output as opaque RGBA (call after drawing, before
// presenting: a window's back buffer is undefined after a present).
std::optional<RgbaImage> captureRenderer(SDL_Renderer* renderer, std::string* error = nullptr);
// Writes the capture as PNG into a folder that already exists (a missing
// folder is an error, never made).
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error = nullptr);

}  // namespace engine
