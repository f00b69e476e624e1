/*
 * Opens FreeType faces and the sizes made on them, and reads glyph numbers, advances and kerning
 * in pixels. Several FontFace objects can share one FontFile, so a call that depends on the size
 * must go through activate() first. When opening fails, size_ stays null and the measuring methods
 * return 0.
 */
#include "engine/content/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <cmath>

namespace engine {
namespace {
// FreeType counts these measures in 64ths of a pixel: 832 becomes 13.0.
float fromFixed(FT_Pos v) { return static_cast<float>(v) / 64.0f; }
}  // namespace

FontFile::FontFile(FT_LibraryRec_* library, const std::string& path, int faceIndex)
    : path_(path), faceIndex_(faceIndex) {
  FT_Face face = nullptr;
  if (library && FT_New_Face(library, path.c_str(), faceIndex, &face) == 0) face_ = face;
}

FontFile::~FontFile() {
  if (face_) FT_Done_Face(face_);  // and every size made on it
}

FontFace::FontFace(FT_LibraryRec_* library, const std::string& path, int faceIndex, float pixelSize)
    : FontFace(std::make_shared<FontFile>(library, path, faceIndex), pixelSize) {}

FontFace::FontFace(std::shared_ptr<FontFile> file, float pixelSize) : file_(std::move(file)), pixelSize_(pixelSize) {
  FT_Face face = file_ ? file_->handle() : nullptr;
  const auto size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0f));
  FT_Size made = nullptr;
  if (!face || size <= 0 || FT_New_Size(face, &made) != 0) return;
  // The new size must be current before FT_Set_Char_Size, which changes the face's active size. At
  // 72 dpi a point equals a pixel, so 12.5 px is passed as 800.
  if (FT_Activate_Size(made) != 0 || FT_Set_Char_Size(face, 0, size, 72, 72) != 0) {
    FT_Done_Size(made);
    return;
  }
  size_ = made;
  ascender_ = fromFixed(made->metrics.ascender);
  descender_ = fromFixed(made->metrics.descender);
  lineHeight_ = fromFixed(made->metrics.height);
  kerning_ = FT_HAS_KERNING(face);
}

FontFace::~FontFace() {
  // This runs before file_ is released, so the face still exists when its size is dropped.
  if (size_) FT_Done_Size(size_);
}

FT_FaceRec_* FontFace::activate() const {
  if (!size_) return nullptr;
  FT_Activate_Size(size_);
  return file_->handle();
}

unsigned FontFace::glyphIndex(char32_t codePoint) const {
  return size_ ? FT_Get_Char_Index(file_->handle(), static_cast<FT_ULong>(codePoint)) : 0;
}

float FontFace::advance(unsigned glyph) const {
  if (!size_) return 0;
  if (auto it = advances_.find(glyph); it != advances_.end()) return it->second;
  float value = 0;
  FT_Face face = activate();
  if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0) value = fromFixed(face->glyph->advance.x);
  // A glyph that fails to load is cached as 0 and not tried again.
  advances_.emplace(glyph, value);
  return value;
}

float FontFace::kerning(unsigned left, unsigned right) const {
  if (!size_ || !kerning_ || left == 0 || right == 0) return 0;
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(activate(), left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0;
  return fromFixed(delta.x);
}

}  // namespace engine
