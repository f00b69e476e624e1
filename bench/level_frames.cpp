// A whole level in the desktop host's window, frame by frame: from the
// level map's level popup (Play), through the target popup and the fade to
// the first kitchen, the level played by the test player, its end and five
// seconds of the level-done popup. Each frame is one host frame (director
// step, drawing, present) on a fixed 1/60 s; the test player's own look at
// the screen stands in for a person and is not counted.
//
// Frames are paced at 60 a second as in the window (background work gets
// the time it would get there), unless --unpaced.
//
// Prints, for the level from the tap on Play to the level-done popup, the
// frame-time median, 99th percentile and maximum (wall clock, and the main
// thread's own time, which a busy machine does not inflate), the frame of
// the level's end, the longest frames and the process's peak memory; the
// level map's frames before it are shown apart.
// Needs a display: run it under `xvfb-run -a`. Options:
//   --level N       the level to play (default 10)
//   --software      SDL's software renderer whatever the machine has
//   --unpaced       frames back to back
//   --no-sound      no sound device (sounds are neither loaded nor mixed)
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "desktop/DesktopHost.h"
#include "engine/core/Scene.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/GameState.h"
#include "game/shell/PopupManager.h"
#include "game/shell/SavedKeys.h"
#include "sim/KitchenBot.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr long kMostFrames = 60L * 60 * 20;
constexpr int kFramesAfterEnd = 60 * 5;
constexpr int kFramesBeforePlay = 100;  // the level popup's buttons arrive (1.6 s)

struct Frame {
  double ms = 0;
  double cpuMs = 0;  // the main thread's own time: wall time less what a busy machine took away
  std::string where;
};

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Options {
  int level = 10;
  bool software = false;
  bool paced = true;
  bool sound = true;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--software") options.software = true;
    else if (arg == "--unpaced") options.paced = false;
    else if (arg == "--no-sound") options.sound = false;
    else if (arg == "--level" && i + 1 < argc) options.level = std::atoi(argv[++i]);
    else return false;
  }
  return options.level >= 1 && options.level <= 50;
}

std::string sceneName(engine::Director& director) {
  engine::Scene* scene = director.runningScene();
  if (!scene || scene->children().empty()) return "-";
  return scene->children().front()->name();
}

class LevelRun {
 public:
  LevelRun(desktop::DesktopHost& host, bool paced)
      : host_(host), director_(host.engine().director()), paced_(paced), next_(std::chrono::steady_clock::now()) {}

  // One host frame, timed.
  void frame(const std::string& phase) {
    if (paced_) {
      std::this_thread::sleep_until(next_);
      next_ += std::chrono::microseconds(16667);
    }
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuMs();
    host_.stepFrame(kFrame);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    frames_.push_back({ms, threadCpuMs() - cpuStart, phase + " in " + sceneName(director_)});
    if (paced_ && std::chrono::steady_clock::now() > next_) next_ = std::chrono::steady_clock::now();
  }
  void frames(int count, const std::string& phase) {
    for (int i = 0; i < count; ++i) frame(phase);
  }

  engine::Node* find(const std::string& name) {
    engine::Scene* scene = director_.runningScene();
    return scene ? scene->findByName(name) : nullptr;
  }

  const std::vector<Frame>& recorded() const { return frames_; }
  std::size_t count() const { return frames_.size(); }

 private:
  desktop::DesktopHost& host_;
  engine::Director& director_;
  bool paced_;
  std::chrono::steady_clock::time_point next_;
  std::vector<Frame> frames_;
};

void prepareSave(engine::KeyValueStore& store, int level) {
  store.setBool(game::keys::kIsFirst, true);
  store.setBool(game::keys::FirstHint(1), true);
  store.setBool(game::keys::LevelUnlock(level), true);
  for (int dish = 1; dish <= 14; ++dish) store.setBool(game::keys::FoodUnlocked(dish), true);
  for (int tool = 1; tool <= 5; ++tool) store.setBool(game::keys::ToolUnlocked(tool), true);
  store.flush();
}

double percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(index, sorted.size() - 1)];
}

// Median, 99th percentile and maximum of frames [from, to), wall and main thread.
void report(const char* what, const std::vector<Frame>& frames, std::size_t from, std::size_t to) {
  std::vector<double> wall, own;
  for (std::size_t i = from; i < to; ++i) wall.push_back(frames[i].ms), own.push_back(frames[i].cpuMs);
  std::sort(wall.begin(), wall.end());
  std::sort(own.begin(), own.end());
  if (wall.empty()) return;
  std::printf("%s, %zu frames:\n  wall:        median %.2f ms, p99 %.2f ms, max %.2f ms (goals: p99 < 16.7, max < 33)\n"
              "  main thread: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
              what, wall.size(), percentile(wall, 0.5), percentile(wall, 0.99), wall.back(), percentile(own, 0.5),
              percentile(own, 0.99), own.back());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: bench_level_frames [--level N] [--software]\n";
    return 2;
  }
  if (options.software) setenv("SDL_RENDER_DRIVER", "software", 1);
  // With sound, the dummy device loads and mixes sounds as a real one would.
  setenv("SDL_AUDIODRIVER", options.sound ? "dummy" : "none", options.sound ? 0 : 1);

  benchsupport::ScratchDir dir;
  desktop::DesktopOptions hostOptions;
  hostOptions.dataDir = dir.path().string() + "/";
  hostOptions.scene = "LevelScreen";
  hostOptions.seed = 5;
  std::ostringstream hostLog;
  desktop::DesktopHost host(hostOptions, hostLog);
  prepareSave(host.engine().store(), options.level);
  std::string error;
  if (!host.open(error)) {
    std::cerr << "bench_level_frames: no window (" << error << "); run it under xvfb-run -a\n";
    return 2;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(SDL_GetRenderer(host.window()), &info);
  host.hooks().startup();

  LevelRun run(host, options.paced);
  run.frames(60, "level map");
  auto* overlay = dynamic_cast<game::PopupManager*>(run.find("PopupManager"));
  if (!overlay) {
    std::cerr << "bench_level_frames: the level map has no popup overlay\n";
    return 1;
  }
  // What a tap on the level's button does.
  for (int boost = 1; boost <= 4; ++boost) game::ISBOOSTACTIVE[static_cast<std::size_t>(boost)] = false;
  game::LEVEL_NO = options.level;
  overlay->ShowLevelPopup(options.level);
  run.frames(kFramesBeforePlay, "level popup");
  const sim::KitchenBot::Tap tap = sim::tapCentreOf(host.engine());
  tap(*overlay->PlayButton);

  const std::size_t playFrom = run.count();
  kitchen::KitchenScene* kitchen = nullptr;
  while (!kitchen && run.count() < playFrom + 600) {
    run.frame("target popup");
    if (engine::Scene* scene = host.engine().director().runningScene())
      kitchen = dynamic_cast<kitchen::KitchenScene*>(scene->getChildByName("PlayArea"));
  }
  if (!kitchen) {
    std::cerr << "bench_level_frames: the kitchen did not open\n";
    return 1;
  }
  sim::KitchenBot bot(*kitchen, tap);
  std::size_t endFrame = 0;
  bool done = false;
  for (long i = 0; i < kMostFrames && !done; ++i) {
    bot.step();
    run.frame(endFrame ? "level end" : "kitchen");
    if (!endFrame && kitchen->getChildByName("PopupManager")) endFrame = run.count() - 1;
    done = bot.finished();
  }
  if (!done) {
    std::cerr << "bench_level_frames: the level did not end\n";
    return 1;
  }
  run.frames(kFramesAfterEnd, "level done");
  const std::optional<sim::BotResult> result = bot.result();

  std::printf("Level %d in the desktop host's window (%s renderer%s%s), %s\n", options.level, info.name,
              options.paced ? ", 60 frames a second" : ", unpaced", options.sound ? "" : ", no sound",
              result ? result->line().c_str() : "");
  const std::vector<Frame>& frames = run.recorded();
  report("the level map and its level popup, before Play", frames, 0, playFrom);
  report("the level, from Play to the level-done popup", frames, playFrom, frames.size());
  std::printf("the level's end (the overlay built): %.2f ms (main thread %.2f ms)\n", frames[endFrame].ms,
              frames[endFrame].cpuMs);
  // Wall time shows what a player sees; the main thread's own time what
  // the game itself spent, whatever else the machine was doing.
  std::vector<std::size_t> order(frames.size() - playFrom);
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = playFrom + i;
  const std::size_t shown = std::min<std::size_t>(8, order.size());
  for (const bool byWall : {true, false}) {
    const auto length = [&frames, byWall](std::size_t i) { return byWall ? frames[i].ms : frames[i].cpuMs; };
    std::partial_sort(order.begin(), order.begin() + long(shown), order.end(),
                      [&length](std::size_t a, std::size_t b) { return length(a) > length(b); });
    std::printf("the level's longest frames (%s):\n", byWall ? "wall" : "main thread");
    for (std::size_t k = 0; k < shown; ++k)
      std::printf("  #%zu %.2f ms, main thread %.2f ms (%s)\n", order[k], frames[order[k]].ms,
                  frames[order[k]].cpuMs, frames[order[k]].where.c_str());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory (max RSS): %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  host.hooks().onQuit();
  return 0;
}
