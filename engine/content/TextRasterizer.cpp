/*
 * Draws placed glyphs into an RGBA image through FreeType. All glyphs are first gathered into two
 * coverage planes, one for the fill and one for the outline, and only then coloured in the order
 * shadow, outline, fill. Colouring whole planes keeps overlapping glyphs from showing darker seams
 * in translucent text. The image is the content box plus room for the shadow, and contentLeft and
 * contentTop say where the box starts inside it.
 */
#include "engine/content/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

#include "engine/content/FontFace.h"

namespace engine {
namespace {

constexpr int kMaxSide = 8192;  // a runaway box must not allocate without bound

// One 8-bit coverage plane.
struct Mask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> cover;
  Mask(int w, int h) : width(w), height(h), cover(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}
  std::uint8_t at(int x, int y) const {
    // Reading zero outside the plane lets paintOver shift a mask without checking bounds itself.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return cover[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  void blit(const FT_Bitmap& bitmap, int left, int top) {
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      const int y = top + static_cast<int>(row);
      if (y < 0 || y >= height) continue;
      // Rows lie pitch bytes apart, which need not equal the bitmap's width.
      const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
      for (unsigned col = 0; col < bitmap.width; ++col) {
        const int x = left + static_cast<int>(col);
        if (x < 0 || x >= width) continue;
        auto& dst = cover[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        // Keeps the stronger coverage instead of adding: 200 over 100 stays 200, and the byte
        // cannot overflow.
        dst = std::max<std::uint8_t>(dst, src[col]);
      }
    }
  }
};

class Stroker {
 public:
  Stroker(FT_Library library, float width) {
    // A width of zero or less, or a failed creation, leaves the handle null, which callers read as
    // "no outline". FreeType takes the radius in 1/64 pixel, so 1.5 becomes 96.
    if (width > 0 && FT_Stroker_New(library, &stroker_) == 0)
      FT_Stroker_Set(stroker_, static_cast<FT_Fixed>(std::lround(width * 64.0f)), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
  }
  ~Stroker() { if (stroker_) FT_Stroker_Done(stroker_); }
  Stroker(const Stroker&) = delete;
  Stroker& operator=(const Stroker&) = delete;
  FT_Stroker get() const { return stroker_; }

 private:
  FT_Stroker stroker_ = nullptr;
};

// Renders a copy of `glyph` (stroked when a stroker is given) into `mask`.
void drawGlyph(FT_Glyph glyph, FT_Stroker stroker, FT_Vector origin, int penX, int baseline, Mask& mask) {
  FT_Glyph copy = nullptr;
  if (FT_Glyph_Copy(glyph, &copy) != 0) return;
  // Takes the outer border only. Rendered, it covers the glyph's interior too, which is why the
  // fill has to be painted after the outline.
  if (stroker && FT_Glyph_StrokeBorder(&copy, stroker, 0, 1) != 0) {
    FT_Done_Glyph(copy);
    return;
  }
  // On success FreeType destroys the outline copy and puts the bitmap glyph in its place; on
  // failure the copy stays. Either way one FT_Done_Glyph below releases what the pointer holds.
  if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, &origin, 1) == 0) {
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(copy);
    // FreeType measures top upwards from the baseline while rows count down: baseline 20 and top
    // 12 start at row 8.
    mask.blit(bitmapGlyph->bitmap, penX + bitmapGlyph->left, baseline - bitmapGlyph->top);
  }
  FT_Done_Glyph(copy);
}

void paintOver(RgbaImage& image, const Mask& mask, int dx, int dy, Color4 colour) {
  if (colour.a == 0) return;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float coverage = static_cast<float>(mask.at(x - dx, y - dy)) / 255.0f;
      if (coverage <= 0) continue;
      std::uint8_t* px = image.at(x, y);
      const float sa = coverage * static_cast<float>(colour.a) / 255.0f;
      const float da = static_cast<float>(px[3]) / 255.0f;
      // Source-over blending with colours not premultiplied by alpha, hence the division by oa.
      // Zero coverage and zero alpha were skipped above, so oa is above zero here. Red 255 at
      // alpha 51 over opaque black gives 255 x 0.2 = 51.
      const float oa = sa + da * (1 - sa);
      const std::uint8_t src[3] = {colour.r, colour.g, colour.b};
      for (int c = 0; c < 3; ++c) {
        const float mixed = (static_cast<float>(src[c]) * sa + static_cast<float>(px[c]) * da * (1 - sa)) / oa;
        px[c] = static_cast<std::uint8_t>(std::clamp(std::lround(mixed), 0L, 255L));
      }
      px[3] = static_cast<std::uint8_t>(std::clamp(std::lround(oa * 255.0f), 0L, 255L));
    }
  }
}

}  // namespace

TextBitmap rasterizeGlyphs(FT_LibraryRec_* library, const std::vector<GlyphPlacement>& glyphs, Size contentSize,
                           const TextPaint& paint) {
  TextBitmap out;
  const int boxW = std::clamp(static_cast<int>(std::ceil(contentSize.width)), 0, kMaxSide);
  const int boxH = std::clamp(static_cast<int>(std::ceil(contentSize.height)), 0, kMaxSide);
  if (!library || boxW == 0 || boxH == 0) return out;

  const int sx = paint.shadow ? static_cast<int>(std::lround(paint.shadowOffset.x)) : 0;
  const int sy = paint.shadow ? -static_cast<int>(std::lround(paint.shadowOffset.y)) : 0;  // image rows go down
  // Grows the image only on the sides the shadow moves towards. Offset (-4, 5) gives sx -4 and sy
  // -5, so left is 4, top is 5, and a 100 x 20 box becomes 104 x 25.
  const int left = std::clamp(std::max(0, -sx), 0, kMaxSide), right = std::clamp(std::max(0, sx), 0, kMaxSide);
  const int top = std::clamp(std::max(0, -sy), 0, kMaxSide), bottom = std::clamp(std::max(0, sy), 0, kMaxSide);
  out.image = RgbaImage(boxW + left + right, boxH + top + bottom);
  out.contentLeft = left;
  out.contentTop = top;

  Mask fill(out.image.width, out.image.height), outline(out.image.width, out.image.height);
  const Stroker stroker(library, paint.outlineWidth);
  for (const GlyphPlacement& g : glyphs) {
    if (!g.face || !g.face->ok()) continue;
    FT_Face face = g.face->activate();
    // Embedded bitmaps are refused because emboldening, slanting and stroking all work on
    // outlines.
    if (FT_Load_Glyph(face, g.glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) continue;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) continue;
    if (paint.embolden > 0)
      FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(std::lround(paint.embolden * 64.0f)));
    if (paint.italic) {
      const FT_Matrix slant{0x10000, 0x0366A, 0, 0x10000};  // x += 0.2126 y
      FT_Outline_Transform(&face->glyph->outline, &slant);
    }
    FT_Glyph glyph = nullptr;
    // Takes a separate glyph out of the face's slot, which the next load overwrites; it must be
    // released at the end of the pass.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) continue;
    const float penX = g.x + static_cast<float>(left);
    // Splits the pen into a whole pixel and a remainder in 1/64 pixel, so fractional spacing
    // survives: 10.25 becomes pixel 10 and origin 16.
    const int whole = static_cast<int>(std::floor(penX));
    const FT_Vector origin{static_cast<FT_Pos>(std::lround((penX - static_cast<float>(whole)) * 64.0f)), 0};
    const int baseline = static_cast<int>(std::lround(g.baseline)) + top;
    drawGlyph(glyph, nullptr, origin, whole, baseline, fill);
    if (stroker.get()) drawGlyph(glyph, stroker.get(), origin, whole, baseline, outline);
    FT_Done_Glyph(glyph);
  }

  if (paint.shadow) {
    Mask both(out.image.width, out.image.height);
    // Merging both planes first gives the shadow one silhouette, so a translucent shadow is not
    // laid down twice where fill and outline overlap.
    for (std::size_t i = 0; i < both.cover.size(); ++i) both.cover[i] = std::max(fill.cover[i], outline.cover[i]);
    paintOver(out.image, both, sx, sy, paint.shadowColor);
  }
  if (stroker.get()) paintOver(out.image, outline, 0, 0, paint.outline);
  paintOver(out.image, fill, 0, 0, paint.fill);
  return out;
}

}  // namespace engine
