#include "engine/render/QuadDrawing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// SDL's software triangle filler (2.26) overflows its fixed-point sums on
// triangles of more than about half a million pixels: a full-screen picture
// comes out shifted by tens of pixels, a larger one can crash it. On a
// software renderer quads are cut into pieces well under that.
constexpr float kLargestSoftwarePiece = 256;

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void drawPiece(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
               const UvRect& uv, SDL_Color color, int outputWidth, int outputHeight) {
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
  if (outputWidth > 0 &&
      (maxX < 0 || maxY < 0 || minX > static_cast<float>(outputWidth) || minY > static_cast<float>(outputHeight)))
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

}  // namespace

void drawQuad(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
              const UvRect& uv, SDL_Color color) {
  if (color.a == 0 || local.size.width == 0 || local.size.height == 0) return;
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) width = height = 0;
  const Rect box = toPixels.applyToRect(local);
  const int columns = int(std::ceil(box.size.width / kLargestSoftwarePiece));
  const int rows = int(std::ceil(box.size.height / kLargestSoftwarePiece));
  if ((columns <= 1 && rows <= 1) || !(columns < 1024 && rows < 1024) || !isSoftware(renderer)) {
    drawPiece(renderer, toPixels, local, texture, uv, color, width, height);
    return;
  }
  // Neighbouring pieces share their edges exactly, so no seam shows.
  const float x0 = local.minX(), y0 = local.minY(), w = local.size.width, h = local.size.height;
  for (int row = 0; row < rows; ++row) {
    const float bottom = y0 + h * float(row) / float(rows), top = y0 + h * float(row + 1) / float(rows);
    // v runs from the top edge (v0) down.
    const float vTop = uv.v0 + (uv.v1 - uv.v0) * float(rows - row - 1) / float(rows);
    const float vBottom = uv.v0 + (uv.v1 - uv.v0) * float(rows - row) / float(rows);
    for (int column = 0; column < columns; ++column) {
      const float left = x0 + w * float(column) / float(columns), right = x0 + w * float(column + 1) / float(columns);
      const UvRect part{uv.u0 + (uv.u1 - uv.u0) * float(column) / float(columns), vTop,
                        uv.u0 + (uv.u1 - uv.u0) * float(column + 1) / float(columns), vBottom};
      drawPiece(renderer, toPixels, {{left, bottom}, {right - left, top - bottom}}, texture, part, color, width, height);
    }
  }
}

}  // namespace engine
