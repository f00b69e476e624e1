// Putting templates together into one picture and drawing it: placed
// layers, ids kept apart, words fitted into their boxes.
#include <gtest/gtest.h>

#include <algorithm>

#include "assetgen/SvgComposer.h"
#include "assetgen/SvgRender.h"

namespace qb::assettest {
namespace {

using assetgen::FilledLayer;

// Composes and renders at one and the same size, so that the tests can read a layer's place as
// pixel coordinates.
assetgen::Image draw(const std::vector<FilledLayer>& layers, int width, int height) {
  return assetgen::SvgDocument(assetgen::composePicture(layers, width, height), "test").render(width, height);
}

// The smallest rectangle holding every pixel with any cover.
struct Extent {
  // The limits start inside out, so the first inked pixel sets all four. A blank image keeps right
  // at -1, which is how a test can tell that nothing was drawn.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
// Right and bottom are the last inked pixels, not one past them. Even the faintest edge pixel
// counts, as only an alpha of 0 is skipped.
Extent inkOf(const assetgen::Image& image) {
  Extent e;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.at(x, y).a == 0) continue;
      e.left = std::min(e.left, x);
      e.top = std::min(e.top, y);
      e.right = std::max(e.right, x);
      e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

// Both stops have the same colour, so the square comes out flat, yet it is painted through the id
// "g": if two layers' ids were mixed up, one would show the other's colour.
const char* kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
    "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"{C}\"/><stop offset=\"1\" stop-color=\"{C}\"/>"
    "</linearGradient></defs><rect width=\"10\" height=\"10\" fill=\"url(#g)\"/></svg>";

// Each search starts again from the front, so the colour must not itself contain "{C}" or the loop
// would not end.
std::string square(const std::string& colour) {
  std::string svg = kSquare;
  for (auto at = svg.find("{C}"); at != std::string::npos; at = svg.find("{C}")) svg.replace(at, 3, colour);
  return svg;
}

TEST(ArtRender, PlacesEachLayerInItsRectangleAndKeepsTheirIdsApart) {
  // Both layers name their gradient "g"; each must keep its own colour. The
  // whole-picture layer keeps its square shape: it covers x 5..34.
  const auto image = draw({{square("#FF0000"), std::nullopt, "red"}, {square("#0000FF"), assets::Rect{20, 10, 10, 10}, "blue"}}, 40, 30);
  EXPECT_EQ(image.at(8, 5).r, 255);
  EXPECT_EQ(image.at(8, 5).b, 0);
  // The 10 x 10 square grows three times to 30 x 30, which leaves (40 - 30) / 2 = 5 clear columns
  // on each side; x = 2 lies in the left one.
  EXPECT_EQ(image.at(2, 5).a, 0);
  EXPECT_EQ(image.at(25, 15).b, 255) << "the placed layer is drawn where it is placed";
  EXPECT_EQ(image.at(25, 15).r, 0);
  // The blue layer ends at x 29 and y 19, so this point lies outside it but still on the red
  // square.
  EXPECT_EQ(image.at(32, 25).r, 255) << "and nowhere else";
}

TEST(ArtRender, TurnsAPlacedLayerAboutItsCentre) {
  // A 20 x 6 bar placed at (10, 17) and turned a quarter round stands 6 x 20
  // about the same centre (20, 20): wheels put their prizes on this way.
  const char* bar = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 6\"><rect width=\"20\" height=\"6\" fill=\"#000000\"/></svg>";
  // Measured without a turn first, so that the difference below can come from the turn alone.
  const auto upright = inkOf(draw({{bar, assets::Rect{10, 17, 20, 6}, "bar"}}, 40, 40));
  EXPECT_EQ(upright.left, 10);
  EXPECT_EQ(upright.top, 17);
  const auto turned = inkOf(draw({{bar, assets::Rect{10, 17, 20, 6}, "bar", 90}}, 40, 40));
  // Edges are inclusive: 6 columns from 20 - 3 = 17 end at 22, and 20 rows from 20 - 10 = 10 end
  // at 29.
  EXPECT_EQ(turned.left, 17);
  EXPECT_EQ(turned.right, 22);
  EXPECT_EQ(turned.top, 10);
  EXPECT_EQ(turned.bottom, 29);
}

TEST(ArtRender, ShrinksWordsIntoTheirBoxAndCentresThem) {
  // The box spans x 40 to 160 and y 30 to 70, so its centre is (100, 50). A font size of 60 is too
  // big for its height of 40, which forces the words to shrink.
  const std::string text =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 100\"><text x=\"100\" y=\"60\" text-anchor=\"middle\" "
      "font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"60\" fill=\"#000000\" data-box=\"40 30 120 40\">"
      "{W}</text></svg>";
  // The long word presses on the box's width and the broken one puts two lines into its height;
  // the Chinese one needs glyphs that DejaVu Sans lacks.
  for (const std::string words : {"Herunterladen", "Wird\ngeladen", "Ja", "下载中"}) {
    std::string svg = text;
    svg.replace(svg.find("{W}"), 3, words);
    const auto ink = inkOf(draw({{svg, std::nullopt, "words"}}, 200, 100));
    // Checked first, because a blank image, with left at 1048576 and right at -1, would pass all
    // four limits below.
    ASSERT_GE(ink.right, 0) << words << " drew nothing";
    // The limits allow one pixel beyond the box on each side for softened edges.
    EXPECT_GE(ink.left, 39) << words;
    EXPECT_LE(ink.right, 161) << words;
    EXPECT_GE(ink.top, 29) << words;
    EXPECT_LE(ink.bottom, 71) << words;
    // Centred in the box, to a pixel or two, and as large as the box allows.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2) << words;
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 50, 2) << words;
    // One direction is enough: words shrink in proportion, so only the tighter side of the 120 x
    // 40 box gets filled.
    EXPECT_TRUE(ink.right - ink.left >= 110 || ink.bottom - ink.top >= 36) << words << " fills its box";
  }
}

TEST(ArtRender, NeverGrowsWordsBeyondTheirSize) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 100\"><text x=\"100\" y=\"60\" text-anchor=\"middle\" "
      "font-family=\"DejaVu Sans\" font-size=\"10\" fill=\"#000000\" data-box=\"0 0 200 100\">Ja</text></svg>";
  const auto ink = inkOf(draw({{svg, std::nullopt, "small"}}, 200, 100));
  // The box is the whole 200 x 100 picture, so words stretched to fill it would stand far taller
  // than 14 pixels.
  EXPECT_LT(ink.bottom - ink.top, 14);
}

TEST(ArtRender, TurnsAFittedWordAboutItsCentre) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\"><text x=\"50\" y=\"20\" text-anchor=\"middle\" "
      "font-family=\"DejaVu Sans\" font-size=\"20\" fill=\"#000000\" data-box=\"20 5 60 20\" data-rotate=\"180 50 50\">"
      "top</text></svg>";
  // Half a turn about (50, 50) takes y to 100 - y, so the box from 5 to 25 lands at 75 to 95.
  const auto ink = inkOf(draw({{svg, std::nullopt, "wheel"}}, 100, 100));
  EXPECT_GT(ink.top, 60) << "turned half round, the word sits at the bottom";
}

TEST(ArtRender, NamesTheLayerOfAMalformedTemplate) {
  // Each template is paired with the reason it must be refused, which is used only in the test's
  // own messages.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect", "unclosed"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"5\" height=\"5\"/></svg>", "no viewBox"},
      {"<g/>", "not an svg"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><text data-box=\"1 2 3\">a</text></svg>", "bad box"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><text transform=\"scale(2)\" data-box=\"1 1 5 5\">a</text></svg>",
       "own transform"},
  };
  for (const auto& [svg, why] : bad) {
    try {
      // The layer's label is written like a table row's position, so the error can lead straight
      // to the row that named the template.
      assetgen::composePicture({{svg, std::nullopt, "family/pictures.tsv:7"}}, 10, 10);
      // ADD_FAILURE does not leave the test, so the remaining templates are still tried.
      ADD_FAILURE() << why << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("family/pictures.tsv:7"), std::string::npos) << why << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace qb::assettest
