// The font map: every font name the game asks for leads to a font file that
// opens, and with the fallbacks every character of every text can be drawn.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <pugixml.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "assetdata/FontMap.h"
#include "assetdata/Tsv.h"

namespace qb::assettest {
namespace {

const assets::FontMap& fontMap() {
  static const auto map = assets::readFontMap(kAssetsDir / "fonts.map");
  return map;
}

// Each test gets a fresh fixture, so the library and the opened faces live for one test, while the
// parsed font map is shared by them all.
class Fonts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(FT_Init_FreeType(&library_), 0); }
  void TearDown() override {
    // Faces go before their library: FT_Done_FreeType also destroys the faces still open, and
    // releasing one after it would touch freed memory.
    for (auto& [key, face] : faces_) FT_Done_Face(face);
    FT_Done_FreeType(library_);
  }
  // Opens a face on first request and keeps it. The fixture owns the result, so callers must not
  // release it. A failure returns null and is not remembered, so the next request tries again.
  FT_Face open(const assets::FontFace& f) {
    // One font file can hold several faces, so the path alone is not a key: faces 0 and 2 of a
    // file are kept as "path#0" and "path#2".
    const auto key = f.path + "#" + std::to_string(f.face);
    if (auto found = faces_.find(key); found != faces_.end()) return found->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library_, f.path.c_str(), f.face, &face) != 0) return nullptr;
    faces_[key] = face;
    return face;
  }
  bool drawable(const assets::FontEntry& entry, char32_t c) {
    // Index 0 is FreeType's answer for a character without a glyph. Only regular faces are asked,
    // first the entry's own, then each fallback's until one has the character.
    if (FT_Face f = open(entry.regular); f && FT_Get_Char_Index(f, c)) return true;
    for (const auto& fallback : fontMap().fallbacks()) {
      if (FT_Face f = open(fallback.regular); f && FT_Get_Char_Index(f, c)) return true;
    }
    return false;
  }

  FT_Library library_ = nullptr;
  std::map<std::string, FT_Face> faces_;
};

std::set<char32_t> charactersOfAllTexts() {
  pugi::xml_document doc;
  // A failed load leaves the document empty and so the set too, which the caller's size check
  // reports.
  doc.load_file((kAssetsDir / "Language.plist").c_str());
  std::set<char32_t> chars;
  for (auto node : doc.select_nodes("//string")) {
    for (char32_t c : assets::decodeUtf8(node.node().child_value())) chars.insert(c);
  }
  return chars;
}

TEST_F(Fonts, EveryFontNameTheGameUsesIsMapped) {
  for (const auto& name : names("font")) EXPECT_TRUE(fontMap().find("file", name)) << name;
  for (const auto& name : names("systemfont")) EXPECT_TRUE(fontMap().find("system", name)) << name;
  EXPECT_GE(fontMap().fallbacks().size(), 2u);
}

TEST_F(Fonts, EveryMappedFaceOpens) {
  for (const auto& entry : fontMap().entries) {
    for (const auto& face : {entry.regular, entry.bold}) {
      EXPECT_TRUE(face.path.front() == '/') << face.path << " must be absolute";
      EXPECT_TRUE(open(face)) << entry.name << ": cannot open " << face.path << " face " << face.face;
    }
  }
}

TEST_F(Fonts, TheCjkEntryIsSimplifiedChineseWithItsGlyphs) {
  const auto entry = fontMap().find("file", "fonts/NotoSansCJKsc-Regular.otf");
  ASSERT_TRUE(entry);
  for (const auto& f : {entry->regular, entry->bold}) {
    FT_Face face = open(f);
    ASSERT_TRUE(face);
    // The path and face number together pick the regional variant, so the family name shows
    // whether the number leads to the Simplified Chinese one.
    EXPECT_STREQ(face->family_name, "Noto Sans CJK SC");
    for (char32_t c : assets::decodeUtf8("简体中文监狱厨房目标金币")) EXPECT_NE(FT_Get_Char_Index(face, c), 0u) << static_cast<unsigned>(c);
  }
}

// Labels in Latin fonts also show Chinese and Russian texts (the target
// board's system font, for one): the fallbacks must draw them.
TEST_F(Fonts, EveryCharacterOfEveryTextCanBeDrawnWithEveryLabelFont) {
  const auto chars = charactersOfAllTexts();
  // Without this an empty or nearly empty set would let the loops below pass with little or
  // nothing checked.
  ASSERT_GT(chars.size(), 100u);
  for (const auto& entry : fontMap().entries) {
    if (entry.kind == "fallback") continue;
    int missing = 0;
    for (char32_t c : chars) {
      // Characters below 0x20, such as a line break, are controls and need no glyph.
      if (c >= 0x20 && !drawable(entry, c)) {
        ++missing;
        ADD_FAILURE() << entry.name << " cannot draw U+" << std::hex << static_cast<unsigned>(c);
        // Six failures are enough to show that an entry is broken; the next entry is still
        // checked.
        if (missing > 5) break;
      }
    }
  }
}

}  // namespace
}  // namespace qb::assettest
