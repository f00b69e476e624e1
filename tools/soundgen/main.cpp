// soundgen: makes every sound of the sounds table as an MP3 file, in
// parallel, the same bytes on every run.
//
//   soundgen --table <sounds.tsv> --out <folder> --soundfont <GM .sf2> [--jobs N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assetdata/ToolRun.h"
#include "soundgen/SoundCatalog.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

struct Options {
  fs::path table, out, soundfont;
  unsigned jobs = 0;
};

Options parseOptions(int argc, char** argv) {
  const auto o = assets::parseToolOptions(argc, argv, {"--table", "--out", "--soundfont"});
  return {o["--table"], o["--out"], o["--soundfont"], o.jobs};
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

int run(const Options& o) {
  const auto started = std::chrono::steady_clock::now();
  auto sounds = assets::readSoundTable(o.table);
  for (const auto& s : sounds) {
    if (!soundgen::isKnownKind(s.kind)) throw std::runtime_error(s.name + ": unknown sound kind '" + s.kind + "'");
  }
  // The long ones first, so no thread is left with a piece of music at the end.
  std::stable_sort(sounds.begin(), sounds.end(), [](const auto& a, const auto& b) {
    return soundgen::isMusic(a.kind) != soundgen::isMusic(b.kind) ? soundgen::isMusic(a.kind) : a.seconds > b.seconds;
  });
  std::error_code ec;
  fs::remove_all(o.out, ec);
  fs::create_directories(o.out);

  std::atomic<std::size_t> bytes{0};
  assets::runInParallel(sounds.size(), o.jobs, [&]() -> assets::ItemJob {
    return [&](std::size_t i) {
      const auto file = soundgen::makeSoundFile(sounds[i], o.soundfont.string());
      writeFile(o.out / sounds[i].name, file);
      bytes += file.size();
    };
  });

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soundgen: %zu sounds, %.2f MB, in %.1f s (%u threads)\n", sounds.size(), bytes / 1e6, seconds, o.jobs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return assets::runTool("soundgen", [&] { return run(parseOptions(argc, argv)); });
}
