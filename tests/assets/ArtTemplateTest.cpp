// Filling SVG templates and reading the art families' tables.
#include <gtest/gtest.h>

#include <fstream>

#include "assetdata/ArtCatalog.h"
#include "assetdata/SvgTemplate.h"

namespace qb::assettest {
namespace {

namespace fs = std::filesystem;

// Only the edge shade is listed, so a light or dark green has to be worked out from the base
// colour.
assets::Palette testPalette() {
  assets::Palette p;
  p.colours["green"] = assets::parseColour("#5CB83A");
  p.colours["green.edge"] = assets::parseColour("#2F6B1A");
  return p;
}

// The font entry maps a file to a list of family names; its quotes also show whether the value is
// escaped. The last argument is the name that error messages must carry.
std::string fill(const std::string& text, const std::map<std::string, std::string>& params) {
  static const auto palette = testPalette();
  static const std::map<std::string, std::string> fonts{{"fonts/CarterOne.ttf", "'DejaVu Sans', 'Noto Sans CJK SC'"}};
  return assets::fillTemplate(text, {params, palette, fonts}, "test.svg");
}

TEST(SvgTemplate, FillsEveryKindOfPlaceholder) {
  // A value may point into the palette with $ or be a plain hex colour. Numbers come in as text
  // and are parsed by the sums, and the last value holds characters that XML needs escaped.
  const std::map<std::string, std::string> params{{"fill", "$green"}, {"hex", "#808080"}, {"width", "220"},
                                                  {"text", "Tom & \"Jerry\" <3"}};
  struct Case {
    const char* text;
    const char* expected;
  };
  // The expected shades agree with 0.78 of each channel for dark and 35 % of the way to white for
  // light: 0x80 is 128, and 128 * 0.78 rounds to 100, or 0x64; 0x5C is 92, and 92 + 163 * 0.35
  // rounds to 149, or 0x95. With a width of 220 the sums give 220 / 2 - 10 = 100 and max(2, 3.3) =
  // 3.3.
  const Case cases[] = {
      {"{{fill}}", "#5CB83A"},                 // a palette value
      {"{{fill.edge}}", "#2F6B1A"},            // the palette's own shade
      {"{{fill.light}}", "#95D17F"},           // a derived shade of a palette colour
      {"{{hex.dark}}", "#646464"},             // a derived shade of a hex value
      {"{{$green.edge}}", "#2F6B1A"},          // the palette directly
      {"{{missing|#123456}}", "#123456"},      // a default
      {"{{missing.dark|$green}}", "#48902D"},  // a default's shade
      {"{{=width/2 - 10}}", "100"},
      {"{{=max(2, width*0.015)}}", "3.3"},
      {"{{=-(1+2)*3}}", "-9"},
      {"{{text}}", "Tom &amp; &quot;Jerry&quot; &lt;3"},
      {"{{font:fonts/CarterOne.ttf}}", "&apos;DejaVu Sans&apos;, &apos;Noto Sans CJK SC&apos;"},
      {"a{{=1}}b{{=2}}c", "a1b2c"},
  };
  for (const auto& c : cases) EXPECT_EQ(fill(c.text, params), c.expected) << c.text;
}

TEST(SvgTemplate, RefusesWhatItCannotFill) {
  // Both values exist but are of the wrong sort: "hello" is no colour to shade and "ten" is no
  // number to double.
  const std::map<std::string, std::string> params{{"word", "hello"}, {"width", "ten"}};
  // No fill is given here, so {{fill.shiny|$green}} does reach a good default colour and fails on
  // the unknown shade alone.
  for (const char* text : {"{{nothing}}", "{{word.dark}}", "{{$nocolour}}", "{{fill.shiny|$green}}", "{{=width*2}}",
                           "{{=1/0}}", "{{=2*(3}}", "{{=sqrt(4)}}", "{{font:fonts/none.ttf}}", "{{}}", "{{open"}) {
    try {
      fill(text, params);
      ADD_FAILURE() << text << " was filled";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("test.svg"), std::string::npos) << "the message names the template: " << e.what();
    }
  }
}

// A small art folder: a palette, one family with a template, a words table
// and the rows under test.
class ArtFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's, so that tests of this fixture run side by side do
    // not share files.
    root_ = fs::temp_directory_path() / ("qb_art_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that broke off before TearDown may have left its folder behind.
    fs::remove_all(root_);
    fs::create_directories(root_ / "shared");
    fs::create_directories(root_ / "buttons");
    write("palette.tsv", "name\tcolour\ngreen\t#5CB83A\n");
    write("shared/icon.svg", "<svg/>");
    write("buttons/wide.svg", "<svg/>");
    // The language columns stand in the order of the picture numbers: 1 is en, 2 is fr and 8 is
    // zh. The doubled backslash puts a backslash and an n into the file, not a line break.
    write("buttons/words.tsv",
          "key\ten\tfr\tes\tde\tru\tpt\tit\tzh\nyes\tYes\tOui\tSí\tJa\tДа\tSim\tSì\t是\ntwo\tA\\nB\tA\tA\tA\tA\tA\tA\tA\n");
    for (const char* name : {"Yes%d.png", "Plain.png", "Icon.png"}) {
      for (int n = 1; n <= 8; ++n) {
        std::string concrete = name;
        if (const auto at = concrete.find("%d"); at != std::string::npos) concrete.replace(at, 2, std::to_string(n));
        // Each picture is 100 x 50, the size that percentages and the limits of a place are
        // measured against.
        manifest_.push_back({concrete, 100, 50, {}, assets::AssetSet::Main, {}, ""});
        // A name without %d comes out unchanged and is listed once. The manifest thus holds Yes1
        // to Yes8, Plain and Icon.
        if (concrete == name) break;
      }
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // anything reads it. Writing a file again replaces it.
  void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }
  void rows(const std::string& text) { write("buttons/pictures.tsv", "name\tnumbers\tlayers\tparams\n" + text); }
  assets::ArtCatalog read() { return assets::readArtCatalog(root_, manifest_); }

  fs::path root_;
  std::vector<assets::Picture> manifest_;
};

TEST_F(ArtFolder, ExpandsNumberedRowsWithTheirWordsAndLayers) {
  rows("Yes%d.png\t1-8\twide.svg+shared/icon.svg@10%,20%,50,25\tfill=$green;text=@yes;id=b{{n}}\n"
       "Plain.png\t\twide.svg\ttext=@x\n");
  EXPECT_THROW(read(), std::runtime_error) << "a word needs a language number";
  // The key "two" is in the words table, so what is left to refuse is that Plain.png has no number
  // to choose a language by.
  rows("Yes%d.png\t1-8\twide.svg+shared/icon.svg@10%,20%,50,25\tfill=$green;text=@yes;id=b{{n}}\n"
       "Plain.png\t\twide.svg\ttext=@two\n");
  EXPECT_THROW(read(), std::runtime_error);
  // Without the @ the text is taken as it stands and needs no number.
  rows("Yes%d.png\t1-8\twide.svg+shared/icon.svg@10%,20%,50,25\tfill=$green;text=@yes;id=b{{n}}\n"
       "Plain.png\t\twide.svg\ttext=Skip\n");
  const auto art = read();
  // Eight pictures from the numbered row and one from the plain row.
  ASSERT_EQ(art.pictures.size(), 9u);
  EXPECT_EQ(art.familySizes.at("buttons"), 9);
  const auto* french = art.find("Yes2.png");
  ASSERT_NE(french, nullptr);
  EXPECT_EQ(french->params.at("text"), "Oui");
  EXPECT_EQ(art.find("Yes8.png")->params.at("text"), "是");
  // Parameters are filled too: b{{n}} becomes b2 for the second picture.
  EXPECT_EQ(french->params.at("id"), "b2");
  EXPECT_EQ(french->params.at("n"), "2");
  ASSERT_EQ(french->layers.size(), 2u);
  // A bare file name is looked for in the family's own folder, while one with a folder counts from
  // the art root.
  EXPECT_EQ(french->layers[0].file, "buttons/wide.svg");
  // A layer without an @ part has no place of its own.
  EXPECT_FALSE(french->layers[0].place.has_value());
  EXPECT_EQ(french->layers[1].file, "shared/icon.svg");
  ASSERT_TRUE(french->layers[1].place.has_value());
  EXPECT_EQ(french->layers[1].place->x, 10);  // 10 % of 100
  EXPECT_EQ(french->layers[1].place->y, 10);  // 20 % of 50
  // Without a percent sign the number is taken as it is; one place may mix both.
  EXPECT_EQ(french->layers[1].place->width, 50);
  EXPECT_EQ(french->layers[1].turn, 0);
  EXPECT_EQ(french->where, "buttons/pictures.tsv:2");
  EXPECT_EQ(art.templates.count("shared/icon.svg"), 1u);
  EXPECT_EQ(art.find("Icon.png"), nullptr) << "a picture no row names stays a stand-in";
}

TEST_F(ArtFolder, TurnsALayerByItsFifthPlaceValue) {
  // The turn is in degrees and may be negative or fractional; it follows x, y, width and height.
  rows("Plain.png\t\twide.svg@10,0,40,40,-25.5+shared/icon.svg@0,0,100,50,180\t\n");
  const auto art = read();
  const auto* plain = art.find("Plain.png");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->layers[0].place->width, 40);
  EXPECT_DOUBLE_EQ(plain->layers[0].turn, -25.5);
  EXPECT_DOUBLE_EQ(plain->layers[1].turn, 180);
}

TEST_F(ArtFolder, GivesALayerItsRolesParameters) {
  // Two people of one template in one picture, each in its own colours; a
  // key its role lacks falls back to the picture's own.
  rows("Plain.png\t\tshared/icon.svg:dad@0,0,50,50+shared/icon.svg:mum@50,0,50,50+wide.svg\t"
       "dad.top=$green;mum.top=#FF0000;top=#0000FF;hair=#000000;mum.hair=#FFFFFF\n");
  const auto art = read();
  const auto* plain = art.find("Plain.png");
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(plain->layers.size(), 3u);
  EXPECT_EQ(plain->layers[0].file, "shared/icon.svg");
  EXPECT_EQ(plain->layers[0].role, "dad");
  EXPECT_EQ(plain->layers[0].place->width, 50);
  // For the role dad, dad.top wins over the plain top, while hair, which has no dad.hair, comes
  // from the picture's own value.
  const auto dad = assets::layerParams(*plain, plain->layers[0]);
  const auto mum = assets::layerParams(*plain, plain->layers[1]);
  const auto none = assets::layerParams(*plain, plain->layers[2]);
  // Still the palette reference: layerParams picks the value but does not turn it into a colour.
  EXPECT_EQ(dad.at("top"), "$green");
  EXPECT_EQ(dad.at("hair"), "#000000");
  EXPECT_EQ(mum.at("top"), "#FF0000");
  EXPECT_EQ(mum.at("hair"), "#FFFFFF");
  // The third layer names no role, so it sees the plain top.
  EXPECT_EQ(none.at("top"), "#0000FF");
}

TEST_F(ArtFolder, WordsKeepTheirLineBreaks) {
  write("buttons/words.tsv", "key\ten\tfr\tes\tde\tru\tpt\tit\tzh\ntwo\tA\\nB\tA\tA\tA\tA\tA\tA\tA\n");
  // A single number is a valid range as well, here drawing Yes1.png alone.
  rows("Yes%d.png\t1\twide.svg\ttext=@two\n");
  // The two characters in the table have become one real line break.
  EXPECT_EQ(read().find("Yes1.png")->params.at("text"), "A\nB");
}

TEST_F(ArtFolder, RefusesRowsThatCannotBeDrawn) {
  // In the third row the place would end at 90 + 20 = 110, beyond the picture's width of 100.
  const std::string bad[] = {
      "Nothing.png\t\twide.svg\t\n",                          // not in the manifest
      "Plain.png\t\tmissing.svg\t\n",                         // no such template
      "Plain.png\t\twide.svg@90,0,20,20\t\n",                 // placed outside the picture
      "Plain.png\t\twide.svg@0,0,20\t\n",                     // a place has four numbers
      "Plain.png\t\twide.svg@0,0,20,20,quarter\t\n",          // and a turn in degrees
      "Plain.png\t\twide.svg+\t\n",                           // an empty layer
      "Plain.png\t\twide.svg:@0,0,20,20\t\n",                 // an empty role
      "Plain.png\t\twide.svg\tnovalue\n",                     // a parameter is key=value
      "Yes%d.png\t1-3\twide.svg\ttext=@maybe\n",              // no such word
      "Yes%d.png\t9\twide.svg\ttext=@yes\n",                  // not in the manifest
      "Plain.png\t\twide.svg\t\nPlain.png\t\twide.svg\t\n",  // drawn twice
  };
  for (const auto& row : bad) {
    // Replaces the table of the round before, so each bad row is read on its own.
    rows(row);
    try {
      read();
      ADD_FAILURE() << row << " was accepted";
    } catch (const std::runtime_error& e) {
      // Only the file is checked, not the line, since the last case spreads over two rows.
      EXPECT_NE(std::string(e.what()).find("buttons/pictures.tsv:"), std::string::npos) << e.what();
    }
  }
}

TEST_F(ArtFolder, RefusesAPictureTwoFamiliesDraw) {
  rows("Plain.png\t\twide.svg\t\n");
  fs::create_directories(root_ / "other");
  // Written out with its header, as rows() serves only the buttons family.
  write("other/pictures.tsv", "name\tnumbers\tlayers\tparams\nPlain.png\t\tshared/icon.svg\t\n");
  try {
    read();
    ADD_FAILURE() << "two families drew one picture";
  } catch (const std::runtime_error& e) {
    // The message must point to the row that came first. This also fixes the reading order:
    // buttons is read before other, so the second family is the one refused.
    EXPECT_NE(std::string(e.what()).find("drawn already by buttons/pictures.tsv:2"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace qb::assettest
