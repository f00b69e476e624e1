#pragma once
// Drawing one rectangle of a node's local space under an affine transform
// (local units to output pixels) with SDL_RenderGeometry: a textured quad
// for pictures, a flat one for panels.
#include <SDL.h>

#include "engine/core/Geometry.h"

namespace engine {

// Texture coordinates, 0..1, v from the picture's top row.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// `local` is in the node's space (y up); its top edge gets v0. Quads lying
// wholly outside the output, or fully transparent, are skipped.
void drawQuad(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
              const UvRect& uv, SDL_Color color);

// A flat, untextured quad.
inline void fillQuad(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Color color) {
  drawQuad(renderer, toPixels, local, nullptr, {}, color);
}

}  // namespace engine
