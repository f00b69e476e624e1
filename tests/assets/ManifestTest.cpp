// The manifest against the name table, and the generated pictures against
// the manifest.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "AssetTestSupport.h"
#include "assetdata/Manifest.h"
#include "assetdata/ParticleTable.h"

namespace qb::assettest {
namespace {

TEST(Manifest, HasARowForEveryPictureTheGameAsksFor) {
  std::set<std::string> rows;
  for (const auto& p : manifest()) rows.insert(p.name);
  // EXPECT rather than ASSERT, so one run names every missing row instead of stopping at the
  // first.
  for (const auto& name : names("picture")) EXPECT_TRUE(rows.count(name)) << "no manifest row for " << name;
}

// The reverse of the test above: together they hold the manifest to the names the game uses plus
// the textures in particles.tsv. A row left behind after its name is dropped from the tables fails
// here.
TEST(Manifest, HasNoRowTheGameDoesNotAskForExceptParticleTextures) {
  std::set<std::string> wanted;
  for (const auto& name : names("picture")) wanted.insert(name);
  for (const auto& p : assets::readParticleTable(kSourceDir / "particles.tsv")) wanted.insert(p.textureFileName);
  for (const auto& p : manifest()) EXPECT_TRUE(wanted.count(p.name)) << p.name << " is neither named by the game nor a particle texture";
}

// Everything of the second prison's kitchen and level map is read from the
// pack; the other pictures ship with the game.
TEST(Manifest, PutsTheSecondPrisonsArtInThePack) {
  for (const auto& p : manifest()) {
    // rfind with position 0 can match only at index 0, so it is a starts-with test. The
    // intargetpopup prefix takes in whatever follows it in the name.
    const bool packArt = p.name.rfind("27_8_19_VKT_CP_", 0) == 0 || p.name.rfind("25_6_19_VKT_CP_intargetpopup", 0) == 0 ||
                         p.name == "25_6_19_VKT_CP_HintPopMenu.png" || p.name == "25_6_19_VKT_CP_LSBG.png";
    // Comparing the two booleans checks both directions: pack art filed in another set fails, and
    // so does any other picture filed in the pack.
    EXPECT_EQ(p.set == assets::AssetSet::Pack, packArt) << p.name;
  }
}

TEST(Manifest, LanguagePicturesShowDifferentWordsInEachLanguage) {
  // Families whose picture name ends in the language number 1..8.
  const std::vector<std::string> families = {
      "25_6_19_VKT_AP_Yes%d.png", "25_6_19_VKT_AP_No%d.png", "25_6_19_VKT_LCNext%d.png", "25_6_19_VKT_ld_com%d.png",
      "25_6_19_VKT_lan_slection%d.png", "25_6_19_VKT_ptxt%d.png", "UI_MoreGames%d.png", "25_6_VKT_AchmtTxt%d.png"};
  for (const auto& family : families) {
    std::set<std::string> captions;
    for (const auto& name : assets::expandPattern(family, "1-8")) captions.insert(picture(name).caption);
    // The set merges equal captions, so eight pictures may lose at most two to repeats: one shared
    // pair leaves 7, which passes, while three repeats leave 5, which fails.
    EXPECT_GE(captions.size(), 6u) << family << " repeats its words across languages";
  }
  std::set<std::string> languages;
  for (const auto& name : assets::expandPattern("25_6_19_VKT_lan_slection%d.png", "1-8")) languages.insert(picture(name).caption);
  EXPECT_EQ(languages.size(), 8u) << "each flag names a different language";
  EXPECT_EQ(picture("25_6_19_VKT_lan_slection8.png").caption, "简体中文");
}

TEST(Manifest, RefusesMalformedRows) {
  const fs::path file = fs::temp_directory_path() / "qb_bad_manifest.tsv";
  // Each entry goes under a valid header and breaks one rule, so a missing throw points at that
  // rule. Rectangles read x, y, width, height: the overlay part 5,5,10,10 would reach 15 in a
  // picture 10 wide.
  const std::vector<std::string> bad = {
      "a.png\t10\t10\t#12345\tmain\tpanel\tx",                 // short colour
      "a.png\t0\t10\t#123456\tmain\tpanel\tx",                 // zero width
      "a.png\t10\t10\t#123456\tboth\tpanel\tx",                // unknown set
      "a.png\t10\t10\t#123456\tmain\tstar\tx",                 // unknown shape
      "a.png\t10\t10\t#123456\tmain\toverlay:5,5,10,10\tx",    // part outside the picture
      "a.png\t10\t10\t#123456\tmain\thole:1,1,2,2;3,3,2,2\tx",  // a hole has one window
      "a.png\t10\t10\t#123456\tmain\tpanel\tx\na.png\t10\t10\t#123456\tmain\tpanel\tx",  // repeated name
  };
  for (const auto& row : bad) {
    // The temporary stream is destroyed at the end of this statement, which closes the file and
    // writes it out before readManifest opens it. Each pass truncates the previous row.
    std::ofstream(file) << "name\twidth\theight\tcolour\tset\tshape\tcaption\n" << row << "\n";
    EXPECT_THROW(assets::readManifest(file), std::runtime_error) << row;
  }
  // A good row must still be accepted, with the less usual forms together: eight colour digits
  // whose last two are the alpha, an overlay of two parts, and a caption whose backslash and n
  // become a real line break while the bar stays as it is.
  std::ofstream(file) << "name\twidth\theight\tcolour\tset\tshape\tcaption\n"
                      << "a.png\t10\t10\t#11223380\tpack\toverlay:0,0,5,5;5,5,5,5\tone|two\\nlines\n";
  const auto rows = assets::readManifest(file);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].colour.a, 0x80);
  EXPECT_EQ(rows[0].shape.rects.size(), 2u);
  EXPECT_EQ(rows[0].caption, "one|two\nlines");
  fs::remove(file);
}

TEST(GeneratedPictures, ExistInTheirSetsFolderWithTheManifestSize) {
  for (const auto& p : manifest()) {
    const auto png = readPng(folderOf(p.set) / p.name, true);
    // ASSERT, because the lines below dereference png.
    ASSERT_TRUE(png) << p.name << " is missing or not a readable PNG";
    EXPECT_EQ(png->width, p.width) << p.name;
    EXPECT_EQ(png->height, p.height) << p.name;
    // Looks in the folder the picture does not belong to, so a copy left there after a row changes
    // its set is noticed.
    const auto other = p.set == assets::AssetSet::Pack ? kAssetsDir : kPackDir;
    EXPECT_FALSE(fs::exists(other / p.name)) << p.name << " is in both folders";
  }
}

TEST(GeneratedPictures, DrawTheirShape) {
  // An overlay is clear outside its parts; a hole is clear inside its window.
  const auto alphaAt = [](const PngInfo& png, int x, int y) { return png.rgba[(static_cast<std::size_t>(y) * png.width + x) * 4 + 3]; };
  for (const auto& p : manifest()) {
    // Other shapes are skipped, since only these two promise a clear area to probe.
    if (p.shape.kind != assets::ShapeKind::Overlay && p.shape.kind != assets::ShapeKind::Hole) continue;
    const auto png = readPng(folderOf(p.set) / p.name, true);
    ASSERT_TRUE(png) << p.name;
    const assets::Rect& r = p.shape.rects.front();
    // Only the first rectangle is probed, at its centre with integer division: 5,5,5,5 gives pixel
    // (7, 7).
    const int cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    if (p.shape.kind == assets::ShapeKind::Hole) {
      EXPECT_EQ(alphaAt(*png, cx, cy), 0) << p.name;
      EXPECT_GT(alphaAt(*png, p.width / 10, p.height / 10), 0) << p.name;  // inside the rounded corners
    } else {
      EXPECT_GT(alphaAt(*png, cx, cy), 0) << p.name;
      bool clearSomewhere = false;
      // Every seventh pixel each way is enough to meet any clear block of 7 by 7 or larger, and
      // the search ends at the first clear pixel.
      for (int y = 0; y < p.height && !clearSomewhere; y += 7) {
        for (int x = 0; x < p.width && !clearSomewhere; x += 7) clearSomewhere = alphaAt(*png, x, y) == 0;
      }
      EXPECT_TRUE(clearSomewhere) << p.name;
    }
  }
}

TEST(GeneratedFolders, HoldOnlyWhatTheTablesDescribe) {
  for (const fs::path& folder : {kAssetsDir, kPackDir}) {
    for (const auto& file : filesIn(folder)) {
      const fs::path f(file);
      const auto ext = f.extension().string();
      // The extension alone is checked, and case counts: "a.PNG" or a file with no extension
      // fails.
      EXPECT_TRUE(ext == ".png" || ext == ".json" || ext == ".atlas" || ext == ".plist" || ext == ".mp3" || ext == ".map")
          << "unexpected " << (folder / f);
    }
  }
}

}  // namespace
}  // namespace qb::assettest
