// Labels measure with FreeType through the font map; wrapping, spacing,
// outline, fallbacks, CJK, and the bitmap a renderer draws.
#include <algorithm>
#include <cmath>

#include "ContentFixture.h"
#include "engine/content/FontLibrary.h"
#include "engine/content/FontMap.h"
#include "engine/content/Label.h"
#include "engine/content/Utf8.h"

using namespace engine;

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

class LabelTest : public ContentTest {
 protected:
  LabelTest() {
    // The columns are separated by tabs. SansNoBold.ttf has the same regular file as Sans.ttf but
    // no bold columns, and the CJK name points at face 2 of a collection file. The fallback rows
    // put DejaVu before the CJK face.
    writeFile("fonts.map", std::string("# test map\nkind\tname\tpath\tface\tbold_path\tbold_face\n") +
                               "file\tfonts/Sans.ttf\t" + kDejaVu + "\t0\t" + kDejaVuBold + "\t0\n" +
                               "file\tfonts/SansNoBold.ttf\t" + kDejaVu + "\t0\n" +
                               "file\tfonts/NotoSansCJKsc-Regular.otf\t" + kNotoCjk + "\t2\n" +
                               "system\tarial\t/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf\t0\n" +
                               "fallback\t-\t" + kDejaVu + "\t0\n" + "fallback\t-\t" + kNotoCjk + "\t2\n");
  }
  Label* label(const std::string& text, const std::string& font = "fonts/Sans.ttf", float size = 20) {
    Label* l = Label::createWithTTF(text, font, size);
    scene_->addChild(l);
    return l;
  }
};

const char* kSentence = "Serve fifty samosas to the hungry guards before the bell rings twice";

}  // namespace

// Sizes are compared exactly, not within a tolerance: going to a longer string and back must leave
// no trace of the longer one in the measurement.
TEST_F(LabelTest, MeasurementIsStableAndTheSameForEveryLabel) {
  Label* a = label("Level 01");
  Label* b = label("Level 01");
  EXPECT_GT(a->contentSize().width, 40);
  EXPECT_EQ(a->contentSize(), b->contentSize());
  const Size before = a->contentSize();
  a->setString("Level 012");
  EXPECT_GT(a->contentSize().width, before.width);
  a->setString("Level 01");
  EXPECT_EQ(a->contentSize(), before);
  // One line is one line height of the face, a bit more than the size.
  EXPECT_EQ(a->contentSize().height, a->layout().lineHeight);
  EXPECT_GT(a->layout().lineHeight, 20.0f);
  EXPECT_LT(a->layout().lineHeight, 30.0f);
}

TEST_F(LabelTest, FontSizeChangesAtRunTime) {
  Label* l = label("Completed", "fonts/Sans.ttf", 20);
  const Size small = l->contentSize();
  l->setFontSize(40);
  // The tolerance is a tenth of the small width, so twice the font size may give 1.9 to 2.1 times
  // the width. Glyph advances need not scale exactly from one size to another.
  EXPECT_NEAR(l->contentSize().width, 2 * small.width, small.width * 0.1f);
  EXPECT_GT(l->contentSize().height, 1.8f * small.height);
  EXPECT_EQ(l->fontSize(), 40);
}

// A FreeType face has one active size at a time. Since both sizes here share a face, a font has to
// select its own size before it measures or draws, or it would work at the size that was used
// last.
TEST_F(LabelTest, SizesOfOneFontShareItsFaceAndKeepTheirOwnMeasures) {
  FontLibrary& fonts = engine_->component<FontLibrary>();
  const FontChain small = fonts.chain("fonts/Sans.ttf", false, false, 20);
  const FontChain large = fonts.chain("fonts/Sans.ttf", false, false, 40);
  ASSERT_TRUE(small.primary() && large.primary());
  // The two chains hold different font objects, one for each size, although activate() hands back
  // the same face for both.
  EXPECT_NE(small.primary(), large.primary());
  EXPECT_EQ(small.primary()->activate(), large.primary()->activate());  // one FreeType face

  // Each size measures and draws at its own size, whichever was used last.
  Label* a = label("Completed", "fonts/Sans.ttf", 20);
  const Size first = a->contentSize();
  const TextBitmap firstBitmap = a->rasterize();
  Label* b = label("Completed", "fonts/Sans.ttf", 40);
  EXPECT_GT(b->rasterize().image.width, firstBitmap.image.width * 3 / 2);
  // This label comes after the one at 40 has been measured and drawn on the shared face. A size
  // left over from that would change either the measure or the pixels compared below.
  Label* c = label("Completed", "fonts/Sans.ttf", 20);
  EXPECT_EQ(c->contentSize(), first);
  const TextBitmap again = c->rasterize();
  EXPECT_EQ(again.image.width, firstBitmap.image.width);
  EXPECT_EQ(again.image.pixels, firstBitmap.image.pixels);
}

// Empty text has no lines, so an outline has nothing to surround: the size stays 0 by 0 and does
// not become 6 by 6. The outline stays enabled while the string changes to "x".
TEST_F(LabelTest, EmptyTextMeasuresNothing) {
  Label* l = label("");
  EXPECT_EQ(l->contentSize(), (Size{0, 0}));
  l->enableOutline({0, 0, 0, 255}, 3);
  EXPECT_EQ(l->contentSize(), (Size{0, 0}));
  EXPECT_EQ(l->lineCount(), 0u);
  l->setString("x");
  EXPECT_GT(l->contentSize().width, 0);
}

// The rows cover words parted by spaces, one word wider than its box, ideographs without spaces,
// and runs of several spaces. Some add an outline, which takes its share of the box width.
TEST_F(LabelTest, WrappedLinesFitTheBoxWidth) {
  struct Case { const char* text; float box; float outline; };
  const Case cases[] = {
      {kSentence, 120, 0}, {kSentence, 200, 2}, {kSentence, 333, 0},
      {"Supercalifragilisticexpialidocious", 60, 0},    // one word, broken between letters
      {"\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b\xe4\xba\x94\xe5\x85\xad\xe4\xb8\x83\xe5\x85\xab", 50, 0},
      {"Tap  to   continue", 45, 1},
  };
  for (const Case& c : cases) {
    Label* l = label(c.text, "fonts/NotoSansCJKsc-Regular.otf", 20);
    if (c.outline > 0) l->enableOutline({0, 0, 0, 255}, c.outline);
    // Measured after the outline is set, so that it can be compared exactly with the width once
    // wrapping is turned off again.
    const float unwrapped = l->contentSize().width;
    l->setDimensions({c.box, 0});
    EXPECT_GT(l->lineCount(), 1u) << c.text;
    EXPECT_EQ(l->contentSize().width, c.box) << c.text;
    std::u32string rejoined;
    for (const TextLine& line : l->layout().lines) {
      // The outline takes its width from both sides of the box: with box 200 and outline 2 a line
      // may be 196 wide. The small extra term only absorbs float rounding.
      EXPECT_LE(line.width, c.box - 2 * c.outline + 1e-3f) << c.text << " box " << c.box;
      EXPECT_FALSE(line.glyphs.empty()) << c.text;
      for (const PlacedGlyph& g : line.glyphs) rejoined.push_back(g.codePoint);
    }
    // Nothing but spaces at the breaks is lost.
    std::u32string expected = decodeUtf8(c.text);
    // Wrapping may drop spaces at the breaks, so spaces are removed from both strings before
    // comparing. What remains must match in order, which catches letters lost, doubled or swapped
    // at a break.
    expected.erase(std::remove(expected.begin(), expected.end(), U' '), expected.end());
    rejoined.erase(std::remove(rejoined.begin(), rejoined.end(), U' '), rejoined.end());
    EXPECT_EQ(rejoined, expected) << c.text;
    // The outline is added once above and once below the whole block, not for each line.
    EXPECT_NEAR(l->contentSize().height,
                static_cast<float>(l->lineCount()) * l->layout().lineHeight + 2 * c.outline, 1e-3f);
    // A zero width turns wrapping off, and the label must return to exactly its earlier width.
    l->setDimensions({0, 0});
    EXPECT_EQ(l->contentSize().width, unwrapped) << c.text;
  }
}

TEST_F(LabelTest, WrappingBreaksAtSpacesWhenItCan) {
  Label* l = label("alpha beta gamma delta");
  // At 60 % of its natural width the text no longer fits on one line but does fit on two, so there
  // is exactly one break to look at.
  l->setDimensions({l->contentSize().width * 0.6f, 0});
  ASSERT_EQ(l->lineCount(), 2u);
  const auto& first = l->layout().lines[0].glyphs;
  // The first line ends with a whole word, its trailing space dropped.
  EXPECT_NE(first.back().codePoint, U' ');
  const auto& second = l->layout().lines[1].glyphs;
  EXPECT_NE(second.front().codePoint, U' ');
}

// Four lines have three gaps between them, so a spacing of 10 adds 30 and a spacing of -5 takes 15
// away. The empty line between the two adjacent breaks counts as a full line.
TEST_F(LabelTest, LineSpacingAndExplicitBreaks) {
  for (float spacing : {-5.0f, 0.0f, 10.0f}) {
    Label* l = label("one\ntwo\n\nfour");
    l->setLineSpacing(spacing);
    ASSERT_EQ(l->lineCount(), 4u);
    EXPECT_NEAR(l->contentSize().height, 4 * l->layout().lineHeight + 3 * spacing, 1e-3f) << spacing;
  }
  // Spaces after an explicit break are the text's own and stay.
  Label* indented = label("Need\n             more");
  EXPECT_EQ(indented->layout().lines[1].glyphs.front().codePoint, U' ');
  EXPECT_GT(indented->layout().lines[1].width, label("more")->contentSize().width);
}

// An outline of 3 lies on both sides of the text, so width and height each grow by 6. Disabling it
// has to bring back the exact plain size.
TEST_F(LabelTest, OutlineWidensBothWays) {
  Label* plain = label("Target");
  Label* outlined = label("Target");
  outlined->enableOutline({33, 44, 103, 255}, 3);
  EXPECT_EQ(outlined->contentSize().width, plain->contentSize().width + 6);
  EXPECT_EQ(outlined->contentSize().height, plain->contentSize().height + 6);
  outlined->disableOutline();
  EXPECT_EQ(outlined->contentSize(), plain->contentSize());
}

// Two routes lead to bold. Without a bold file in the map the regular glyphs are made heavier,
// which shows as a greater width; with one, the glyphs come from that file, which shows in the
// path of their face.
TEST_F(LabelTest, BoldUsesTheMappedBoldFileOrEmboldens) {
  Label* regular = label("Booster", "fonts/SansNoBold.ttf");
  Label* synthetic = label("Booster", "fonts/SansNoBold.ttf");
  synthetic->enableBold();
  EXPECT_GT(synthetic->contentSize().width, regular->contentSize().width);

  Label* mapped = label("Booster", "fonts/Sans.ttf");
  mapped->enableBold();
  // The next line indexes the first line and its first glyph, so an empty layout has to end the
  // test here.
  ASSERT_FALSE(mapped->layout().lines.empty());
  EXPECT_EQ(mapped->layout().lines[0].glyphs[0].face->path(), kDejaVuBold);
  // Italic is a slant only.
  Label* italic = label("Booster", "fonts/SansNoBold.ttf");
  italic->enableItalic();
  EXPECT_EQ(italic->contentSize(), regular->contentSize());
}

// A font name with no row in the map still yields a usable face. The difference lies in the
// report: an unknown file font is logged as a missing asset, an unknown system font is not.
TEST_F(LabelTest, UnknownFontsFallBackWithoutCrashing) {
  Label* ttf = label("Hello", "fonts/NoSuchFont.ttf");
  EXPECT_GT(ttf->contentSize().width, 0);
  EXPECT_TRUE(reportedMissing("fonts/NoSuchFont.ttf"));

  Label* system = Label::createWithSystemFont("Hello", "Comic Nonsense", 20);
  EXPECT_GT(system->contentSize().width, 0);
  EXPECT_FALSE(reportedMissing("Comic Nonsense"));  // system fonts are not assets

  Label* arial = Label::createWithSystemFont("Hello", "Arial", 20);  // case does not matter
  // The map names this font "arial" and the label asks for "Arial", so a Liberation path means the
  // row was found whatever the case. A fallback would have given DejaVu or the CJK file.
  EXPECT_NE(arial->layout().lines[0].glyphs[0].face->path().find("Liberation"), std::string::npos);

  // A font size of zero is accepted and gives zero width, although the text is not empty.
  Label* zero = label("Hello", "fonts/Sans.ttf", 0);
  EXPECT_EQ(zero->contentSize().width, 0);
}

TEST_F(LabelTest, WithoutAFontMapLabelsStillMeasure) {
  std::filesystem::remove(pathOf("fonts.map"));
  // The library has to reload after the file is gone; rows read earlier could otherwise still
  // answer for fonts/Sans.ttf.
  engine_->component<FontLibrary>().reloadMap();
  Label* l = label("Hello", "fonts/Sans.ttf");
  EXPECT_GT(l->contentSize().width, 0);
  EXPECT_TRUE(reportedMissing("fonts.map"));
}

// The first font maps straight to the CJK face. The second is DejaVu, which lacks these
// ideographs, so its glyphs must come through the fallback rows. Both ways have to end at the same
// file and face.
TEST_F(LabelTest, CjkTextMeasuresWithACjkFace) {
  const std::string chinese = "\xe6\x9c\x8d\xe5\x8a\xa1\xe6\x88\x90\xe5\x8a\x9f";  // four ideographs
  for (const char* font : {"fonts/NotoSansCJKsc-Regular.otf", "fonts/Sans.ttf"}) {
    Label* l = label(chinese, font, 25);
    // An ideograph is about as wide as the font size, so four at 25 come to roughly 100; 80 leaves
    // a margin.
    EXPECT_GT(l->contentSize().width, 4 * 20.0f) << font;
    ASSERT_EQ(l->layout().lines.size(), 1u);
    for (const PlacedGlyph& g : l->layout().lines[0].glyphs) {
      // Glyph 0 is the font's "missing character" box. It has a width too, so the width check
      // alone would not notice it.
      EXPECT_NE(g.glyph, 0u) << font;
      EXPECT_EQ(g.face->path(), kNotoCjk) << font;
      EXPECT_EQ(g.face->faceIndex(), 2) << font;
    }
  }
}

TEST_F(LabelTest, AlignmentPlacesLinesInTheBox) {
  struct Case { TextHAlign h; float expectedFreeShare; };
  for (const Case c : {Case{TextHAlign::Left, 0}, Case{TextHAlign::Center, 0.5f}, Case{TextHAlign::Right, 1}}) {
    Label* l = Label::createWithTTF("Hi", "fonts/Sans.ttf", 20, {200, 100}, c.h, TextVAlign::Bottom);
    const float lineWidth = l->layout().lines[0].width;
    const auto glyphs = l->glyphPlacements();
    ASSERT_FALSE(glyphs.empty());
    // The free space is the box width less the line width. Left alignment puts none of it before
    // the text, centre half and right all of it.
    EXPECT_NEAR(glyphs.front().x, (200 - lineWidth) * c.expectedFreeShare, 1e-3f);
    // Bottom alignment: the last line's bottom sits on the box's bottom.
    EXPECT_NEAR(glyphs.front().baseline, 100 - l->layout().lineHeight + l->layout().ascender, 1e-3f);
    EXPECT_EQ(l->contentSize(), (Size{200, 100}));
  }
}

TEST_F(LabelTest, RasterizedBitmapHasFillOutlineAndShadow) {
  Label* l = label("Go", "fonts/Sans.ttf", 40);
  l->setColor({255, 0, 0});
  l->enableOutline({0, 0, 255, 255}, 2);
  l->enableShadow({0, 255, 0, 255}, {4, -3});
  const TextBitmap bitmap = l->rasterize();
  // The shadow offset {4, -3} makes the bitmap 4 wider and 3 higher than the label. The label's
  // own area stays at the top left corner, since this shadow extends to the right and, with its
  // negative y, downwards.
  EXPECT_EQ(bitmap.image.width, static_cast<int>(std::ceil(l->contentSize().width)) + 4);
  EXPECT_EQ(bitmap.image.height, static_cast<int>(std::ceil(l->contentSize().height)) + 3);
  EXPECT_EQ(bitmap.contentLeft, 0);
  EXPECT_EQ(bitmap.contentTop, 0);
  int red = 0, blue = 0, green = 0;
  for (int y = 0; y < bitmap.image.height; ++y)
    for (int x = 0; x < bitmap.image.width; ++x) {
      const std::uint8_t* p = bitmap.image.at(x, y);
      // Soft edge pixels are partly transparent or blend two colours. Skipping those below 250
      // alpha leaves nearly opaque ones, which the next lines count when they are almost pure red,
      // blue or green.
      if (p[3] < 250) continue;
      red += p[0] > 250 && p[1] < 5 && p[2] < 5;
      blue += p[2] > 250 && p[0] < 5 && p[1] < 5;
      green += p[1] > 250 && p[0] < 5 && p[2] < 5;
    }
  EXPECT_GT(red, 50);
  EXPECT_GT(blue, 20);
  EXPECT_GT(green, 5);
  EXPECT_TRUE(label("")->rasterize().image.empty());
}

TEST(Utf8, DecodesAndReplacesBadBytes) {
  struct Case { std::string in; std::u32string out; };
  // In these cases each rejected byte becomes one U+FFFD and decoding goes on with the next byte.
  // So the overlong pair gives two, the three-byte surrogate gives three, and the z after \xff
  // survives.
  const Case cases[] = {
      {"abc", U"abc"},
      {"\xc3\xa9", U"\u00e9"},
      {"\xe4\xb8\xad", U"\u4e2d"},
      {"\xf0\x9f\x8d\x9b", U"\U0001F35B"},
      {"\xc3", U"\uFFFD"},               // cut short
      {"\xc0\xaf", U"\uFFFD\uFFFD"},     // overlong
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"a\xffz", U"a\uFFFDz"},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.in), c.out) << c.in;
}

TEST(FontMapFile, ReadsKindsAndSkipsJunk) {
  // The first row ends in \r\n, yet its bold face must read as 1. The "broken line" row has no
  // path column and has to be dropped, while the row for * has no face column and still counts.
  const FontMap map = FontMap::parse(
      "# comment\n"
      "kind\tname\tpath\tface\tbold_path\tbold_face\n"
      "file\tfonts/A.ttf\t/a.ttf\t0\t/a-bold.ttf\t1\r\n"
      "file\tbroken line\n"
      "system\tarial\t/arial.ttf\t0\n"
      "system\t*\t/default.ttf\n"
      "fallback\t-\t/cjk.ttc\t2\n"
      "nonsense\tx\t/x.ttf\t0\n");
  ASSERT_TRUE(map.file("fonts/A.ttf"));
  EXPECT_EQ(map.file("fonts/A.ttf")->regular, (FontRef{"/a.ttf", 0}));
  EXPECT_EQ(map.file("fonts/A.ttf")->bold, (FontRef{"/a-bold.ttf", 1}));
  EXPECT_EQ(map.file("A.ttf"), map.file("fonts/A.ttf"));  // same file name in another folder
  EXPECT_FALSE(map.file("broken line"));
  EXPECT_EQ(map.system("ARIAL"), map.system("arial"));
  // This row stops after the face column, so the entry exists but its bold reference is unset.
  EXPECT_FALSE(map.system("arial")->bold);
  EXPECT_EQ(map.systemDefault()->regular.path, "/default.ttf");
  ASSERT_EQ(map.fallbacks().size(), 1u);
  EXPECT_EQ(map.fallbacks()[0].regular, (FontRef{"/cjk.ttc", 2}));
}
