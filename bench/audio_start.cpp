// Starting and stopping the desktop's SDL_mixer audio on this machine. On
// a machine without a sound device the start fails: that failure should
// cost the launch next to nothing, while shutting SDL's audio down (it
// waits for its device watcher, about 0.1 s) is left to the end of the run.
// SDL_AUDIODRIVER chooses the driver as it does for the game.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/SdlMixerAudio.h"

namespace {

void BM_AudioStart(benchmark::State& state) {
  bool opened = false;
  for (auto _ : state) {
    auto audio = std::make_unique<engine::SdlMixerAudio>(nullptr);
    opened = audio->open();
    state.PauseTiming();
    audio.reset();
    state.ResumeTiming();
  }
  state.SetLabel(opened ? "device opened" : "no device");
}
BENCHMARK(BM_AudioStart)->Unit(benchmark::kMillisecond)->Iterations(20);

// The shutdown at the end of a run: SDL's watcher has gone to sleep by then.
void BM_AudioShutDownAfterARun(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto audio = std::make_unique<engine::SdlMixerAudio>(nullptr);
    audio->open();
    SDL_Delay(200);
    state.ResumeTiming();
    audio.reset();
  }
}
BENCHMARK(BM_AudioShutDownAfterARun)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
