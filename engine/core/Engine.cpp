#include "engine/core/Engine.h"

#include <cassert>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(EngineOptions options) {
  assert(!gEngine && "one engine at a time");
  gEngine = this;
  scheduler_ = std::make_unique<Scheduler>();
  director_ = std::make_unique<Director>(*scheduler_, [this] { if (postedRunner_) postedRunner_(); });
  director_->setFrameSize(options.frameSize);
  input_ = std::make_unique<InputDispatcher>(*director_);
}

Engine::~Engine() {
  input_->cancelAll();
  director_->releaseAll();
  scheduler_->clear();
  ReleasePool::shared().drain();
  input_.reset();
  director_.reset();
  scheduler_.reset();
  ReleasePool::shared().drain();
  components_.clear();  // after the nodes, which may still hold cached data
  gEngine = nullptr;
}

Engine& Engine::get() {
  if (!gEngine) {
    std::fprintf(stderr, "engine: used before an Engine was made\n");
    std::abort();
  }
  return *gEngine;
}

bool Engine::exists() { return gEngine != nullptr; }

std::optional<Size> Engine::pictureSize(const std::string& file) {
  std::optional<Size> size = pictureSizer_ ? pictureSizer_(file) : std::nullopt;
  if (!size) reportMissingAsset(file);
  return size;
}

std::optional<std::string> Engine::resolveAsset(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  if (assetResolver_) return assetResolver_(name);
  std::error_code ec;
  if (std::filesystem::is_regular_file(name, ec)) return name;
  return std::nullopt;
}

void Engine::reportMissingAsset(const std::string& name) {
  if (missing_.insert(name).second) std::fprintf(stderr, "engine: missing asset \"%s\"\n", name.c_str());
}

}  // namespace engine
