// assetgen: turns the committed asset tables (assets/) into the stand-in
// assets the game loads: pictures, sounds, particle files, skeletons, the
// text table and the font map in the asset folder, and the second prison's
// pictures and skeletons in the pack folder and its zip. The sounds are made
// by soundgen; they are copied in from its folder.
//
//   assetgen --source <assets/> --sounds <soundgen's folder> --assets <out> --pack <out/Prison2> --zip <Prison2.zip> [--jobs N]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assetdata/FontMap.h"
#include "assetdata/Manifest.h"
#include "assetdata/ParticleTable.h"
#include "assetdata/SkeletonCatalog.h"
#include "assetdata/ToolRun.h"
#include "assetdata/Tsv.h"
#include "assetgen/CaptionFont.h"
#include "assetgen/OutputFiles.h"
#include "assetgen/PackWriter.h"
#include "assetgen/ParticleWriter.h"
#include "assetgen/PictureRenderer.h"
#include "assetgen/PngWriter.h"
#include "assetgen/SkeletonWriter.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

// The font that can draw every caption: the CJK face covers Latin,
// Cyrillic and Chinese; the fallbacks cover the symbols it lacks.
constexpr const char* kCaptionFont = "fonts/NotoSansCJKsc-Regular.otf";

struct Options {
  fs::path source, sounds, assets, pack, zip;
  unsigned jobs = 0;
};

Options parseOptions(int argc, char** argv) {
  const auto o = assets::parseToolOptions(argc, argv, {"--source", "--sounds", "--assets", "--pack", "--zip"});
  return {o["--source"], o["--sounds"], o["--assets"], o["--pack"], o["--zip"], o.jobs};
}

std::vector<assets::FontFace> captionFaces(const assets::FontMap& map) {
  const auto primary = map.find("file", kCaptionFont);
  if (!primary) throw std::runtime_error(std::string("fonts.map has no ") + kCaptionFont);
  std::vector<assets::FontFace> faces{primary->bold};
  for (const auto& fallback : map.fallbacks()) faces.push_back(fallback.bold);
  return faces;
}

void renderPictures(const std::vector<assets::Picture>& pictures, const std::vector<assets::FontFace>& faces,
                    const Options& o) {
  assets::runInParallel(pictures.size(), o.jobs, [&]() -> assets::ItemJob {
    auto font = std::make_shared<assetgen::CaptionFont>(faces);  // one per thread
    return [&, font](std::size_t i) {
      const auto& p = pictures[i];
      const fs::path folder = p.set == assets::AssetSet::Pack ? o.pack : o.assets;
      assetgen::writePng(folder / p.name, assetgen::renderPicture(p, *font));
    };
  });
}

int run(const Options& o) {
  const auto started = std::chrono::steady_clock::now();
  const auto pictures = assets::readManifest(o.source / "manifest.tsv");
  const auto fontMap = assets::readFontMap(o.source / "fonts.map");
  const auto particles = assets::readParticleTable(o.source / "particles.tsv");
  const auto skeletons = assets::readSkeletonCatalog(o.source / "skeletons.json");

  assetgen::resetFolder(o.assets);
  assetgen::resetFolder(o.pack);
  renderPictures(pictures, captionFaces(fontMap), o);
  std::size_t sounds = 0;
  for (const auto& sound : fs::directory_iterator(o.sounds)) {
    fs::copy_file(sound.path(), o.assets / sound.path().filename());
    ++sounds;
  }
  for (const auto& particle : particles) assetgen::writeFile(o.assets / particle.name, assetgen::particlePlist(particle));
  for (const auto& skeleton : skeletons) {
    const fs::path folder = skeleton.set == assets::AssetSet::Pack ? o.pack : o.assets;
    assetgen::writeFile(folder / (skeleton.name + ".json"), assetgen::skeletonJson(skeleton));
    assetgen::writeFile(folder / (skeleton.name + ".atlas"), assetgen::skeletonAtlas(skeleton));
  }
  for (const char* copied : {"Language.plist", "fonts.map"}) {
    assetgen::writeFile(o.assets / copied, assets::readTextFile(o.source / copied));
  }
  assetgen::writePack(o.pack, o.pack.filename().string(), o.zip);

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("assetgen: %zu pictures, %zu sounds, %zu particle files, %zu skeletons in %.1f s (%u threads)\n",
              pictures.size(), sounds, particles.size(), skeletons.size(), seconds, o.jobs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return assets::runTool("assetgen", [&] { return run(parseOptions(argc, argv)); });
}
