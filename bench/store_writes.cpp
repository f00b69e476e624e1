// The durable store under the game's heaviest pattern: a set followed by a
// flush, 10,000 times (each flush is one committed, fsynced transaction).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/services/AssetLog.h"
#include "engine/services/SqliteStore.h"

namespace {

// Times SqliteStore on 200 numbered integer keys, LEVELSTAR0 to LEVELSTAR199, with one benchmark
// flushing after each write and the other reading back values stored and flushed before its timed
// loop starts.
std::vector<std::string> keyNames() {
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back("LEVELSTAR" + std::to_string(i));
  return keys;
}

void StoreSetThenFlush(benchmark::State& state) {
  benchsupport::ScratchDir dir;
  engine::AssetLog log(false);
  engine::SqliteStore store(dir.path(), log);
  const auto keys = keyNames();
  int i = 0;
  for (auto _ : state) {
    // The keys come round again: write 200 returns to LEVELSTAR0 with the value 200, so 10,000
    // writes give each key 50 different values.
    store.setInt(keys[static_cast<std::size_t>(i) % keys.size()], i);
    store.flush();
    ++i;
  }
  state.counters["writes_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}
// Wall time is measured because waiting for the disk uses little CPU time; the rate counter then
// divides by it too.
BENCHMARK(StoreSetThenFlush)->Iterations(10'000)->UseRealTime()->Unit(benchmark::kMicrosecond);

void StoreRead(benchmark::State& state) {
  benchsupport::ScratchDir dir;
  engine::AssetLog log(false);
  engine::SqliteStore store(dir.path(), log);
  const auto keys = keyNames();
  for (std::size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], static_cast<int>(i));
  store.flush();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.getInt(keys[i++ % keys.size()]));
}
BENCHMARK(StoreRead);

}  // namespace

BENCHMARK_MAIN();
