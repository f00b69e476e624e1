#pragma once
// One font face (a file and a face index inside it) opened at one pixel
// size, with the metrics text layout needs. Glyph advances are cached. All
// measures are in pixels = design units, as FreeType's hinted metrics give
// them, so the same font files measure the same on every host.
//
// The faces of one file and index share one FreeType face (a CJK collection
// costs megabytes each time it is opened); each size is a FreeType size
// object on it, made current by activate() before glyphs are loaded.
#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_SizeRec_;

namespace engine {

// A FreeType face shared by the sizes opened on it.
class FontFile {
 public:
  // Check ok(): a file that FreeType cannot open gives a file that is not.
  FontFile(FT_LibraryRec_* library, const std::string& path, int faceIndex);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  bool ok() const { return face_ != nullptr; }
  const std::string& path() const { return path_; }
  int faceIndex() const { return faceIndex_; }
  FT_FaceRec_* handle() const { return face_; }

 private:
  std::string path_;
  int faceIndex_ = 0;
  FT_FaceRec_* face_ = nullptr;
};

class FontFace {
 public:
  // Check ok(): a file that could not be opened, or a size it cannot take,
  // gives a face that is not.
  FontFace(std::shared_ptr<FontFile> file, float pixelSize);
  FontFace(FT_LibraryRec_* library, const std::string& path, int faceIndex, float pixelSize);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool ok() const { return size_ != nullptr; }
  const std::string& path() const { return file_->path(); }
  int faceIndex() const { return file_->faceIndex(); }
  float pixelSize() const { return pixelSize_; }

  // 0 when the face has no glyph for the code point.
  unsigned glyphIndex(char32_t codePoint) const;
  float advance(unsigned glyph) const;
  // Horizontal kerning between two glyphs of this face.
  float kerning(unsigned left, unsigned right) const;

  float ascender() const { return ascender_; }
  float descender() const { return descender_; }  // negative: below the baseline
  float lineHeight() const { return lineHeight_; }

  // The FreeType face, with this size current: load glyphs right after.
  FT_FaceRec_* activate() const;

 private:
  std::shared_ptr<FontFile> file_;
  float pixelSize_ = 0;
  FT_SizeRec_* size_ = nullptr;  // owned by the face; dropped with it or by ~FontFace
  float ascender_ = 0, descender_ = 0, lineHeight_ = 0;
  bool kerning_ = false;
  mutable std::unordered_map<unsigned, float> advances_;
};

}  // namespace engine
