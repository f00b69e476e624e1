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
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "soundgen/SoundCatalog.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

struct Options {
  fs::path table, out, soundfont;
  unsigned jobs = 0;
};

Options parseOptions(int argc, char** argv) {
  Options o;
  std::map<std::string, fs::path*> paths{{"--table", &o.table}, {"--out", &o.out}, {"--soundfont", &o.soundfont}};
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

  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> bytes{0};
  std::mutex errorLock;
  std::string firstError;
  const auto worker = [&] {
    try {
      for (std::size_t i = next++; i < sounds.size(); i = next++) {
        const auto file = soundgen::makeSoundFile(sounds[i], o.soundfont.string());
        writeFile(o.out / sounds[i].name, file);
        bytes += file.size();
      }
    } catch (const std::exception& e) {
      std::lock_guard lock(errorLock);
      if (firstError.empty()) firstError = e.what();
      next = sounds.size();
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < std::min<std::size_t>(o.jobs, sounds.size()); ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (!firstError.empty()) throw std::runtime_error(firstError);

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soundgen: %zu sounds, %.2f MB, in %.1f s (%u threads)\n", sounds.size(), bytes / 1e6, seconds, o.jobs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(parseOptions(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
}
