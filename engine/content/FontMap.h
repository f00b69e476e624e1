#pragma once
// The font map (assets "fonts.map"): which installed font file stands for
// each font the game names. Tab-separated lines of
//   kind  name  path  face  bold_path  bold_face
// where kind is "file" (a font file name a TrueType label asks for),
// "system" (a system font name; "*" is the default system font) or
// "fallback" (tried in order for characters the chosen font lacks). face is
// the index inside a collection (.ttc). Lines starting with '#', a header
// line whose kind is "kind", and malformed lines are skipped; bold columns
// may be left out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontRef {
  std::string path;
  int face = 0;
  bool operator==(const FontRef&) const = default;
};

struct FontMapEntry {
  std::string name;
  FontRef regular;
  std::optional<FontRef> bold;
};

class FontMap {
 public:
  static FontMap parse(const std::string& text);

  // Exact name first, then the same file name without its folder.
  const FontMapEntry* file(std::string_view name) const;
  // Exact name first, then ignoring case.
  const FontMapEntry* system(std::string_view name) const;
  const FontMapEntry* systemDefault() const;
  const std::vector<FontMapEntry>& fallbacks() const { return fallbacks_; }
  bool empty() const { return files_.empty() && systems_.empty() && fallbacks_.empty(); }

 private:
  std::vector<FontMapEntry> files_, systems_, fallbacks_;
};

}  // namespace engine
