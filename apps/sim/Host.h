#pragma once
// The headless host: the engine with no window, stepped on virtual time at
// a fixed 1/60 s, driven by a script (see ScriptRunner for the rules).
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "hostlib/FrameSize.h"
#include "hostlib/NodeDump.h"
#include "hostlib/ScriptRunner.h"

namespace sim {

struct HostOptions {
  unsigned seed = 1;
  std::string dataDir = {};    // writable directory; empty: a fresh temporary one
  std::string assetsDir = {};  // asset search path
  engine::Size frameSize = engine::kDesignSize;
  std::string scene = {};      // a registered scene to open instead of the game
  std::string clock = {};      // "YYYY-MM-DD HH:MM:SS": the local clock starts there
};

class Host {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  Host(HostOptions options, std::ostream& out);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  engine::Engine& engine() { return *engine_; }
  ScriptRunner& runner() { return runner_; }
  NodeDump& dump() { return dump_; }
  std::ostream& out() { return out_; }
  const HostOptions& options() const { return options_; }
  // Always ends with a separator.
  const std::string& dataDir() const { return dataDir_; }

  // What starts the first scene; runs before the first command that needs
  // a running game (default: the built-in demo scene).
  void setStartup(std::function<void()> startup) { startup_ = std::move(startup); }
  // The application going to the background and coming back.
  void setAppHooks(std::function<void()> onPause, std::function<void()> onResume);
  // Runs when the host is destroyed, with the engine still alive.
  void setShutdown(std::function<void()> shutdown) { shutdown_ = std::move(shutdown); }

  void stepFrames(long frames);
  int run(std::istream& script);

  // Finds a node by name in the running scene.
  engine::Node* findNode(const std::string& name);

 private:
  void addCoreCommands();

  HostOptions options_;
  std::ostream& out_;
  std::string dataDir_;
  bool ownsDataDir_ = false;
  std::unique_ptr<engine::Engine> engine_;
  ScriptRunner runner_;
  NodeDump dump_;
  std::function<void()> startup_;
  std::function<void()> onPause_, onResume_;
  std::function<void()> shutdown_;
};

}  // namespace sim
