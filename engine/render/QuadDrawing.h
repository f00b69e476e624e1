#pragma once
// Drawing one rectangle of a node's local space under an affine transform
// (local units to output pixels): a textured quad for pictures, a flat one
// for panels.
//
// A picture whose texture holds only part of it (TextureCache trims the
// transparent margins, see TextureContent) is still addressed as the whole
// picture: `uv` is in the picture's coordinates, and only the part the
// texture holds is drawn.
//
// The renderer's copy calls are used where they draw the same pixels as
// geometry, because SDL's software back end blits them far faster than it
// rasterises triangles: an upright quad of the whole texture goes through
// SDL_RenderCopyF, a rotated or mirrored one through SDL_RenderCopyExF, its
// colour and opacity as the texture's modulation (which is what SDL's own
// software back end turns a one-colour quad of triangles into). Skewed
// (rotation about x, uneven scale under a turn) and partial quads go
// through SDL_RenderGeometry. An opaque picture copied upright at full
// opacity is copied without blending, and a picture of one colour (a
// shade over the screen) is filled in that colour instead of sampled.
#include <SDL.h>

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

// Texture coordinates, 0..1, v from the picture's top row.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The part of its picture a texture holds, in the picture's texture
// coordinates; kept as the texture's SDL user data by TextureCache.
// Textures without it hold their whole picture.
struct TextureContent {
  UvRect part;
  int pictureWidth = 0, pictureHeight = 0;  // of the whole picture, in pixels
  bool opaque = false;  // every pixel held is fully opaque: it may be copied without blending
  std::optional<SDL_Color> uniform;  // every pixel of the picture is this colour
};

// The size of the picture a texture shows (the whole picture's, whatever
// part the texture holds); false when SDL cannot tell.
bool pictureSizeOf(SDL_Texture* texture, int& width, int& height);

// How a quad ends up being drawn (tests and benchmarks compare the paths).
enum class QuadPath { Skipped, Copy, RotatedCopy, Fill, Geometry };

// `local` is in the node's space (y up); its top edge gets v0. Quads lying
// wholly outside the output, or fully transparent, are skipped.
QuadPath drawQuad(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
                  const UvRect& uv, SDL_Color color);

// The same quad always through SDL_RenderGeometry (the reference the copy
// path is held to).
QuadPath drawQuadAsGeometry(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Texture* texture,
                            const UvRect& uv, SDL_Color color);

// A flat, untextured quad.
inline void fillQuad(SDL_Renderer* renderer, const Affine& toPixels, const Rect& local, SDL_Color color) {
  drawQuad(renderer, toPixels, local, nullptr, {}, color);
}

// Triangles of a picture laid over `box` (local space; the picture's top
// edge at box.maxY): each corner's texture coordinates follow from where it
// lies in the box, and only the part of the picture the texture holds is
// drawn. `corners` holds three points per triangle.
void drawPictureTriangles(SDL_Renderer* renderer, const Affine& toPixels, const Rect& box, const Vec2* corners,
                          int cornerCount, SDL_Texture* texture, SDL_Color color);

}  // namespace engine
