// Unpacking a content pack the size of the second prison's (20 MB, 400
// pictures) with SafeExtractor, beside the system `unzip` on the same
// archive in the same run. Prints both times (the medians over
// --benchmark_repetitions) and their ratio.
#include <spawn.h>
#include <sys/wait.h>
#include <zip.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "RunMedians.h"
#include "engine/services/SafeExtractor.h"

// Generates one zip of picture-like files, then times SafeExtractor and the system unzip program
// unpacking it into separate folders. Both benchmarks share the archive through pack(), which
// builds it on first use, before either timed loop. The reporter collects the run times as they
// are printed, and main compares the two medians afterwards. The comparison finds them by
// benchmark function name, so renaming a function means changing the matching string in main.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 400;
constexpr std::size_t kPackBytes = 20u << 20;

// Bytes shaped like a PNG: signature, header chunk, then image data that is
// mostly already-compressed noise with some runs, as real pictures are.
std::string pictureLike(std::mt19937& random, std::size_t size) {
  std::string out = "\x89PNG\r\n\x1a\n";
  out += std::string("\0\0\0\x0dIHDR\0\0\x01\0\0\0\x01\0\x08\x06\0\0\0\0\0\0\0", 25);
  out += std::string("\0\0\0\0IDAT", 8);
  std::uniform_int_distribution<int> byte(0, 255);
  while (out.size() < size) {
    // One block of 64 bytes in four, on average (64 of 256 values), repeats a single byte and
    // compresses well; the others are random and hardly compress. The inner size check cuts the
    // last block so that the result is exactly the size asked for.
    const bool run = byte(random) < 64;
    const char value = static_cast<char>(byte(random));
    for (int i = 0; i < 64 && out.size() < size; ++i) out += run ? value : static_cast<char>(byte(random));
  }
  return out;
}

class Pack {
 public:
  // The fixed seed gives the same pictures on each run of the same build. All of them are made
  // before the archive is opened, since libzip is handed pointers into their bytes.
  Pack() {
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::size_t> jitter(0, kPackBytes / kPictures / 2);
    // Sizes run from three quarters to five quarters of the average: 20971520 / 400 gives 52428,
    // so the base is 39321 and the jitter adds 0 to 26214, which keeps the expected total near 20
    // MB.
    const std::size_t base = kPackBytes / kPictures * 3 / 4;
    for (int i = 0; i < kPictures; ++i) pictures_.push_back(pictureLike(random, base + jitter(random)));
    int error = 0;
    zip_t* archive = zip_open(path().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_dir_add(archive, "Prison2", 0);
    for (int i = 0; i < kPictures; ++i) {
      const std::string name = "Prison2/picture_" + std::to_string(i) + ".png";
      // The final 0 of zip_source_buffer leaves the bytes owned by pictures_. They must stay alive
      // and unchanged until zip_close, which is when libzip reads and compresses them.
      zip_file_add(archive, name.c_str(), zip_source_buffer(archive, pictures_[i].data(), pictures_[i].size(), 0), 0);
    }
    if (zip_close(archive) != 0) std::abort();
  }
  fs::path path() const { return dir_.path() / "VKT.zip"; }
  fs::path destination(const char* who) const { return dir_.path() / who / "VKT"; }
  std::size_t unpackedBytes() const {
    std::size_t total = 0;
    for (const auto& p : pictures_) total += p.size();
    return total;
  }

 private:
  benchsupport::ScratchDir dir_;
  std::vector<std::string> pictures_;
};

Pack& pack() {
  static Pack instance;
  return instance;
}

// Removes what the previous iteration unpacked and recreates only the parent, leaving the
// destination itself for the extractor to make. Callers pause the timer around it so that deleting
// 400 files is not counted.
void clearDestination(const fs::path& destination) {
  fs::remove_all(destination);
  fs::create_directories(destination.parent_path());
}

void SafeExtractorUnpack(benchmark::State& state) {
  const fs::path destination = pack().destination("engine");
  const engine::SafeExtractor extractor;
  for (auto _ : state) {
    state.PauseTiming();
    clearDestination(destination);
    state.ResumeTiming();
    const auto result = extractor.extract(pack().path(), destination);
    if (!result) state.SkipWithError(result.error.c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack().unpackedBytes()));
}
BENCHMARK(SafeExtractorUnpack)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

void SystemUnzip(benchmark::State& state) {
  const fs::path destination = pack().destination("unzip");
  const std::string archive = pack().path().string();
  const std::string folder = destination.string();
  for (auto _ : state) {
    state.PauseTiming();
    clearDestination(destination);
    state.ResumeTiming();
    // With -q unzip prints no file list, and with -o it overwrites without asking, so it cannot
    // stop to wait for an answer. The list must end in a null pointer, and the strings behind it
    // outlive the child's start.
    std::vector<char*> argv{const_cast<char*>("unzip"), const_cast<char*>("-q"), const_cast<char*>("-o"),
                            const_cast<char*>(archive.c_str()), const_cast<char*>("-d"),
                            const_cast<char*>(folder.c_str()), nullptr};
    pid_t child = 0;
    int status = 0;
    // The checks run in order: waitpid is reached only when a child was started, and the exit
    // status is read only after a normal exit.
    if (posix_spawnp(&child, "unzip", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("system unzip failed (is the unzip package installed?)");
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack().unpackedBytes()));
}
BENCHMARK(SystemUnzip)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// Reports as usual and keeps each benchmark's run times for the comparison.
class ComparingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Failed runs are left out so that they cannot shift a median. The time is in each benchmark's
    // own unit, so both must keep kMillisecond for the comparison to hold.
    for (const auto& run : runs) {
      if (!run.error_occurred)
        milliseconds.add(run.run_name.function_name, run.run_type == Run::RT_Aggregate, run.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  benchsupport::RunMedians milliseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ComparingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto ours = reporter.milliseconds.median("SafeExtractorUnpack");
  const auto theirs = reporter.milliseconds.median("SystemUnzip");
  // A filter on the command line or a failed benchmark can leave one median empty, and then no
  // comparison is printed. A ratio above 1 means SafeExtractor was slower: 300 ms against 250 ms
  // prints 1.20.
  if (ours && theirs) {
    std::printf("\nUnpacking %d pictures, %.1f MB (medians): SafeExtractor %.1f ms, system unzip %.1f ms, "
                "ratio %.2f (goal <= 1.5)\n",
                kPictures, static_cast<double>(pack().unpackedBytes()) / 1e6, *ours, *theirs, *ours / *theirs);
  }
  benchmark::Shutdown();
  return 0;
}
