// The window's renderer and the software canvas of the headless screenshots
// draw the same moment of the game alike. Needs a real display (the CTest
// runs it under Xvfb, where the window gets SDL's OpenGL renderer); with
// the dummy video driver it is skipped.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/content/PngCodec.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SoftwareCanvas.h"
#include "sim/GameCommands.h"
#include "sim/Host.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kBlock = 16;
// Filtering differs (the window smooths stretched pictures, the software
// canvas takes the nearest texel), so single pixels may differ along every
// edge of a drawn picture, the more so the more it shows; a 16 x 16 block's
// average is what a misplaced picture changes. No block may differ by more
// than this on average in any channel, nor all blocks by more than that.
constexpr double kMostBlockDifference = 24;
constexpr double kMostMeanDifference = 2;

struct Difference {
  double mean = 0;  // over every channel of every block
  double worstBlock = 0;
  int worstX = 0, worstY = 0;
};

Difference compare(const engine::RgbaImage& a, const engine::RgbaImage& b) {
  Difference d;
  double total = 0;
  int blocks = 0;
  for (int by = 0; by < a.height; by += kBlock) {
    for (int bx = 0; bx < a.width; bx += kBlock) {
      double sums[3] = {0, 0, 0};
      int count = 0;
      for (int y = by; y < std::min(by + kBlock, a.height); ++y) {
        for (int x = bx; x < std::min(bx + kBlock, a.width); ++x) {
          for (int c = 0; c < 3; ++c) sums[c] += int(a.at(x, y)[c]) - int(b.at(x, y)[c]);
          ++count;
        }
      }
      for (double sum : sums) {
        const double block = std::fabs(sum) / count;
        total += block;
        if (block > d.worstBlock) {
          d.worstBlock = block;
          d.worstX = bx, d.worstY = by;
        }
      }
      blocks += 3;
    }
  }
  d.mean = total / blocks;
  return d;
}

class RendererAgreement : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") || (driver && std::string(driver) == "dummy"))
      GTEST_SKIP() << "needs a display (run under Xvfb)";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the desktop host
    window_.reset(SDL_CreateWindow("agreement", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0));
    ASSERT_TRUE(window_) << SDL_GetError();
    windowRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!windowRenderer_) windowRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    ASSERT_TRUE(windowRenderer_) << SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(windowRenderer_.get(), &info);
    std::cout << "window renderer: " << info.name << "\n";
  }
  void TearDown() override {
    windowRenderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  engine::WindowHandle window_;
  engine::RendererHandle windowRenderer_;
};

TEST_F(RendererAgreement, WindowAndSoftwareCanvasDrawTheGameAlike) {
  std::ostringstream out;
  sim::HostOptions options;
  options.frameSize = {float(kWidth), float(kHeight)};
  sim::Host host(options, out);
  sim::addGameCommands(host);
  auto canvas = engine::SoftwareCanvas::create(kWidth, kHeight);
  ASSERT_TRUE(canvas);
  engine::SceneRenderer software(canvas->renderer());
  engine::SceneRenderer windowed(windowRenderer_.get());
  const std::filesystem::path shots = std::filesystem::path(QB_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(shots);

  ASSERT_EQ(host.runner().runLine("store set StoryFlag true", 1), sim::Outcome::Ok) << out.str();
  // The loading screen (its background is wider than the screen), then the
  // title after its entry.
  for (const auto& [moment, wait] : {std::pair{"loading", "wait 2.5"}, std::pair{"title", "wait 7"}}) {
    ASSERT_EQ(host.runner().runLine(wait, 2), sim::Outcome::Ok) << out.str();
    software.drawFrame(host.engine().director());
    windowed.drawFrame(host.engine().director());
    const auto fromSoftware = canvas->capture();
    const auto fromWindow = engine::captureRenderer(windowRenderer_.get());
    SDL_RenderPresent(windowRenderer_.get());
    ASSERT_TRUE(fromWindow);
    ASSERT_EQ(fromWindow->width, kWidth);
    ASSERT_EQ(fromWindow->height, kHeight);
    engine::writePng((shots / ("agreement_" + std::string(moment) + "_software.png")).string(), fromSoftware);
    engine::writePng((shots / ("agreement_" + std::string(moment) + "_window.png")).string(), *fromWindow);
    const Difference d = compare(fromSoftware, *fromWindow);
    std::cout << moment << ": mean difference " << d.mean << ", worst 16 x 16 block " << d.worstBlock << " at "
              << d.worstX << "," << d.worstY << "\n";
    EXPECT_LE(d.mean, kMostMeanDifference) << moment;
    EXPECT_LE(d.worstBlock, kMostBlockDifference) << moment << " at pixel " << d.worstX << "," << d.worstY;
  }
}

}  // namespace
