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

// Feeds one-line or two-line scripts to a headless host and judges it by its exit code, its output
// and the PNG left behind. Each test works in a temporary folder of its own, made before the test
// and removed with everything in it afterwards.
class ScreenshotCommandTest : public ::testing::Test {
 protected:
  ScreenshotCommandTest() {
    // Process id and test name keep test processes running side by side out of each other's files.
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
      // Turns a design point into a pixel of this frame, with rows counted from the top. At 1280 x
      // 720, (512, 384) becomes column 640, row 360.
      return pixelAt(*shot, int(x * c.frame.width / 1024), int((768 - y) * c.frame.height / 768));
    };
    EXPECT_EQ(px(512, 384), (Rgba{255, 255, 255, 255}));
    // The button reaches up to y 434, so 450 is just above it.
    EXPECT_EQ(px(512, 450), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(px(900, 700), (Rgba{0, 0, 0, 255}));
  }
}

TEST_F(ScreenshotCommandTest, APathOutsideAnExistingFolderFailsTheRunAndMakesNothing) {
  // A plain file standing where the first path needs a folder.
  std::ofstream(folder_ / "file") << "x";
  struct Case {
    fs::path path;
    const char* says;
  };
  const Case cases[] = {
      {folder_ / "file" / "under-a-file.png", "cannot write"},
      {folder_ / "missing" / "deeper" / "shot.png", "no folder"},
  };
  for (const Case& c : cases) {
    // A fresh stream for each case keeps one case's message from satisfying the next one's search.
    std::ostringstream out;
    sim::Host host({}, out);
    std::istringstream in("screenshot " + c.path.string() + "\n");
    EXPECT_EQ(host.run(in), 1) << c.path;
    EXPECT_NE(out.str().find("cannot write"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
  }
  // The failed command must not leave behind folders it made on the way to the file.
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

}  // namespace
