// assetgen: turns the committed asset tables (assets/) into the stand-in
// assets the game loads: pictures, sounds, particle files, skeletons, the
// text table and the font map in the asset folder, and the second prison's
// pictures and skeletons in the pack folder and its zip. The sounds are made
// by soundgen; they are copied in from its folder.
//
//   assetgen --source <assets/> --sounds <soundgen's folder> --assets <out> --pack <out/Prison2> --zip <Prison2.zip> [--jobs N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "assetdata/FontMap.h"
#include "assetdata/Manifest.h"
#include "assetdata/ParticleTable.h"
#include "assetdata/SkeletonCatalog.h"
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
  Options o;
  std::map<std::string, fs::path*> paths{{"--source", &o.source}, {"--sounds", &o.sounds}, {"--assets", &o.assets}, {"--pack", &o.pack}, {"--zip", &o.zip}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) throw std::runtime_error("missing value after " + arg);
    if (auto p = paths.find(arg); p != paths.end()) *p->second = argv[++i];
    else if (arg == "--jobs") o.jobs = static_cast<unsigned>(std::stoul(argv[++i]));
    else throw std::runtime_error("unknown option " + arg);
  }
  for (const auto& [name, path] : paths) {
    if (path->empty()) throw std::runtime_error("missing " + name);
  }
  if (o.jobs == 0) o.jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  return o;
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
  std::atomic<std::size_t> next{0};
  std::mutex errorLock;
  std::string firstError;
  const auto worker = [&] {
    try {
      assetgen::CaptionFont font(faces);
      for (std::size_t i = next++; i < pictures.size(); i = next++) {
        const auto& p = pictures[i];
        const fs::path folder = p.set == assets::AssetSet::Pack ? o.pack : o.assets;
        assetgen::writePng(folder / p.name, assetgen::renderPicture(p, font));
      }
    } catch (const std::exception& e) {
      std::lock_guard lock(errorLock);
      if (firstError.empty()) firstError = e.what();
      next = pictures.size();
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < o.jobs; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (!firstError.empty()) throw std::runtime_error(firstError);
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
  try {
    return run(parseOptions(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
}
