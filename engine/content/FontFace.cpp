#include "engine/content/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace engine {
namespace {
float fromFixed(FT_Pos v) { return static_cast<float>(v) / 64.0f; }
}  // namespace

FontFace::FontFace(FT_LibraryRec_* library, const std::string& path, int faceIndex, float pixelSize)
    : path_(path), faceIndex_(faceIndex), pixelSize_(pixelSize) {
  FT_Face face = nullptr;
  if (!library || FT_New_Face(library, path.c_str(), faceIndex, &face) != 0) return;
  const auto size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0f));
  if (size <= 0 || FT_Set_Char_Size(face, 0, size, 72, 72) != 0) {
    FT_Done_Face(face);
    return;
  }
  face_ = face;
  ascender_ = fromFixed(face->size->metrics.ascender);
  descender_ = fromFixed(face->size->metrics.descender);
  lineHeight_ = fromFixed(face->size->metrics.height);
  kerning_ = FT_HAS_KERNING(face);
}

FontFace::~FontFace() {
  if (face_) FT_Done_Face(face_);
}

unsigned FontFace::glyphIndex(char32_t codePoint) const {
  return face_ ? FT_Get_Char_Index(face_, static_cast<FT_ULong>(codePoint)) : 0;
}

float FontFace::advance(unsigned glyph) const {
  if (!face_) return 0;
  if (auto it = advances_.find(glyph); it != advances_.end()) return it->second;
  float value = 0;
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT) == 0) value = fromFixed(face_->glyph->advance.x);
  advances_.emplace(glyph, value);
  return value;
}

float FontFace::kerning(unsigned left, unsigned right) const {
  if (!face_ || !kerning_ || left == 0 || right == 0) return 0;
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(face_, left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0;
  return fromFixed(delta.x);
}

}  // namespace engine
