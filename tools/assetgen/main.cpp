// assetgen: turns the committed asset tables (assets/) into the stand-in
// assets the game loads: pictures, sounds, particle files, skeletons, the
// text table and the font map in the asset folder, and the second prison's
// pictures and skeletons in the pack folder and its zip.
//
//   assetgen --source <assets/> --assets <out> --pack <out/Prison2> --zip <Prison2.zip> [--jobs N]
//            [--svg <folder for each picture's SVG>] [--dev-captions]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "assetdata/FontMap.h"
#include "assetdata/Manifest.h"
#include "assetdata/ParticleTable.h"
#include "assetdata/SkeletonCatalog.h"
#include "assetdata/SoundTable.h"
#include "assetdata/Tsv.h"
#include "assetgen/OutputFiles.h"
#include "assetgen/PackWriter.h"
#include "assetgen/ParticleWriter.h"
#include "assetgen/PictureJobs.h"
#include "assetgen/SkeletonWriter.h"
#include "assetgen/SoundSynth.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

struct Options {
  fs::path source, assets, pack, zip, svg;
  unsigned jobs = 0;
  bool devCaptions = false;
};

Options parseOptions(int argc, char** argv) {
  Options o;
  std::map<std::string, fs::path*> paths{{"--source", &o.source}, {"--assets", &o.assets}, {"--pack", &o.pack}, {"--zip", &o.zip}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dev-captions") {
      o.devCaptions = true;
      continue;
    }
    if (i + 1 >= argc) throw std::runtime_error("missing value after " + arg);
    if (auto p = paths.find(arg); p != paths.end()) *p->second = argv[++i];
    else if (arg == "--svg") o.svg = argv[++i];
    else if (arg == "--jobs") o.jobs = static_cast<unsigned>(std::stoul(argv[++i]));
    else throw std::runtime_error("unknown option " + arg);
  }
  for (const auto& [name, path] : paths) {
    if (path->empty()) throw std::runtime_error("missing " + name);
  }
  if (o.jobs == 0) o.jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  return o;
}

int run(const Options& o) {
  const auto started = std::chrono::steady_clock::now();
  const auto pictures = assets::readManifest(o.source / "manifest.tsv");
  const auto fontMap = assets::readFontMap(o.source / "fonts.map");
  const auto sounds = assets::readSoundTable(o.source / "sounds.tsv");
  const auto particles = assets::readParticleTable(o.source / "particles.tsv");
  const auto skeletons = assets::readSkeletonCatalog(o.source / "skeletons.json");

  assetgen::resetFolder(o.assets);
  assetgen::resetFolder(o.pack);
  const auto drawn = assetgen::renderPictures(pictures, o.source, fontMap, {o.assets, o.pack, o.svg, o.jobs, o.devCaptions});
  for (const auto& sound : sounds) assetgen::writeFile(o.assets / sound.name, assetgen::encodeWav(assetgen::synthesise(sound)));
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
              pictures.size(), sounds.size(), particles.size(), skeletons.size(), seconds, o.jobs);
  for (const auto& [family, count] : drawn.families) std::printf("assetgen:   %4d drawn by %s\n", count, family.c_str());
  std::printf("assetgen:   %4d stand-ins\n", drawn.standIns);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(parseOptions(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
}
