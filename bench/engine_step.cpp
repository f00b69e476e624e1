// One engine frame with 2,000 nodes and 500 running actions (plus timers),
// the budget a busy kitchen must stay far under (16.7 ms a frame).
#include <benchmark/benchmark.h>

#include "engine/core/Action.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

using namespace engine;

// Builds a two-level tree, spreads the actions over it and times the director's step alone, with
// no drawing.
static void BM_EngineStep(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  const int actions = static_cast<int>(state.range(1));
  Engine e;
  Scene* scene = Scene::create();
  e.director().runWithScene(scene);
  std::vector<Node*> all;
  for (int i = 0; i < nodes; ++i) {
    // Every tenth sprite hangs from the scene and the nine after it hang from that sprite: 37 goes
    // under 30. With 2,000 nodes that makes 200 groups of ten.
    Node* parent = all.empty() || i % 10 == 0 ? static_cast<Node*>(scene) : all[std::size_t(i / 10 * 10)];
    Sprite* s = Sprite::create();
    s->setContentSize({40, 40});
    s->setPosition(float(i % 1024), float(i % 768));
    parent->addChild(s, i % 7);
    all.push_back(s);
  }
  for (int i = 0; i < actions; ++i) {
    // Steps of three reach index 1497 for 500 actions, so no node gets two; a larger count could
    // wrap round.
    Node* n = all[std::size_t(i * 3 % nodes)];
    switch (i % 4) {
      case 0: n->runAction(repeatForever(sequence(moveBy(1.0f, {10, 0}), moveBy(1.0f, {-10, 0})))); break;
      case 1: n->runAction(repeatForever(easeSineInOut(scaleTo(0.7f, 1.2f)))); break;
      case 2: n->runAction(repeatForever(sequence(fadeTo(0.5f, 128), fadeTo(0.5f, 255), callFunc([] {})))); break;
      // A quarter of the "actions" are these timers, 125 of 500.
      default: n->schedule("tick", [n](float) { n->setTag(n->tag() + 1); }, 0.25f); break;
    }
  }
  // Keeps the new scene's first step out of the timing.
  e.director().step(1.0f / 60.0f);
  for (auto _ : state) e.director().step(1.0f / 60.0f);
  state.counters["nodes"] = nodes;
  state.counters["actions"] = actions;
}
BENCHMARK(BM_EngineStep)->Args({2000, 500})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
