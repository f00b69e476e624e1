// The headless host's "screenshot FILE" draws the running scene with no
// display and writes it as PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/PngCodec.h"
#include "engine/render/Pixels.h"
#include "sim/Host.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ScreenshotCommandTest : public ::testing::Test {
 protected:
  ScreenshotCommandTest() {
    folder_ = fs::temp_directory_path() / ("qb-shot-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  ~ScreenshotCommandTest() override { fs::remove_all(folder_); }
  int run(sim::Host& host, const std::string& script) {
    std::istringstream in(script);
    return host.run(in);
  }
  fs::path folder_;
  std::ostringstream out_;
};

TEST_F(ScreenshotCommandTest, DemoSceneIsDrawnAtTheFrameSize) {
  struct Case {
    Size frame;
  };
  for (const Case c : {Case{{1024, 768}}, Case{{512, 384}}, Case{{1280, 720}}}) {
    sim::HostOptions options;
    options.frameSize = c.frame;
    sim::Host host(options, out_);
    const std::string file = (folder_ / "demo.png").string();
    ASSERT_EQ(run(host, "wait 0.5\nscreenshot " + file + "\n"), 0) << out_.str();
    std::optional<RgbaImage> shot = readPng(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, int(c.frame.width));
    EXPECT_EQ(shot->height, int(c.frame.height));
    // The white demo button (200 x 100 at the centre) and black around it.
    const auto px = [&](float x, float y) {
      return pixelAt(*shot, int(x * c.frame.width / 1024), int((768 - y) * c.frame.height / 768));
    };
    EXPECT_EQ(px(512, 384), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(px(512, 450), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(px(900, 700), (Rgba{0, 0, 0, 255}));
  }
}

TEST_F(ScreenshotCommandTest, UnwritableFileFailsTheRun) {
  std::ofstream(folder_ / "file") << "x";
  sim::Host host({}, out_);
  EXPECT_EQ(run(host, "screenshot " + (folder_ / "file" / "under-a-file.png").string() + "\n"), 1);
  EXPECT_NE(out_.str().find("cannot write"), std::string::npos) << out_.str();
}

}  // namespace
