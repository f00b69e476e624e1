#include "engine/render/QuadDrawing.h"

#include <algorithm>
#include <cmath>

namespace engine {

void drawQuad(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
              const UvRect& uv, SDL_Color color) {
  if (color.a == 0 || local.size.width == 0 || local.size.height == 0) return;
  // Corners anticlockwise from bottom-left, in local space (y up).
  const Vec2 corners[4] = {{local.minX(), local.minY()}, {local.maxX(), local.minY()},
                           {local.maxX(), local.maxY()}, {local.minX(), local.maxY()}};
  const SDL_FPoint texCoords[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
  SDL_Vertex vertices[4];
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = toPixels.apply(corners[i]);
    if (!p.isFinite()) return;
    vertices[i] = {{p.x, p.y}, color, texCoords[i]};
    minX = i ? std::min(minX, p.x) : p.x;
    maxX = i ? std::max(maxX, p.x) : p.x;
    minY = i ? std::min(minY, p.y) : p.y;
    maxY = i ? std::max(maxY, p.y) : p.y;
  }
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0 &&
      (maxX < 0 || maxY < 0 || minX > static_cast<float>(width) || minY > static_cast<float>(height)))
    return;
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  // SDL's software renderer turns an axis-aligned pair of triangles into a
  // rectangle copy, which cannot express a quarter turn (the picture comes
  // out unrotated). Such quads go as two lone triangles, which it draws
  // faithfully.
  const bool quarterTurn = std::fabs(toPixels.a) < 1e-4f && std::fabs(toPixels.d) < 1e-4f;
  if (texture && quarterTurn) {
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 3);
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices + 3, 3);
    return;
  }
  SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
}

}  // namespace engine
