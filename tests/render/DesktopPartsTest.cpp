// The desktop host's pieces that need no window: options, the data folder,
// mouse and key mapping.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "desktop/DesktopOptions.h"
#include "desktop/InputMapping.h"
#include "desktop/LaunchClock.h"
#include "desktop/RendererChoice.h"

using namespace desktop;

namespace {

// Calls the desktop host's option parser, launch clock, renderer choice, data folder and input
// mapping directly, without opening a window. The option tests go through parse(), which puts a
// program name in front of the arguments, because the parser takes them in argv form, and collects
// what it prints so that a test can search it. The other tests call their functions over small
// tables of cases or single values. The data folder test changes the process environment and puts
// it back at its end.
ParsedOptions parse(std::vector<const char*> args, std::string* printed = nullptr) {
  args.insert(args.begin(), "quillbarrow");
  std::ostringstream out;
  ParsedOptions parsed = parseDesktopOptions(int(args.size()), args.data(), out);
  if (printed) *printed = out.str();
  return parsed;
}

TEST(DesktopOptions, AcceptsTheHeadlessHostsOptionsAndItsOwn) {
  const ParsedOptions p = parse({"--data-dir", "/tmp/d", "--assets", "/a", "--seed", "42", "--scene", "Kitchen",
                                 "--frame-size", "800x600", "--banner-height", "90", "--fullscreen"});
  ASSERT_EQ(p.status, ParseStatus::Run);
  EXPECT_EQ(p.options.dataDir, "/tmp/d");
  EXPECT_EQ(p.options.assetsDir, "/a");
  EXPECT_EQ(p.options.seed, 42u);
  EXPECT_EQ(p.options.scene, "Kitchen");
  EXPECT_EQ(p.options.frameSize, (engine::Size{800, 600}));
  EXPECT_EQ(p.options.bannerHeight, 90);
  EXPECT_TRUE(p.options.fullscreen);

  // An empty command line must be runnable, so the frame size needs a usable default and cannot
  // stay zero.
  const ParsedOptions defaults = parse({});
  EXPECT_EQ(defaults.status, ParseStatus::Run);
  EXPECT_EQ(defaults.options.frameSize, (engine::Size{1280, 720}));
  EXPECT_FALSE(defaults.options.fullscreen);
  EXPECT_EQ(parse({"--help"}).status, ParseStatus::Help);
}

TEST(DesktopOptions, LaunchTimeIsPrintedOnlyWhenAskedFor) {
  EXPECT_FALSE(parse({}).options.printLaunchTime);
  EXPECT_TRUE(parse({"--print-launch-time"}).options.printLaunchTime);
  std::string usage;
  parse({"--help"}, &usage);
  EXPECT_NE(usage.find("--print-launch-time"), std::string::npos);
}

TEST(LaunchClock, CountsFromTheProcessStart) {
  const double first = millisecondsSinceProcessStart();
  EXPECT_GT(first, 0);  // this test process has run a while already
  // Ten minutes in milliseconds, 600000: loose enough for a slow machine, yet far below what a
  // clock counting from the epoch would give.
  EXPECT_LT(first, 10 * 60 * 1000.0);
  // Equal is allowed, as two calls may fall within one tick of the clock.
  EXPECT_GE(millisecondsSinceProcessStart(), first);
}

TEST(RendererChoice, SoftwareIntoTheWindowImageOnlyWithoutAGpu) {
  struct Case {
    bool gpu;
    const char* requested;
    Uint32 flags;
    const char* framebufferAcceleration;
  };
  // A null and an empty request both count as no request, and then the GPU decides. A named
  // renderer wins either way: flags of 0 ask SDL for no particular kind, even for "software" on a
  // machine with a GPU.
  for (const Case& c : {Case{true, nullptr, SDL_RENDERER_ACCELERATED, ""}, Case{false, nullptr, SDL_RENDERER_SOFTWARE, "0"},
                        Case{false, "", SDL_RENDERER_SOFTWARE, "0"}, Case{false, "opengl", 0, ""},
                        Case{true, "software", 0, ""}}) {
    const RendererChoice choice = chooseRenderer(c.gpu, c.requested);
    // Streaming a null char pointer is undefined, so the message shows a dash for it.
    EXPECT_EQ(choice.flags, c.flags) << c.gpu << " " << (c.requested ? c.requested : "-");
    EXPECT_EQ(choice.framebufferAcceleration, c.framebufferAcceleration);
  }
}

TEST(DesktopOptions, RejectsBadValuesWithTheReason) {
  // Each entry is one command line with a single fault; "0x10" is a width of 0 and a height of 10,
  // not a hexadecimal number. The nan entries matter because nan compares false with every bound,
  // so a plain "below or above" range test would let it through.
  const std::vector<std::vector<const char*>> bad = {
      {"--frame-size", "big"}, {"--frame-size", "0x10"}, {"--seed", "-1"}, {"--seed", "1.5"},
      {"--banner-height", "x"}, {"--data-dir"}, {"--nonsense"},
      // Numbers outside their range (found by trying the host from outside).
      {"--frame-size", "nanxnan"}, {"--frame-size", "infx768"}, {"--seed", "1e30"}, {"--banner-height", "inf"},
      {"--level", "nan"}, {"--boost", "1e10"}};
  for (const auto& args : bad) {
    std::string printed;
    EXPECT_EQ(parse(args, &printed).status, ParseStatus::Bad) << args[0];
    EXPECT_NE(printed.find("usage:"), std::string::npos);
  }
}

TEST(DesktopOptions, DataFolderFollowsXdg) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied before the first setenv, which may invalidate what getenv returned. Later the old
  // pointers serve only to tell an unset variable from an empty one.
  const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  setenv("HOME", "/home/cook", 1);
  EXPECT_EQ(defaultDataDir(), "/xdg/data/quillbarrow/");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);  // the XDG rule: only absolute paths count
  EXPECT_EQ(defaultDataDir(), "/home/cook/.local/share/quillbarrow/");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultDataDir(), "/home/cook/.local/share/quillbarrow/");
  // A failed EXPECT does not end the test, so these lines are still reached; an ASSERT above could
  // leave the changed environment to later tests.
  savedXdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

TEST(InputMapping, WindowPointsScaleToTheFrame) {
  struct Case {
    engine::Vec2 window;
    engine::Size windowSize, frame;
    engine::Vec2 expected;
  };
  // Each axis scales by frame over window: 400 * 1024 / 800 = 512 and 300 * 768 / 600 = 384. The
  // zero-sized window would divide by zero, so its point must come through unchanged.
  const std::vector<Case> cases = {
      {{512, 384}, {1024, 768}, {1024, 768}, {512, 384}},
      {{400, 300}, {800, 600}, {1024, 768}, {512, 384}},  // resized window
      {{0, 600}, {800, 600}, {1280, 720}, {0, 720}},
      {{10, 10}, {0, 0}, {1024, 768}, {10, 10}},  // a window with no size yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windowToFrame(c.window, c.windowSize, c.frame), c.expected);
    // A window without a size has no scale to undo, so the way back is checked for the others
    // only.
    if (c.windowSize.width > 0) {
      EXPECT_EQ(frameToWindow(c.expected, c.windowSize, c.frame), c.window);
    }
  }
}

TEST(InputMapping, EscapeAndBackspaceAreBack) {
  EXPECT_EQ(engineKey(SDLK_ESCAPE), engine::KeyCode::Back);
  EXPECT_EQ(engineKey(SDLK_BACKSPACE), engine::KeyCode::Back);
  EXPECT_EQ(engineKey(SDLK_AC_BACK), engine::KeyCode::Back);
  EXPECT_EQ(engineKey(SDLK_RETURN), engine::KeyCode::Enter);
  // A key without a mapping gives an empty result, not a fallback code, so the caller can tell it
  // from a real one.
  EXPECT_FALSE(engineKey(SDLK_a));
  EXPECT_FALSE(engineKey(SDLK_F12));  // the host's own screenshot key
}

}  // namespace
