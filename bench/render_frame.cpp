// One frame drawn by SDL's software renderer (the headless screenshot path,
// and the window's when no GPU is there), on a 1024 x 768 surface:
//  - 1,000 sprites of 64 x 64 under mixed scales (mirrors included),
//    opacities and a few tints, upright or rotated, with or without 100
//    labels; beside them the same sprites through SDL's own copy calls with
//    every rectangle worked out beforehand (the floor a copy-based renderer
//    can reach) and through triangles only (how every sprite was drawn
//    before the copy path);
//  - the first kitchen at its busiest, and with the level-done popup and the
//    finale's confetti over it, with the desktop's smooth scaling.
// Prints the ratios and the kitchen's frames a second at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BusyKitchen.h"
#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/DesignView.h"
#include "engine/render/QuadDrawing.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareCanvas.h"
#include "game/shell/PopupManager.h"

namespace {

using namespace engine;

constexpr int kSprites = 1000;
constexpr float kSide = 64;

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
  std::vector<Sprite*> sprites;

  Bench(bool textured, bool rotated, int labels = 0) {
    engine.setPictureSizer([](const std::string&) { return Size{kSide, kSide}; });
    renderer = std::make_unique<SceneRenderer>(canvas->renderer(), pictureFinderOf(generatedPicture));
    Scene* scene = Scene::create();
    const char* names[] = {"a.png", "bb.png", "ccc.png", "dddd.png"};
    for (int i = 0; i < kSprites; ++i) {
      Sprite* s = textured ? Sprite::create(names[i % 4]) : Sprite::create();
      if (!textured) s->setContentSize({kSide, kSide});
      s->setPosition(float((i * 37) % 1024), float((i * 53) % 768));
      if (rotated) s->setRotation(float(i % 8 == 0 ? 0 : (i * 7) % 360));
      s->setScale(i % 5 == 0 ? -1.0f : 0.75f + float(i % 3) * 0.25f, 1.0f);
      s->setOpacity(std::uint8_t(i % 4 == 0 ? 128 : 255));
      if (i % 10 == 0) s->setColor({255, 200, 160});  // a few tinted, as on a game screen
      scene->addChild(s, i % 7);
      sprites.push_back(s);
    }
    for (int i = 0; i < labels; ++i) {
      Label* label = Label::createWithSystemFont("Order " + std::to_string(i) + ": soup", "Arial", 20);
      label->setPosition(float(60 + (i % 8) * 120), float(40 + (i / 8) * 55));
      if (i % 3 == 0) label->enableOutline({0, 0, 0, 255}, 2);
      scene->addChild(label, 10);
    }
    engine.director().runWithScene(scene);
    renderer->drawFrame(engine.director());  // textures made
  }
};

void drawFrame(benchmark::State& state, bool textured, bool rotated, int labels = 0) {
  Bench bench(textured, rotated, labels);
  for (auto _ : state) {
    bench.renderer->drawFrame(bench.engine.director());
    SDL_RenderFlush(bench.canvas->renderer());
  }
  state.SetLabel(labels ? "1000 sprites + 100 labels" : "1000 sprites");
}

// One sprite as SDL's copy call takes it.
struct Copy {
  SDL_Texture* texture = nullptr;
  SDL_FRect dst{};
  double degrees = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  Uint8 alpha = 255;
  SDL_Color tint{255, 255, 255, 255};
};

// The same sprites, each through SDL_RenderCopyExF with its rectangle,
// turn, mirror, opacity and tint worked out beforehand.
void drawWithSdlCopies(benchmark::State& state, bool rotated) {
  Bench bench(true, rotated);
  const Affine view = designToPixels(1024, 768);
  std::vector<Copy> copies;
  for (Sprite* s : bench.sprites) {
    const Vec2 centre = view.apply(s->position());
    const float w = kSide * std::fabs(s->scaleX()), h = kSide * std::fabs(s->scaleY());
    const Color3 c = s->color();
    copies.push_back({bench.renderer->textures().texture(s->pictureName()), {centre.x - w / 2, centre.y - h / 2, w, h},
                      s->rotation(), s->scaleX() < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, s->opacity(),
                      {c.r, c.g, c.b, 255}});
  }
  SDL_Renderer* r = bench.canvas->renderer();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Copy& c : copies) {
      SDL_SetTextureAlphaMod(c.texture, c.alpha);
      SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
      if (c.degrees == 0 && c.flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, c.texture, nullptr, &c.dst);
      else SDL_RenderCopyExF(r, c.texture, nullptr, &c.dst, c.degrees, nullptr, c.flip);
    }
    SDL_RenderFlush(r);
  }
  for (const Copy& c : copies) {
    SDL_SetTextureAlphaMod(c.texture, 255);
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
  }
  state.SetLabel("1000 sprites, SDL's copy calls alone");
}

// The same sprites through triangles only.
void drawWithGeometry(benchmark::State& state, bool rotated) {
  Bench bench(true, rotated);
  const Affine view = designToPixels(1024, 768);
  SDL_Renderer* r = bench.canvas->renderer();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (Sprite* s : bench.sprites) {
      const Color3 c = s->color();
      drawQuadAsGeometry(r, view * s->nodeToWorldTransform(), {{0, 0}, s->contentSize()},
                         bench.renderer->textures().texture(s->pictureName()), {}, {c.r, c.g, c.b, s->opacity()});
    }
    SDL_RenderFlush(r);
  }
  state.SetLabel("1000 sprites, triangles only");
}

void BM_SoftwareFrame1000UprightSprites(benchmark::State& state) { drawFrame(state, true, false); }
void BM_SoftwareFrame1000RotatedSprites(benchmark::State& state) { drawFrame(state, true, true); }
void BM_SoftwareFrame1000UprightPanels(benchmark::State& state) { drawFrame(state, false, false); }
void BM_SoftwareFrame1000RotatedPanels(benchmark::State& state) { drawFrame(state, false, true); }
// A game-like screen: upright sprites and 100 labels (their textures are
// made once and reused while the text stays).
void BM_SoftwareFrame1000SpritesAnd100Labels(benchmark::State& state) { drawFrame(state, true, false, 100); }
void BM_SdlCopies1000UprightSprites(benchmark::State& state) { drawWithSdlCopies(state, false); }
void BM_SdlCopies1000RotatedSprites(benchmark::State& state) { drawWithSdlCopies(state, true); }
void BM_Triangles1000UprightSprites(benchmark::State& state) { drawWithGeometry(state, false); }
void BM_Triangles1000RotatedSprites(benchmark::State& state) { drawWithGeometry(state, true); }

void BM_SoftwareFrameBusyKitchen(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the desktop window
  benchsupport::BusyKitchen kitchen;
  kitchen.fill();
  std::unique_ptr<SoftwareCanvas> canvas = SoftwareCanvas::create(1024, 768);
  SceneRenderer renderer(canvas->renderer());
  int frame = 0;
  for (auto _ : state) {
    if (++frame == benchsupport::BusyKitchen::kFramesPerKitchen) {
      state.PauseTiming();
      kitchen.fill();
      frame = 0;
      state.ResumeTiming();
    }
    kitchen.director().step(benchsupport::BusyKitchen::kFrame);
    renderer.drawFrame(kitchen.director());
    SDL_RenderFlush(canvas->renderer());
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel("every unit cooking, engine step and drawing");
}

// The level-done popup over the kitchen, with the finale's confetti: the
// heaviest moment of a level to draw.
void BM_SoftwareFrameLevelDone(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  benchsupport::BusyKitchen kitchen;
  kitchen::PlayArea& area = kitchen.open();
  std::unique_ptr<SoftwareCanvas> canvas = SoftwareCanvas::create(1024, 768);
  SceneRenderer renderer(canvas->renderer());
  game::PopupManager* overlay = game::PopupManager::create();
  area.addChild(overlay, 100);
  for (const char* file : {"25_6_19_VKT_Before_LC_PopupParticle.plist", "25_6_19_VKT_LC_LConfettiParticle.plist",
                           "25_6_19_VKT_LC_RConfettiParticle.plist"}) {
    ParticleSystem* confetti = ParticleSystem::create(file);
    confetti->setPosition(512, 700);
    area.addChild(confetti, 500);
  }
  overlay->ShowLevelDone(2, 5, 4, 45, 6, 3);
  for (int i = 0; i < 90; ++i) {
    kitchen.director().step(benchsupport::BusyKitchen::kFrame);
    renderer.drawFrame(kitchen.director());
  }
  for (auto _ : state) {
    kitchen.director().step(benchsupport::BusyKitchen::kFrame);
    renderer.drawFrame(kitchen.director());
    SDL_RenderFlush(canvas->renderer());
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
  state.SetLabel("the level-done popup opening over the kitchen, confetti flying");
}

BENCHMARK(BM_SoftwareFrame1000SpritesAnd100Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame1000UprightSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlCopies1000UprightSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Triangles1000UprightSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame1000RotatedSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlCopies1000RotatedSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Triangles1000RotatedSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame1000UprightPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame1000RotatedPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrameBusyKitchen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftwareFrameLevelDone)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reports as usual and keeps each benchmark's time for the comparison.
class ComparingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      if (!run.error_occurred) milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> milliseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ComparingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& ms = reporter.milliseconds;
  auto compare = [&ms](const char* what, const char* ours, const char* sdl, const char* triangles) {
    if (!ms.contains(ours) || !ms.contains(sdl) || !ms.contains(triangles)) return;
    std::printf("%s: ours %.1f ms, SDL's copy calls %.1f ms (ratio %.2f), triangles only %.1f ms\n", what,
                ms.at(ours), ms.at(sdl), ms.at(ours) / ms.at(sdl), ms.at(triangles));
  };
  std::printf("\n");
  compare("1000 upright sprites", "BM_SoftwareFrame1000UprightSprites", "BM_SdlCopies1000UprightSprites",
          "BM_Triangles1000UprightSprites");
  compare("1000 rotated sprites", "BM_SoftwareFrame1000RotatedSprites", "BM_SdlCopies1000RotatedSprites",
          "BM_Triangles1000RotatedSprites");
  if (ms.contains("BM_SoftwareFrameBusyKitchen"))
    std::printf("busy kitchen: %.1f ms a frame, %.0f fps (goal >= 30)\n", ms.at("BM_SoftwareFrameBusyKitchen"),
                1000.0 / ms.at("BM_SoftwareFrameBusyKitchen"));
  benchmark::Shutdown();
  return 0;
}
