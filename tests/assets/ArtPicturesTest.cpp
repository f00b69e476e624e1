// The drawn pictures as the build made them: words only where the picture
// is words, in the language of the name's number.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>

#include "AssetTestSupport.h"
#include "assetdata/ArtCatalog.h"
#include "assetgen/PictureRenderer.h"

namespace qb::assettest {
namespace {

const assets::ArtCatalog& art() {
  static const auto catalog = assets::readArtCatalog(kSourceDir / "art", manifest());
  return catalog;
}

std::vector<std::uint8_t> pixelsOf(const std::string& name) {
  const auto png = readPng(folderOf(picture(name).set) / name, true);
  if (!png) throw std::runtime_error(name + " is missing or unreadable");
  return png->rgba;
}

TEST(ArtPictures, WordsFollowTheLanguageOfTheName) {
  // Pictures of one row differ by their words only: equal words draw the
  // same picture, different words a different one.
  std::map<std::string, std::vector<std::string>> rows;
  for (const auto& [name, drawn] : art().pictures) {
    if (drawn.params.count("text") && drawn.params.count("n")) rows[drawn.where].push_back(name);
  }
  ASSERT_GE(rows.size(), 20u) << "the word families are read";
  for (const auto& [where, names] : rows) {
    for (std::size_t i = 1; i < names.size(); ++i) {
      const auto& a = art().pictures.at(names[0]);
      const auto& b = art().pictures.at(names[i]);
      const bool sameWords = a.params.at("text") == b.params.at("text");
      EXPECT_EQ(pixelsOf(names[0]) == pixelsOf(names[i]), sameWords)
          << where << ": " << names[0] << " (" << a.params.at("text") << ") and " << names[i] << " ("
          << b.params.at("text") << ")";
    }
  }
}

TEST(ArtPictures, StandInsCarryNoCaption) {
  // Stand-ins of one size, colour and shape look alike whatever their caption.
  // Every picture's stand-in is drawn as the shipped build would draw it had
  // no family drawn it, so the rule holds however much art there is.
  using Look = std::tuple<int, int, std::uint32_t, std::string>;
  std::map<Look, std::vector<const assets::Picture*>> looks;
  for (const auto& p : manifest()) {
    if (p.shape.kind == assets::ShapeKind::Wheel) continue;
    std::string rects;
    for (const auto& r : p.shape.rects) {
      rects += std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," + std::to_string(r.height) + ";";
    }
    const std::uint32_t colour = (p.colour.r << 24) | (p.colour.g << 16) | (p.colour.b << 8) | p.colour.a;
    looks[{p.width, p.height, colour, std::to_string(static_cast<int>(p.shape.kind)) + rects}].push_back(&p);
  }
  const assets::ArtCatalog noArt;
  const std::map<std::string, std::string> noFonts;
  const auto standIn = [&](const assets::Picture& p) { return assetgen::renderPicture(p, {noArt, noFonts}, nullptr); };
  int compared = 0;
  for (const auto& [look, pictures] : looks) {
    std::optional<assetgen::RenderedPicture> first;
    bool rasterCompared = false;
    for (std::size_t i = 1; i < pictures.size(); ++i) {
      if (pictures[i]->caption == pictures[0]->caption) continue;
      ++compared;
      if (!first) first = standIn(*pictures[0]);
      const auto other = standIn(*pictures[i]);
      EXPECT_EQ(first->svg, other.svg) << pictures[0]->name << " and " << pictures[i]->name << " differ by their captions";
      if (!rasterCompared) {  // one drawn pair a look: the drawing adds no caption either
        rasterCompared = true;
        EXPECT_TRUE(first->image.pixels() == other.image.pixels()) << pictures[0]->name << " and " << pictures[i]->name;
      }
    }
  }
  EXPECT_GT(compared, 0) << "some stand-ins share a look";
}

TEST(ArtPictures, FamiliesDrawWhatTheyClaim) {
  // A drawn picture is not its stand-in: its family's templates made it.
  ASSERT_FALSE(art().pictures.empty());
  for (const auto& [name, drawn] : art().pictures) {
    const auto pixels = pixelsOf(name);
    bool inked = false;
    for (std::size_t i = 3; i < pixels.size() && !inked; i += 4) inked = pixels[i] != 0;
    EXPECT_TRUE(inked) << name << " (" << drawn.where << ") is empty";
  }
}

}  // namespace
}  // namespace qb::assettest
