// assetgen: turns the committed asset tables (assets/) into the stand-in
// assets the game loads: pictures, sounds, particle files, skeletons, the
// text table and the font map in the asset folder, and the second prison's
// pictures and skeletons in the pack folder and its zip. The sounds are made
// by soundgen; they are copied in from its folder.
//
//   assetgen --source <assets/> --sounds <soundgen's folder> --assets <out> --pack <out/Prison2> --zip <Prison2.zip>
//            [--jobs N] [--svg <folder for each picture's SVG>] [--dev-captions]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "assetdata/FontMap.h"
#include "assetdata/Manifest.h"
#include "assetdata/ParticleTable.h"
#include "assetdata/SkeletonCatalog.h"
#include "assetdata/ToolRun.h"
#include "assetdata/Tsv.h"
#include "assetgen/OutputFiles.h"
#include "assetgen/PackWriter.h"
#include "assetgen/ParticleWriter.h"
#include "assetgen/PictureJobs.h"
#include "figures/Figures.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

struct Options {
  fs::path source, sounds, assets, pack, zip, svg;
  unsigned jobs = 0;
  bool devCaptions = false;
};

Options parseOptions(int argc, char** argv) {
  const auto o = assets::parseToolOptions(argc, argv, {"--source", "--sounds", "--assets", "--pack", "--zip"},
                                          {"--svg"}, {"--dev-captions"});
  return {o["--source"], o["--sounds"], o["--assets"], o["--pack"], o["--zip"], o.optional("--svg"), o.jobs,
          o.has("--dev-captions")};
}

int run(const Options& o) {
  const auto started = std::chrono::steady_clock::now();
  const auto pictures = assets::readManifest(o.source / "manifest.tsv");
  const auto fontMap = assets::readFontMap(o.source / "fonts.map");
  const auto particles = assets::readParticleTable(o.source / "particles.tsv");
  const auto skeletons = assets::readSkeletonCatalog(o.source / "skeletons.json");

  assetgen::resetFolder(o.assets);
  assetgen::resetFolder(o.pack);
  const auto drawn = assetgen::renderPictures(pictures, o.source, fontMap, {o.assets, o.pack, o.svg, o.jobs, o.devCaptions});
  std::size_t sounds = 0;
  for (const auto& sound : fs::directory_iterator(o.sounds)) {
    fs::copy_file(sound.path(), o.assets / sound.path().filename());
    ++sounds;
  }
  for (const auto& particle : particles) assetgen::writeFile(o.assets / particle.name, assetgen::particlePlist(particle));
  // After the pictures: the figures' hands show the dish pictures.
  figures::writeFigures(skeletons, o.source, o.assets, o.pack, o.jobs);
  for (const char* copied : {"Language.plist", "fonts.map"}) {
    assetgen::writeFile(o.assets / copied, assets::readTextFile(o.source / copied));
  }
  assetgen::writePack(o.pack, o.pack.filename().string(), o.zip);

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("assetgen: %zu pictures, %zu sounds, %zu particle files, %zu skeletons in %.1f s (%u threads)\n",
              pictures.size(), sounds, particles.size(), skeletons.size(), seconds, o.jobs);
  for (const auto& [family, count] : drawn.families) std::printf("assetgen:   %4d drawn by %s\n", count, family.c_str());
  std::printf("assetgen:   %4d stand-ins\n", drawn.standIns);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return assets::runTool("assetgen", [&] { return run(parseOptions(argc, argv)); });
}
