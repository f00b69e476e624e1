// The desktop host in-process on SDL's dummy video driver (a window with a
// memory framebuffer): the loop, the hooks, the mouse and F12, and the
// no-display exit. The same script runs under Xvfb in render.desktop_xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DesktopHostFixture.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopMain.h"
#include "engine/content/PngCodec.h"
#include "engine/render/Pixels.h"
#include "engine/services/SqliteStore.h"
#include "render/RenderFixture.h"

using namespace desktop;
namespace fs = std::filesystem;

namespace {

using DesktopHostTest = qbtest::DesktopHostFixture;

// Runs a DesktopHost inside the test process and watches it through its exit status, its hooks,
// its output and the screenshots it writes. A test opens the host, wraps or replaces its hooks,
// and only then drives it with run() or single frames, because the startup hook is what builds the
// scene. A script can feed in clicks, keys and window events between frames, and its expect lines
// check the state at that moment.
TEST_F(DesktopHostTest, RunsTheSceneAndCallsEachHookOnceInTurn) {
  const DesktopOptions options = demoOptions(
      "data",
      "frames 3\n"
      "click 512 384\n"
      "frames 2\n"
      "expect node Button tag 1\n"
      "key F12\n"
      "frames 1\n"
      "expect screenshot 512 400 255 255 255\n"
      "window focus-lost\n"
      "window minimize\n"  // a second loss is no second pause
      "frames 1\n"
      "expect animating false\n"
      "window restore\n"
      "window focus-gained\n"
      "frames 1\n"
      "expect animating true\n"
      "close\n");
  DesktopHost host(options, out_);
  std::string error;
  ASSERT_TRUE(host.open(error)) << error;
  int starts = 0, pauses = 0, resumes = 0, quits = 0;
  // Copied before setHooks replaces them, so each counter can pass the call on. Without
  // game.startup() there would be no demo scene for the script to click on.
  const DesktopHooks game = host.hooks();
  int storedAtQuit = 0;
  // Designated initialisers must follow the order in which DesktopHooks declares its members.
  host.setHooks({.startup = [&] {
                   ++starts;
                   game.startup();
                   host.engine().store().setInt("Coins", 7);
                 },
                 .onPause = [&] { ++pauses; game.onPause(); },
                 .onResume = [&] { ++resumes; game.onResume(); },
                 .onQuit = [&] {
                   ++quits;
                   game.onQuit();
                   // The flush made it durable: a second reader of the file sees it.
                   engine::AssetLog log(false);
                   // Read after game.onQuit(), through a second store on the same folder, so the 7
                   // has to come from disk and not from the host's memory.
                   storedAtQuit = engine::SqliteStore(host.dataDir(), log).getInt("Coins");
                 }});
  EXPECT_EQ(host.run(), 0) << out_.str();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(pauses, 1);
  // Restoring the window and regaining focus are two events but one resume, just as the two losses
  // are one pause.
  EXPECT_EQ(resumes, 1);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(storedAtQuit, 7);
  EXPECT_EQ(host.lastScreenshot(), host.dataDir() + "screenshot-001.png");
  const std::optional<engine::RgbaImage> shot = engine::readPng(host.lastScreenshot());
  ASSERT_TRUE(shot);
  // The picture is in window pixels, while the script's positions are in design units, where 512
  // 384 is the middle.
  EXPECT_EQ(shot->width, 1280);  // the window's first size
  EXPECT_EQ(shot->height, 720);
}

TEST_F(DesktopHostTest, DirectorEndEndsTheLoopThroughTheQuitHook) {
  DesktopOptions options;
  options.dataDir = folder_.string();
  DesktopHost host(options, out_);
  std::string error;
  ASSERT_TRUE(host.open(error)) << error;
  int quits = 0;
  DesktopHooks hooks = host.hooks();
  // The old hook is copied into the lambda before the assignment replaces it. Calling hooks.onQuit
  // through a reference would make the new hook call itself without end.
  hooks.onQuit = [&quits, quit = hooks.onQuit] {
    ++quits;
    quit();  // the game's own: the bridge goes with the host
  };
  hooks.startup = [&host, start = hooks.startup] {
    start();
    // Ends the director from a timer, while the loop is already running. start() has to come
    // first, since it sets up the running scene that holds the timer.
    host.engine().director().runningScene()->scheduleOnce("end", [&host](float) { host.engine().director().end(); }, 0.05f);
  };
  host.setHooks(hooks);
  EXPECT_EQ(host.run(), 0);
  EXPECT_EQ(quits, 1);
}

TEST_F(DesktopHostTest, ARelativeDataFolderIsMadeAbsoluteOnce) {
  const fs::path saved = fs::current_path();
  fs::current_path(folder_);
  DesktopOptions options;
  options.dataDir = "data";
  {
    // The host is not opened here, so the constructor alone must resolve the path. It ends in one
    // slash, which lets file names be added directly.
    DesktopHost host(options, out_);
    EXPECT_EQ(host.dataDir(), (folder_ / "data").string() + "/");
    EXPECT_EQ(host.engine().files().writablePath(), host.dataDir());
  }
  // The working directory belongs to the whole process, so it is put back for later tests and
  // before the fixture removes the folder. The checks above use EXPECT, because an ASSERT would
  // return before this line.
  fs::current_path(saved);
}

TEST_F(DesktopHostTest, BadScriptLineEndsWithStatusTwo) {
  DesktopOptions options;
  options.dataDir = folder_.string();
  // The first line is valid and the second is not. open() still succeeds, so the error comes from
  // run(), as status 2 and a message.
  options.scriptPath = writeScript("frames 1\nfly away\n");
  DesktopHost host(options, out_);
  std::string error;
  ASSERT_TRUE(host.open(error)) << error;
  EXPECT_EQ(host.run(), 2);
  EXPECT_NE(out_.str().find("unknown command"), std::string::npos) << out_.str();
}

TEST_F(DesktopHostTest, WithoutADisplayItExplainsXvfbAndExitsTwo) {
  // A null value removes the variable, which takes back the dummy driver chosen by the fixture.
  // With both display variables gone too, SDL finds no screen; env_ restores all three after the
  // test.
  env_.set("SDL_VIDEODRIVER", nullptr);
  env_.set("DISPLAY", nullptr);
  env_.set("WAYLAND_DISPLAY", nullptr);
  const char* argv[] = {"quillbarrow", "--data-dir", folder_.c_str()};
  std::ostringstream err;
  EXPECT_EQ(desktopMain(3, argv, out_, err), 2);
  EXPECT_NE(err.str().find("xvfb-run -a scripts/play.sh"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("DISPLAY=:99"), std::string::npos);
  // An unreadable option value ends with the same status 2 as a missing display.
  const char* bad[] = {"quillbarrow", "--frame-size", "huge"};
  EXPECT_EQ(desktopMain(3, bad, out_, err), 2);
}

}  // namespace

namespace {

using DesktopHostTest = qbtest::DesktopHostFixture;

// The window's software renderer keeps opaque pictures in the window's own
// layout: they must still show, fade and sit under see-through ones as any.
TEST_F(DesktopHostTest, PicturesOfEveryKindShowInTheWindowAsDrawn) {
  const std::filesystem::path art = folder_ / "art";
  std::filesystem::create_directories(art);
  auto write = [&art](const char* name, engine::Rgba colour) {
    engine::RgbaImage image(100, 100);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
      image.pixels[i] = colour.r, image.pixels[i + 1] = colour.g, image.pixels[i + 2] = colour.b,
      image.pixels[i + 3] = colour.a;
    // An ASSERT in a lambda leaves only the lambda, so the test goes on after a failed write. It
    // also requires the lambda to return nothing.
    ASSERT_TRUE(engine::writePng((art / name).string(), image));
  };
  write("red.png", {255, 0, 0, 255});
  write("green.png", {0, 255, 0, 255});
  write("glass.png", {0, 0, 255, 128});
  DesktopOptions options;
  options.dataDir = (folder_ / "data").string();
  options.assetsDir = art.string() + "/";
  options.frameSize = engine::kDesignSize;  // a window pixel per design unit
  DesktopHost host(options, out_);
  std::string error;
  ASSERT_TRUE(host.open(error)) << error;
  // Starts from empty hooks instead of host.hooks(), so only the pictures added below are in the
  // scene.
  DesktopHooks hooks;
  hooks.startup = [&host] {
    engine::Scene* scene = engine::Scene::create();
    auto add = [scene](const char* file, engine::Vec2 at, std::uint8_t opacity) {
      engine::Sprite* s = engine::Sprite::create(file);
      s->setPosition(at);
      s->setOpacity(opacity);
      scene->addChild(s);
    };
    add("red.png", {200, 400}, 255);
    add("green.png", {400, 400}, 128);  // half faded, over black
    add("red.png", {600, 400}, 255);
    add("glass.png", {600, 400}, 255);  // see-through blue over red
    host.engine().director().runWithScene(scene);
  };
  host.setHooks(hooks);
  // run() is not used here, so startup is called by hand. The screenshot must be requested before
  // the step, because that frame writes it.
  host.hooks().startup();
  host.requestScreenshot();
  host.stepFrame(1.0f / 60);
  const std::optional<engine::RgbaImage> shot = engine::readPng(host.lastScreenshot());
  ASSERT_TRUE(shot) << out_.str();
  // Turns a design height into a picture row: 400 becomes row 368.
  auto seen = [&shot](int x, int y) { return engine::pixelAt(*shot, x, 768 - y); };
  EXPECT_TRUE(near(seen(200, 400), kRed));
  // Opacity 128 over black leaves 255 * 128 / 255 = 128 of the green.
  EXPECT_TRUE(near(seen(400, 400), {0, 128, 0, 255}));
  // The glass has alpha 128, so it adds 128 of blue and lets 255 - 128 = 127 of the red through.
  // This needs the glass added after the red picture beneath it.
  EXPECT_TRUE(near(seen(600, 400), {127, 0, 128, 255}));
  EXPECT_TRUE(near(seen(300, 400), kBlack));
}

}  // namespace
