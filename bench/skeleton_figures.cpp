// Twenty of the game's animated figures in one frame (the busiest kitchen
// shows about twelve): their tracks stepped and their poses computed, and
// the same posed and drawn on the 1024 x 768 software surface.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentSetup.h"
#include "engine/content/SkeletonNode.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareCanvas.h"

namespace {

using namespace engine;

// Builds a scene of twenty looping skeleton figures and times the work of one 1/60 s frame on it,
// once as stepping and posing alone and once with drawing added. Each benchmark makes its own
// Figures, whose constructor loads everything and runs a first step outside the timed loop. The
// drawing benchmark must also call attachCanvas before its first draw, because the canvas and
// renderer start out null.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFigures = 20;

struct Cast {
  const char* skeleton;
  const char* animation;
};

// Heroine views running and carrying, customers in their idles and moods.
constexpr Cast kCast[] = {
    {"25_6_19_VKT_girl_c", "Plat_idle_eb"},      {"25_6_19_VKT_girl_s", "Plat_run_2_hand"},
    {"25_6_19_VKT_girl_f", "Plat_run_l_hand"},   {"25_6_19_VKT_girl_b", "Plat_run_normal"},
    {"25_6_19_VKT_Character1", "Angry_1"},       {"25_6_19_VKT_Character2", "Lughf"},
    {"25_6_19_VKT_Character3", "Look_around"},   {"25_6_19_VKT_Character4", "Hii"},
    {"25_6_19_VKT_Character5", "Idle_eb_happy"}, {"25_6_19_VKT_main", "Random2"},
};

class Figures {
 public:
  Figures() : engine_(EngineOptions{.echoLog = false}) {
    installContent(engine_, {QB_DEFAULT_ASSETS_DIR});
    Scene* scene = Scene::create();
    for (int i = 0; i < kFigures; ++i) {
      // The ten cast entries are used in turn, so with twenty figures each appears twice: figures
      // 3 and 13 both take entry 3.
      const Cast& c = kCast[i % std::size(kCast)];
      SkeletonNode* figure = SkeletonNode::create(std::string(c.skeleton) + ".json", std::string(c.skeleton) + ".atlas");
      if (!figure->loaded() || !figure->setAnimation(1, c.animation, true)) std::abort();  // measure real figures
      // Two rows of ten: figure 13 stands at x = 60 + 3 * 100 = 360 and y = 60 + 1 * 360 = 420.
      figure->setPosition(float(60 + (i % 10) * 100), float(60 + (i / 10) * 360));
      figure->setScale(0.9f);
      scene->addChild(figure);
      figures_.push_back(figure);
    }
    engine_.director().runWithScene(scene);
    engine_.director().step(kFrame);
  }

  // One frame of time, then every figure's pose.
  void stepAndPose() {
    engine_.director().step(kFrame);
    for (SkeletonNode* f : figures_) benchmark::DoNotOptimize(f->pose().world().data());
  }

  void draw() {
    renderer_->drawFrame(engine_.director());
    // SDL may queue draw commands, so the flush makes them run inside the timed iteration instead
    // of a later one.
    SDL_RenderFlush(canvas_->renderer());
  }

  void attachCanvas() {
    canvas_ = SoftwareCanvas::create(1024, 768);
    renderer_ = std::make_unique<SceneRenderer>(canvas_->renderer());
  }

 private:
  // Members are destroyed in reverse order, so the renderer goes before the canvas whose SDL
  // renderer it was given, and the engine goes last.
  Engine engine_;
  std::vector<SkeletonNode*> figures_;
  std::unique_ptr<SoftwareCanvas> canvas_;
  std::unique_ptr<SceneRenderer> renderer_;
};

void BM_PoseTwentyFigures(benchmark::State& state) {
  Figures figures;
  for (auto _ : state) figures.stepAndPose();
  state.SetLabel("20 figures: tracks stepped, poses computed");
}

void BM_PoseAndDrawTwentyFigures(benchmark::State& state) {
  Figures figures;
  figures.attachCanvas();
  for (auto _ : state) {
    figures.stepAndPose();
    figures.draw();
  }
  state.SetLabel("20 figures posed and drawn, 1024x768 software surface");
}

}  // namespace

BENCHMARK(BM_PoseTwentyFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoseAndDrawTwentyFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
