// One frame drawn by the software renderer (the headless screenshot path,
// and the window's path when no GPU is there): 1,000 sprites of 64 x 64,
// with or without 100 labels,
// under mixed scales (mirrors included), opacities and tints, upright or
// rotated, on a 1024 x 768 surface.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/content/Label.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareCanvas.h"

namespace {

using namespace engine;

// Pictures made in memory: a few tinted squares with a soft edge.
std::optional<RgbaImage> generatedPicture(const std::string& name) {
  RgbaImage image(64, 64);
  const auto seed = std::uint8_t(name.size() * 40);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      std::uint8_t* p = image.at(x, y);
      p[0] = std::uint8_t(x * 4), p[1] = std::uint8_t(y * 4), p[2] = seed, p[3] = std::uint8_t(x < 4 || y < 4 ? 128 : 255);
    }
  return image;
}

struct Bench {
  Engine engine;
  std::unique_ptr<SoftwareCanvas> canvas = SoftwareCanvas::create(1024, 768);
  std::unique_ptr<SceneRenderer> renderer;

  Bench(bool textured, bool rotated, int labels = 0) {
    engine.setPictureSizer([](const std::string&) { return Size{64, 64}; });
    renderer = std::make_unique<SceneRenderer>(canvas->renderer(), generatedPicture);
    Scene* scene = Scene::create();
    const char* names[] = {"a.png", "bb.png", "ccc.png", "dddd.png"};
    for (int i = 0; i < 1000; ++i) {
      Sprite* s = textured ? Sprite::create(names[i % 4]) : Sprite::create();
      if (!textured) s->setContentSize({64, 64});
      s->setPosition(float((i * 37) % 1024), float((i * 53) % 768));
      if (rotated) s->setRotation(float(i % 8 == 0 ? 0 : (i * 7) % 360));
      s->setScale(i % 5 == 0 ? -1.0f : 0.75f + float(i % 3) * 0.25f, 1.0f);
      s->setOpacity(std::uint8_t(i % 4 == 0 ? 128 : 255));
      if (i % 10 == 0) s->setColor({255, 200, 160});  // a few tinted, as on a game screen
      scene->addChild(s, i % 7);
    }
    for (int i = 0; i < labels; ++i) {
      Label* label = Label::createWithSystemFont("Order " + std::to_string(i) + ": soup", "Arial", 20);
      label->setPosition(float(60 + (i % 8) * 120), float(40 + (i / 8) * 55));
      if (i % 3 == 0) label->enableOutline({0, 0, 0, 255}, 2);
      scene->addChild(label, 10);
    }
    engine.director().runWithScene(scene);
  }
};

void drawFrame(benchmark::State& state, bool textured, bool rotated, int labels = 0) {
  Bench bench(textured, rotated, labels);
  for (auto _ : state) {
    bench.renderer->drawFrame(bench.engine.director());
    SDL_RenderFlush(bench.canvas->renderer());
  }
  state.SetLabel(labels ? "1000 sprites + 100 labels, 1024x768 software surface"
                        : "1000 sprites, 1024x768 software surface");
}

// Upright sprites (most of a game screen) take SDL's rectangle fast path;
// rotated ones go through its triangle rasteriser.
void BM_SoftwareFrame1000UprightSprites(benchmark::State& state) { drawFrame(state, true, false); }
void BM_SoftwareFrame1000RotatedSprites(benchmark::State& state) { drawFrame(state, true, true); }
void BM_SoftwareFrame1000UprightPanels(benchmark::State& state) { drawFrame(state, false, false); }
void BM_SoftwareFrame1000RotatedPanels(benchmark::State& state) { drawFrame(state, false, true); }

// A game-like screen: upright sprites and 100 labels (their textures are
// made once and reused while the text stays).
void BM_SoftwareFrame1000SpritesAnd100Labels(benchmark::State& state) { drawFrame(state, true, false, 100); }

BENCHMARK(BM_SoftwareFrame1000SpritesAnd100Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame1000UprightSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame1000RotatedSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame1000UprightPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame1000RotatedPanels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
