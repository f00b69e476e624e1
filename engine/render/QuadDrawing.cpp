#include "engine/render/QuadDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

namespace {

constexpr float kUvEpsilon = 1e-6f;
// SDL's software triangle filler (2.26) overflows its fixed-point sums on
// triangles of more than about half a million pixels: a full-screen picture
// comes out shifted by tens of pixels, a larger one can crash it. On a
// software renderer quads drawn as triangles are cut into pieces well under
// that.
constexpr float kLargestSoftwarePiece = 256;
// How far from a right angle a quad's edges may be and still be copied
// (the cosine of the angle between them).
constexpr float kSquareness = 1e-4f;

const TextureContent* contentOf(SDL_Texture* texture) {
  return texture ? static_cast<const TextureContent*>(SDL_GetTextureUserData(texture)) : nullptr;
}

// What part of the picture a texture holds (all of it without content data).
UvRect heldPart(SDL_Texture* texture) {
  const TextureContent* content = contentOf(texture);
  return content ? content->part : UvRect{};
}

// The local rectangle and texture coordinates of what the texture holds of
// the picture region `uv` spread over `local`; nothing when it holds none.
struct Clipped {
  Rect local;
  UvRect uv;
};

std::optional<Clipped> clipToHeldPart(const Rect& local, const UvRect& uv, const UvRect& part) {
  const bool whole = part.u0 <= 0 && part.v0 <= 0 && part.u1 >= 1 && part.v1 >= 1;
  if (whole) return Clipped{local, uv};
  const float lowU = std::max(std::min(uv.u0, uv.u1), part.u0), highU = std::min(std::max(uv.u0, uv.u1), part.u1);
  const float lowV = std::max(std::min(uv.v0, uv.v1), part.v0), highV = std::min(std::max(uv.v0, uv.v1), part.v1);
  if (highU - lowU <= kUvEpsilon || highV - lowV <= kUvEpsilon) return std::nullopt;
  // Picture coordinates to local ones (u runs from minX, v from maxY down),
  // and to the texture's own.
  auto xOf = [&](float u) { return local.minX() + (u - uv.u0) / (uv.u1 - uv.u0) * local.size.width; };
  auto yOf = [&](float v) { return local.maxY() - (v - uv.v0) / (uv.v1 - uv.v0) * local.size.height; };
  auto texU = [&](float u) { return (u - part.u0) / (part.u1 - part.u0); };
  auto texV = [&](float v) { return (v - part.v0) / (part.v1 - part.v0); };
  const bool mirroredU = uv.u0 > uv.u1, mirroredV = uv.v0 > uv.v1;
  const float u0 = mirroredU ? highU : lowU, u1 = mirroredU ? lowU : highU;
  const float v0 = mirroredV ? highV : lowV, v1 = mirroredV ? lowV : highV;
  const float x0 = xOf(u0), x1 = xOf(u1), yTop = yOf(v0), yBottom = yOf(v1);
  return Clipped{{{std::min(x0, x1), std::min(yTop, yBottom)}, {std::fabs(x1 - x0), std::fabs(yTop - yBottom)}},
                 {texU(u0), texV(v0), texU(u1), texV(v1)}};
}

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool near(float value, float target) { return std::fabs(value - target) <= kUvEpsilon; }

bool coversWholeTexture(const UvRect& uv) {
  return (near(uv.u0, 0) && near(uv.u1, 1)) || (near(uv.u0, 1) && near(uv.u1, 0)) ?
             (near(uv.v0, 0) && near(uv.v1, 1)) || (near(uv.v0, 1) && near(uv.v1, 0)) : false;
}

bool offOutput(SDL_Renderer* renderer, const Vec2 (&corners)[4]) {
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  int width = 0, height = 0;
  return SDL_GetRendererOutputSize(renderer, &width, &height) == 0 &&
         (maxX < 0 || maxY < 0 || minX > static_cast<float>(width) || minY > static_cast<float>(height));
}

void drawGeometryPiece(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
                       const UvRect& uv, SDL_Color color) {
  // Corners anticlockwise from bottom-left (local space, y up).
  const Vec2 corners[4] = {{local.minX(), local.minY()}, {local.maxX(), local.minY()},
                           {local.maxX(), local.maxY()}, {local.minX(), local.maxY()}};
  const SDL_FPoint texCoords[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = toPixels.apply(corners[i]);
    vertices[i] = {{p.x, p.y}, color, texCoords[i]};
  }
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  // SDL's software renderer turns an axis-aligned pair of triangles into a
  // rectangle copy, which cannot express a quarter turn (the picture comes
  // out unrotated). Such quads go as two lone triangles, which it draws
  // faithfully.
  const bool quarterTurn = std::fabs(toPixels.a) < 1e-4f && std::fabs(toPixels.d) < 1e-4f;
  if (texture && quarterTurn) {
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 3);
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices + 3, 3);
  } else {
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
  }
}

QuadPath drawGeometry(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
                      const UvRect& uv, SDL_Color color) {
  const Rect box = toPixels.applyToRect(local);
  const int columns = int(std::ceil(box.size.width / kLargestSoftwarePiece));
  const int rows = int(std::ceil(box.size.height / kLargestSoftwarePiece));
  if ((columns <= 1 && rows <= 1) || !(columns < 1024 && rows < 1024) || !isSoftware(renderer)) {
    drawGeometryPiece(renderer, toPixels, local, texture, uv, color);
    return QuadPath::Geometry;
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
      drawGeometryPiece(renderer, toPixels, {{left, bottom}, {right - left, top - bottom}}, texture, part, color);
    }
  }
  return QuadPath::Geometry;
}

// The whole texture as a copy: the texture's u and v axes land
// on the output as the pixel vectors `alongU` and `alongV` from `origin`.
// Nothing when the axes are not square (a skew only geometry can draw).
std::optional<QuadPath> drawCopy(SDL_Renderer* renderer, SDL_Texture* texture, Vec2 origin, Vec2 alongU,
                                 Vec2 alongV, SDL_Color color) {
  const float width = alongU.length(), height = alongV.length();
  if (width <= 0 || height <= 0) return QuadPath::Skipped;
  if (std::fabs(alongU.x * alongV.x + alongU.y * alongV.y) > kSquareness * width * height) return std::nullopt;
  // SDL turns the destination clockwise (y down) about its centre and
  // mirrors before turning.
  double degrees = std::atan2(alongU.y, alongU.x) * 180.0 / std::numbers::pi;
  int flip = SDL_FLIP_NONE;
  const bool mirrored = alongU.x * alongV.y - alongU.y * alongV.x < 0;
  if (mirrored && alongU.x < 0) {
    flip = SDL_FLIP_HORIZONTAL;  // u runs against the destination's x
    degrees += 180.0;
  } else if (mirrored) {
    flip = SDL_FLIP_VERTICAL;
  }
  degrees = std::remainder(degrees, 360.0);
  if (std::fabs(degrees) < 1e-3) degrees = 0;
  const Vec2 centre = origin + (alongU + alongV) * 0.5f;
  SDL_FRect dst{centre.x - width / 2, centre.y - height / 2, width, height};
  if (isSoftware(renderer)) {
    // The software back end truncates each field; whole pixels, rounded
    // edge by edge, cover the pixels geometry would.
    const float left = std::round(dst.x), top = std::round(dst.y);
    dst = {left, top, std::round(dst.x + dst.w) - left, std::round(dst.y + dst.h) - top};
    if (dst.w <= 0 || dst.h <= 0) return QuadPath::Skipped;
  }
  // The modulation and blending are taken with the command, so a texture
  // shared by many sprites is set back at once.
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  QuadPath path = QuadPath::Copy;
  if (degrees == 0 && flip == SDL_FLIP_NONE) {
    const TextureContent* content = contentOf(texture);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    const bool solid = content && content->opaque && color.a == 255 && mode == SDL_BLENDMODE_BLEND;
    if (solid) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    if (solid) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    path = QuadPath::RotatedCopy;
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return path;
}

// A picture of one colour: the colour, modulated, over the quad.
QuadPath drawFill(SDL_Renderer* renderer, SDL_Texture* texture, const Affine& toPixels, const Rect& local,
                  const Vec2 (&pixels)[4], SDL_Color picture, SDL_Color color) {
  auto times = [](Uint8 a, Uint8 b) { return Uint8((int(a) * int(b) + 127) / 255); };
  const SDL_Color fill{times(picture.r, color.r), times(picture.g, color.g), times(picture.b, color.b),
                       times(picture.a, color.a)};
  if (fill.a == 0) return QuadPath::Skipped;
  SDL_BlendMode pictureMode = SDL_BLENDMODE_BLEND, drawMode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &pictureMode);
  SDL_GetRenderDrawBlendMode(renderer, &drawMode);
  SDL_SetRenderDrawBlendMode(renderer, pictureMode);
  QuadPath path = QuadPath::Fill;
  if (std::fabs(toPixels.b) < 1e-6f && std::fabs(toPixels.c) < 1e-6f) {
    float minX = pixels[0].x, maxX = pixels[0].x, minY = pixels[0].y, maxY = pixels[0].y;
    for (const Vec2& p : pixels) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (isSoftware(renderer)) minX = std::round(minX), maxX = std::round(maxX), minY = std::round(minY), maxY = std::round(maxY);
    const SDL_FRect rect{minX, minY, maxX - minX, maxY - minY};
    SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
    if (rect.w > 0 && rect.h > 0) SDL_RenderFillRectF(renderer, &rect);
  } else {
    path = drawGeometry(renderer, toPixels, local, nullptr, {}, fill);
  }
  SDL_SetRenderDrawBlendMode(renderer, drawMode);
  return path;
}

QuadPath drawClippedQuad(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
                         const UvRect& uv, SDL_Color color, bool allowCopy) {
  if (color.a == 0 || local.size.width == 0 || local.size.height == 0) return QuadPath::Skipped;
  const Vec2 corners[4] = {{local.minX(), local.minY()}, {local.maxX(), local.minY()},
                           {local.maxX(), local.maxY()}, {local.minX(), local.maxY()}};
  Vec2 pixels[4];
  for (int i = 0; i < 4; ++i) {
    pixels[i] = toPixels.apply(corners[i]);
    if (!pixels[i].isFinite()) return QuadPath::Skipped;
  }
  if (offOutput(renderer, pixels)) return QuadPath::Skipped;
  if (const TextureContent* content = contentOf(texture); allowCopy && content && content->uniform)
    return drawFill(renderer, texture, toPixels, local, pixels, *content->uniform, color);
  if (allowCopy && texture && coversWholeTexture(uv)) {
    // The texture's top-left texel and its axes, in local space.
    const Vec2 origin{uv.u0 < uv.u1 ? local.minX() : local.maxX(), uv.v0 < uv.v1 ? local.maxY() : local.minY()};
    const Vec2 localU{uv.u0 < uv.u1 ? local.size.width : -local.size.width, 0};
    const Vec2 localV{0, uv.v0 < uv.v1 ? -local.size.height : local.size.height};
    const Vec2 at = toPixels.apply(origin);
    const Vec2 alongU = toPixels.apply(origin + localU) - at, alongV = toPixels.apply(origin + localV) - at;
    if (auto path = drawCopy(renderer, texture, at, alongU, alongV, color)) return *path;
  }
  return drawGeometry(renderer, toPixels, local, texture, uv, color);
}

QuadPath drawAnyQuad(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
                     const UvRect& uv, SDL_Color color, bool allowCopy) {
  if (!texture) return drawClippedQuad(renderer, toPixels, local, nullptr, uv, color, false);
  const std::optional<Clipped> held = clipToHeldPart(local, uv, heldPart(texture));
  if (!held) return QuadPath::Skipped;
  return drawClippedQuad(renderer, toPixels, held->local, texture, held->uv, color, allowCopy);
}

// One polygon clipped by one edge of a box (Sutherland-Hodgman).
template <class Inside, class Cross>
int clipPolygon(const Vec2* in, int count, Vec2* out, Inside inside, Cross cross) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 a = in[i], b = in[(i + 1) % count];
    const bool aIn = inside(a), bIn = inside(b);
    if (aIn) out[n++] = a;
    if (aIn != bIn) out[n++] = cross(a, b);
  }
  return n;
}

}  // namespace

bool pictureSizeOf(SDL_Texture* texture, int& width, int& height) {
  if (const TextureContent* content = contentOf(texture); content && content->pictureWidth > 0) {
    width = content->pictureWidth;
    height = content->pictureHeight;
    return true;
  }
  return texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0;
}

QuadPath drawQuad(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
                  const UvRect& uv, SDL_Color color) {
  return drawAnyQuad(renderer, toPixels, local, texture, uv, color, true);
}

QuadPath drawQuadAsGeometry(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
                            const UvRect& uv, SDL_Color color) {
  return drawAnyQuad(renderer, toPixels, local, texture, uv, color, false);
}

void drawPictureTriangles(SDL_Renderer* renderer, const Affine& toPixels, const Rect& box, const Vec2* corners,
                          int cornerCount, SDL_Texture* texture, SDL_Color color) {
  if (color.a == 0 || box.size.width <= 0 || box.size.height <= 0) return;
  // What the texture holds, as a rectangle of local space.
  const UvRect part = heldPart(texture);
  const float minX = box.minX() + part.u0 * box.size.width, maxX = box.minX() + part.u1 * box.size.width;
  const float maxY = box.maxY() - part.v0 * box.size.height, minY = box.maxY() - part.v1 * box.size.height;
  auto vertexAt = [&](Vec2 p) {
    const Vec2 px = toPixels.apply(p);
    const float u = ((p.x - box.minX()) / box.size.width - part.u0) / (part.u1 - part.u0);
    const float v = ((box.maxY() - p.y) / box.size.height - part.v0) / (part.v1 - part.v0);
    return SDL_Vertex{{px.x, px.y}, color, {u, v}};
  };
  auto atX = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  auto atY = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  for (int t = 0; t + 2 < cornerCount; t += 3) {
    // A triangle clipped by four edges has at most seven corners.
    std::array<Vec2, 8> a{corners[t], corners[t + 1], corners[t + 2]}, b{};
    int n = 3;
    n = clipPolygon(a.data(), n, b.data(), [&](Vec2 p) { return p.x >= minX; }, atX(minX));
    n = clipPolygon(b.data(), n, a.data(), [&](Vec2 p) { return p.x <= maxX; }, atX(maxX));
    n = clipPolygon(a.data(), n, b.data(), [&](Vec2 p) { return p.y >= minY; }, atY(minY));
    n = clipPolygon(b.data(), n, a.data(), [&](Vec2 p) { return p.y <= maxY; }, atY(maxY));
    // One call a triangle: see drawGeometry on SDL's software rectangle shortcut.
    for (int i = 1; i + 1 < n; ++i) {
      const SDL_Vertex fan[3] = {vertexAt(a[0]), vertexAt(a[static_cast<std::size_t>(i)]),
                                 vertexAt(a[static_cast<std::size_t>(i + 1)])};
      SDL_RenderGeometry(renderer, texture, fan, 3, nullptr, 0);
    }
  }
}

}  // namespace engine
