// The first kitchen under load: one frame (engine step plus the kitchen's
// cooking, walking and idle work) with every station unit cooking and the
// heroine walking, and the build of the whole kitchen scene.
#include <benchmark/benchmark.h>

#include "BusyKitchen.h"

using benchsupport::BusyKitchen;

static void BM_KitchenFrameEveryStationCooking(benchmark::State& state) {
  BusyKitchen kitchen;
  kitchen.fill();
  int frame = 0;
  for (auto _ : state) {
    if (++frame == BusyKitchen::kFramesPerKitchen) {
      state.PauseTiming();
      kitchen.fill();
      frame = 0;
      state.ResumeTiming();
    }
    kitchen.director().step(BusyKitchen::kFrame);
  }
}
BENCHMARK(BM_KitchenFrameEveryStationCooking)->Unit(benchmark::kMicrosecond);

static void BM_KitchenBuild(benchmark::State& state) {
  BusyKitchen kitchen;
  kitchen.open();  // pictures decoded once, as after the first level
  for (auto _ : state) {
    kitchen.director().runWithScene(kitchen::PlayArea::createScene());
    kitchen.director().step(BusyKitchen::kFrame);
  }
}
BENCHMARK(BM_KitchenBuild)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
