/*
 * Owns an engine, steps it by fixed virtual frames and puts it under the control of a script. The
 * constructor settles the data folder, builds the engine on it, opens the store and registers the
 * commands; hooks given later replace the default startup, pause and resume. Commands such as tap
 * only feed input, so a script follows them with wait or frames to let the scene move on.
 * Destruction runs in the reverse direction: shutdown hook, engine, then the temporary folder.
 */
#include "sim/Host.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "engine/content/ContentSetup.h"
#include "hostlib/AssetFolder.h"
#include "hostlib/ContentDescribers.h"
#include "hostlib/DemoScene.h"
#include "hostlib/NumberArgs.h"
#include "sim/ServiceCommands.h"
#ifdef QB_HAVE_RENDER
#include "sim/ScreenshotCommand.h"
#endif

namespace sim {

namespace fs = std::filesystem;
using engine::Node;
using engine::Vec2;

Host::Host(HostOptions options, std::ostream& out) : options_(std::move(options)), out_(out), runner_(out) {
  dataDir_ = options_.dataDir;
  if (dataDir_.empty()) {
    std::string pattern = (fs::temp_directory_path() / "quillbarrow-sim-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so pattern holds the new folder's path
    // afterwards. If it fails, dataDir_ stays empty and nothing is marked for removal.
    if (mkdtemp(pattern.data())) {
      dataDir_ = pattern;
      ownsDataDir_ = true;
    }
  } else {
    std::error_code ec;
    // The error_code form does not throw, and a folder that already exists is no error.
    fs::create_directories(dataDir_, ec);
  }
  if (!dataDir_.empty() && dataDir_.back() != '/') dataDir_ += '/';

  engine_ = std::make_unique<engine::Engine>(
      engine::EngineOptions{.frameSize = options_.frameSize, .seed = options_.seed, .echoLog = true});
  // The writable path has to be set before the store is opened, because the store opens in that
  // directory.
  engine_->files().setWritablePath(dataDir_);
  dataDir_ = engine_->files().writablePath();  // absolute from here on
  if (options_.assetsDir.empty()) options_.assetsDir = defaultAssetsDir();
  if (!options_.assetsDir.empty()) engine_->files().setSearchPaths({options_.assetsDir});
  engine_->openStoreInWritableDirectory();
  engine::CalendarTime start;
  // An empty or unreadable clock text leaves the engine's clock as it is.
  if (!options_.clock.empty() && parseCalendarTime(options_.clock, start)) engine_->clock().set(start);
  engine::installPictureSizer(*engine_);
  addContentDescribers(dump_);
  startup_ = [this] { engine_->director().runWithScene(DemoScene::createScene()); };
  setAppHooks({}, {});
  // startup_ is looked up when the starter runs, not now, so a startup set after construction
  // replaces the demo scene.
  runner_.setStarter([this] { if (startup_) startup_(); });
  addCoreCommands();
  addServiceCommands(*this);
#ifdef QB_HAVE_RENDER
  addScreenshotCommand(*this);
#endif
}

Host::~Host() {
  // The hook runs while the engine still exists, and the engine goes before the folder that holds
  // its store.
  if (shutdown_) shutdown_();
  engine_.reset();
  // Only a folder made by the constructor is deleted; one named in the options is kept.
  if (ownsDataDir_) {
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }
}

// An empty function selects the default, which stops or starts the director's animation, so both
// hooks can be called from construction on.
void Host::setAppHooks(std::function<void()> onPause, std::function<void()> onResume) {
  auto& director = engine_->director();
  onPause_ = onPause ? std::move(onPause) : std::function<void()>([&director] { director.stopAnimation(); });
  onResume_ = onResume ? std::move(onResume) : std::function<void()>([&director] { director.startAnimation(); });
}

void Host::stepFrames(long frames) {
  // The end is checked before each frame, so a scene that ends the director cuts a long wait
  // short. Zero frames do nothing.
  for (long i = 0; i < frames && !engine_->director().hasEnded(); ++i) engine_->director().step(kFrameSeconds);
}

int Host::run(std::istream& script) {
  const int status = runner_.runScript(script);
  // The summary is printed even when the script stopped early, and the status is passed on
  // unchanged.
  out_ << "sim: " << runner_.expectsRun() << " expects, " << runner_.expectsFailed() << " failed\n";
  return status;
}

Node* Host::findNode(const std::string& name) {
  engine::Scene* scene = engine_->director().runningScene();
  return scene ? scene->findByName(name) : nullptr;
}

namespace {

// A virtual day at most: a larger wait is a typing slip, not a test.
constexpr NumberRange kWaitSeconds{0, 86400, false};
// The same virtual day as for wait, counted in frames: 86400 * 60 = 5184000.
constexpr NumberRange kFrameCount{0, 86400 * 60, true};
// Design coordinates, with room for points off the screen.
constexpr NumberRange kCoordinate{-100000, 100000, false};

bool onScreen(Vec2 p) {
  return p.isFinite() && p.x >= 0 && p.x <= engine::kDesignSize.width && p.y >= 0 &&
         p.y <= engine::kDesignSize.height;
}

}  // namespace

void Host::addCoreCommands() {
  auto& r = runner_;
  auto& input = engine_->input();

  r.add("wait", {"wait SECONDS", 1, 1, false, [this](const Args& a) {
    std::string why;
    const auto s = readNumber(a[0], kWaitSeconds, why);
    if (!s) return CommandResult::bad("wait takes seconds: " + why);
    // Rounded to the nearest frame: 0.01 s is 0.6 and steps one frame, 0.008 s is 0.48 and steps
    // none.
    stepFrames(std::lround(*s * 60.0));
    return CommandResult::ok();
  }});
  r.add("frames", {"frames N", 1, 1, false, [this](const Args& a) {
    std::string why;
    const auto n = readNumber(a[0], kFrameCount, why);
    if (!n) return CommandResult::bad("frames takes a count: " + why);
    stepFrames(std::lround(*n));
    return CommandResult::ok();
  }});
  r.add("tap", {"tap X Y", 2, 2, false, [&input](const Args& a) {
    std::string why;
    const auto x = readNumber(a[0], kCoordinate, why);
    // y is read only after a good x, so why still names the first bad value.
    const auto y = x ? readNumber(a[1], kCoordinate, why) : std::nullopt;
    if (!x || !y) return CommandResult::bad("tap takes design coordinates: " + why);
    // Both touch events go out with no frame between them, at the same point.
    input.touchBegan(1, {float(*x), float(*y)});
    input.touchEnded(1, {float(*x), float(*y)});
    return CommandResult::ok();
  }});
  r.add("tap-node", {"tap-node NAME", 1, 1, false, [this, &input](const Args& a) {
    Node* n = findNode(a[0]);
    if (!n) return CommandResult::failed("no node named " + a[0] + " in the running scene");
    const engine::Rect box = n->worldBoundingBox();
    const Vec2 centre{box.midX(), box.midY()};
    // Unlike tap, which accepts points off the screen, this refuses a node whose centre lies
    // outside the design area. The edges count as inside.
    if (!onScreen(centre))
      return CommandResult::failed(a[0] + " is off screen at (" + formatNumber(centre.x) + "," +
                                   formatNumber(centre.y) + ")");
    input.touchBegan(1, centre);
    input.touchEnded(1, centre);
    return CommandResult::ok();
  }});
  r.add("drag", {"drag X1 Y1 X2 Y2", 4, 4, false, [this, &input](const Args& a) {
    double v[4];
    // All four numbers are read before the touch begins, so a bad line never leaves a finger down.
    for (std::size_t i = 0; i < 4; ++i) {
      std::string why;
      const auto c = readNumber(a[i], kCoordinate, why);
      if (!c) return CommandResult::bad("drag takes four design coordinates: " + why);
      v[i] = *c;
    }
    const Vec2 from{float(v[0]), float(v[1])}, to{float(v[2]), float(v[3])};
    constexpr int kSteps = 10;  // one move a frame, as a finger would
    input.touchBegan(1, from);
    for (int i = 1; i <= kSteps; ++i) {
      stepFrames(1);
      // Each move is measured from the start, so no error adds up: from x 100 to 300 the first
      // move is at 120, the fifth at 200 and the tenth at 300.
      input.touchMoved(1, from + (to - from) * (float(i) / kSteps));
    }
    input.touchEnded(1, to);
    return CommandResult::ok();
  }});
  r.add("key back", {"key back", 0, 0, false, [&input](const Args&) {
    input.keyReleased(engine::KeyCode::Back);
    return CommandResult::ok();
  }});
  // The hook is read from the host at each call, so one set after registration is used.
  r.add("app pause", {"app pause", 0, 0, false, [this](const Args&) { onPause_(); return CommandResult::ok(); }});
  r.add("app resume", {"app resume", 0, 0, false, [this](const Args&) { onResume_(); return CommandResult::ok(); }});
  r.add("print scene", {"print scene", 0, 0, false, [this](const Args&) {
    out_ << "scene " << runningLayerClass(engine_->director()) << "\n";
    return CommandResult::ok();
  }});
  r.add("print tree", {"print tree", 0, 0, false, [this](const Args&) {
    // Without a running scene nothing is printed and the command still succeeds.
    if (auto* scene = engine_->director().runningScene()) dump_.printTree(*scene, out_);
    return CommandResult::ok();
  }});
  r.add("print node", {"print node NAME", 1, 1, false, [this](const Args& a) {
    Node* n = findNode(a[0]);
    if (!n) return CommandResult::failed("no node named " + a[0]);
    dump_.printNode(*n, out_);
    return CommandResult::ok();
  }});
  r.add("expect node", {"expect node NAME FIELD VALUE", 3, 3, false, [this](const Args& a) {
    Node* n = findNode(a[0]);
    // A missing node is a failed expectation here, so the script goes on, whereas in print node it
    // ends the run.
    if (!n) return CommandResult::expectFailed("no node named " + a[0] + " in the running scene");
    auto seen = dump_.field(*n, a[1]);
    // An unknown field counts as a mistake in the script itself, so it stops the run as a bad
    // line.
    if (!seen) return CommandResult::bad("unknown node field " + a[1]);
    if (!valuesMatch(*seen, a[2]))
      return CommandResult::expectFailed(a[0] + " " + a[1] + " is " + *seen + ", expected " + a[2]);
    return CommandResult::ok();
  }});
  r.add("expect scene", {"expect scene NAME", 1, 1, false, [this](const Args& a) {
    const std::string seen = runningLayerClass(engine_->director());
    if (seen != a[0]) return CommandResult::expectFailed("running scene is " + seen + ", expected " + a[0]);
    return CommandResult::ok();
  }});
}

}  // namespace sim
