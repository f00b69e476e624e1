// A whole level of the first kitchen played by a test player headless:
// level 50 with a 660 s clock, dishes 1 to 12 and every tool unlocked. Its
// keep-clean and keep-every-customer targets are switched off so that the
// level runs its whole time however the player does. Today's test player
// and the planning one each play it; reports the game seconds played, the
// ratio of game time to wall time with and without the setup before the
// first frame, and that setup's time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchSupport.h"
#include "engine/content/ContentSetup.h"
#include "engine/core/Engine.h"
#include "game/kitchen/scene/PlayArea.h"
#include "game/shell/EngineWiring.h"
#include "game/shell/GameState.h"
#include "game/shell/LevelDesignTables.h"
#include "game/shell/SavedKeys.h"
#include "hostlib/AssetFolder.h"
#include "sim/KitchenBot.h"
#include "sim/plan/PlanningBot.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 50;
constexpr int kLevelSeconds = 660;
constexpr long kMostFrames = 60L * 60 * 30;

struct Played {
  double gameSeconds = 0;
  double setupSeconds = 0;  // content, store and scene before the first frame played
  bool ended = false;
};

// Each player behind one step: look, maybe tap, and say whether the
// level-done popup shows.
struct TodaysPlayer {
  sim::KitchenBot bot;
  TodaysPlayer(kitchen::KitchenScene& kitchen, engine::Engine& engine) : bot(kitchen, sim::tapCentreOf(engine)) {}
  bool stepAndSeeEnd() {
    bot.step();
    return bot.finished();
  }
};
struct PlanningPlayer {
  sim::PlanningBot bot;
  PlanningPlayer(kitchen::KitchenScene& kitchen, engine::Engine& engine)
      : bot(kitchen, sim::tapAt(engine), kFrame) {}
  bool stepAndSeeEnd() {
    bot.step();
    return bot.result().has_value();
  }
};

template <class Player>
Played playLevel() {
  const auto start = std::chrono::steady_clock::now();
  benchsupport::ScratchDir dir;
  engine::Engine engine(engine::EngineOptions{.seed = 5, .echoLog = false});
  engine.files().setWritablePath(dir.path().string() + "/");
  engine::installContent(engine, {sim::defaultAssetsDir()});
  game::ResetGameState();
  game::BindEngineServices();
  game::FillLevelDesignTables();
  for (int dish = 1; dish <= 14; ++dish) engine.store().setBool(game::keys::FoodUnlocked(dish), dish <= 12);
  for (int tool = 1; tool <= 5; ++tool) engine.store().setBool(game::keys::ToolUnlocked(tool), true);
  game::ISFOODUNLOCKED[14] = false;
  game::LEVEL_NO = kLevel;
  game::LPTIME = kLevelSeconds;
  game::ISTARGETON[kLevel][4] = false;
  game::ISTARGETON[kLevel][5] = false;

  engine::Director& director = engine.director();
  director.runWithScene(kitchen::PlayArea::createScene());
  director.step(kFrame);
  auto* area = dynamic_cast<kitchen::PlayArea*>(director.runningScene()->getChildByName("PlayArea"));
  Player player(*area, engine);
  Played played;
  played.setupSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (long frame = 0; frame < kMostFrames && !(played.ended = player.stepAndSeeEnd()); ++frame) {
    director.step(kFrame);
    played.gameSeconds += kFrame;
  }
  game::ResetGameState();
  return played;
}

template <class Player>
void wholeLevel(benchmark::State& state) {
  double gameSeconds = 0;
  double wallSeconds = 0;
  double setupSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const Played played = playLevel<Player>();
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += played.gameSeconds;
    setupSeconds += played.setupSeconds;
    if (!played.ended) state.SkipWithError("the level did not end");
  }
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["game_per_wall"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  // The same without the setup: how fast the level itself plays.
  const double playSeconds = wallSeconds - setupSeconds;
  state.counters["game_per_play_wall"] = playSeconds > 0 ? gameSeconds / playSeconds : 0;
  state.counters["setup_ms"] = 1000 * setupSeconds / static_cast<double>(state.iterations());
}

}  // namespace

static void BM_KitchenBotWholeLevel50(benchmark::State& state) { wholeLevel<TodaysPlayer>(state); }
static void BM_PlanningBotWholeLevel50(benchmark::State& state) { wholeLevel<PlanningPlayer>(state); }
BENCHMARK(BM_KitchenBotWholeLevel50)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanningBotWholeLevel50)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
