// Content nodes: what a screen build and a busy kitchen frame cost.
//  - picture sizes: the first sprite of a picture decodes the whole PNG (a
//    damaged file must count as missing); later ones hit the cache;
//  - labels: layout of a typical text (the game relabels counters often);
//  - a frame of the kitchen's particle emitters and skeleton views.
#include <benchmark/benchmark.h>

#include <fstream>

#include "BenchSupport.h"
#include "engine/content/ContentSetup.h"
#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/content/PictureCache.h"
#include "engine/content/PngCodec.h"
#include "engine/content/SkeletonNode.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Gives each pixel a value that depends on its place, so the PNG is not one flat colour. The casts
// keep the low eight bits: at x = 300, y = 5 the bytes are 44, 5 and 41. Alpha stays at 255
// throughout.
void writePicture(const std::filesystem::path& path, int w, int h) {
  RgbaImage image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.at(x, y);
      p[0] = std::uint8_t(x); p[1] = std::uint8_t(y); p[2] = std::uint8_t(x ^ y); p[3] = 255;
    }
  writePng(path.string(), image);
}

}  // namespace

// Times a cache miss: the picture is written once, then each pass empties the cache off the clock
// and asks a new sprite for its size.
static void BM_SpriteSizeFirstUse(benchmark::State& state) {
  benchsupport::ScratchDir dir;
  const int side = static_cast<int>(state.range(0));
  writePicture(dir.path() / "Big.png", side, side * 3 / 4);
  Engine e(EngineOptions{.echoLog = false});
  installContent(e, {dir.path().string()});
  for (auto _ : state) {
    state.PauseTiming();
    // Without this, only the first pass would decode the file and the rest would measure the
    // cached case.
    e.component<PictureCache>().clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(Sprite::create("Big.png")->contentSize());
  }
  // The picture is 4:3, so side 128 gives 128 x 96 = 12,288 pixels and side 1024 gives 786,432.
  state.counters["pixels"] = side * side * 3 / 4;
}
BENCHMARK(BM_SpriteSizeFirstUse)->Arg(128)->Arg(1024)->Unit(benchmark::kMicrosecond);

static void BM_SpriteSizeCached(benchmark::State& state) {
  benchsupport::ScratchDir dir;
  writePicture(dir.path() / "Big.png", 1024, 768);
  Engine e(EngineOptions{.echoLog = false});
  installContent(e, {dir.path().string()});
  // Fills the cache before the clock starts, so that the loop sees only hits.
  Sprite::create("Big.png");
  for (auto _ : state) benchmark::DoNotOptimize(Sprite::create("Big.png")->contentSize());
}
BENCHMARK(BM_SpriteSizeCached)->Unit(benchmark::kMicrosecond);

static void BM_LabelRelayout(benchmark::State& state) {
  benchsupport::ScratchDir dir;
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before installContent runs.
  std::ofstream(dir.path() / "fonts.map")
      << "file\tfonts/NotoSansCJKsc-Regular.otf\t/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc\t2\n";
  Engine e(EngineOptions{.echoLog = false});
  installContent(e, {dir.path().string()});
  // Arg(1) gives the label a width of 300, Arg(0) a width of 0.
  Label* label = Label::createWithTTF("", "fonts/NotoSansCJKsc-Regular.otf", 20, {state.range(0) ? 300.0f : 0, 0});
  // The label joins no scene, so this reference holds it for the whole loop.
  Ref<Label> keep(label);
  int n = 0;
  for (auto _ : state) {
    // The number changes on every pass, so the same text is never set twice running; the modulo
    // keeps it to three digits at most.
    label->setString("Serve " + std::to_string(n++ % 1000) + " samosas to the guards before the bell rings");
    benchmark::DoNotOptimize(label->contentSize());
  }
}
BENCHMARK(BM_LabelRelayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_KitchenEffectsFrame(benchmark::State& state) {
  benchsupport::ScratchDir dir;
  std::ofstream(dir.path() / "smoke.plist")
      << "<plist><dict><key>duration</key><real>-1</real><key>maxParticles</key><integer>40</integer>"
         "<key>particleLifespan</key><real>2</real><key>speed</key><real>30</real><key>angleVariance</key>"
         "<real>20</real><key>gravityy</key><real>10</real></dict></plist>";
  std::ofstream(dir.path() / "hero.json") << R"({"slots": ["body"], "animations": {"Idle": {"duration": 2}}})";
  std::ofstream(dir.path() / "hero.atlas") << "hero.png\n";
  Engine e(EngineOptions{.echoLog = false});
  installContent(e, {dir.path().string()});
  Scene* scene = Scene::create();
  e.director().runWithScene(scene);
  for (int i = 0; i < 10; ++i) scene->addChild(ParticleSystem::create("smoke.plist"));
  for (int i = 0; i < 10; ++i) {
    SkeletonNode* s = SkeletonNode::create("hero.json", "hero.atlas");
    // Looping matters: the animation lasts 2 s, and the timed frames start 3 s in.
    s->setAnimation(1, "Idle", true);
    scene->addChild(s);
  }
  // 180 steps make 3 s of game time, longer than the 2 s particle lifespan in the plist.
  for (int i = 0; i < 180; ++i) e.director().step(1.0f / 60.0f);  // emitters full
  for (auto _ : state) e.director().step(1.0f / 60.0f);
  // Worked out from ten emitters and the plist's maxParticles of 40, not counted; change it along
  // with them.
  state.counters["particles"] = 10 * 40;
}
BENCHMARK(BM_KitchenEffectsFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
