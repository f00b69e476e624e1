#pragma once
// The engine context: one per process (or per test), owning the director,
// the scheduler, the input dispatcher and the services. Game code reaches it
// through Engine::get().
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Input.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Input.h"
#include "engine/core/Scheduler.h"

namespace engine {

struct EngineOptions {
  Size frameSize = kDesignSize;
  unsigned seed = 1;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The live engine; there is exactly one while any node exists.
  static Engine& get();
  static bool exists();

  Director& director() { return *director_; }
  Scheduler& scheduler() { return *scheduler_; }
  InputDispatcher& input() { return *input_; }

  // Pictures: the size of a named picture, or nothing when it is missing.
  using PictureSizer = std::function<std::optional<Size>(const std::string&)>;
  void setPictureSizer(PictureSizer sizer) { pictureSizer_ = std::move(sizer); }
  std::optional<Size> pictureSize(const std::string& file);

  // Asset names to full paths. Without a resolver only a name that is
  // itself an existing file path is found.
  using AssetResolver = std::function<std::optional<std::string>(const std::string&)>;
  void setAssetResolver(AssetResolver resolver) { assetResolver_ = std::move(resolver); }
  std::optional<std::string> resolveAsset(const std::string& name) const;

  // One object of type T per engine (caches of the content nodes and the
  // like), made on first use and destroyed with the engine, after every node.
  template <class T>
  T& component() {
    auto& slot = components_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // Each missing asset is reported once per name.
  void reportMissingAsset(const std::string& name);
  const std::set<std::string>& missingAssets() const { return missing_; }

  // Step 2 of the frame: whatever runs functions posted to the main thread.
  void setPostedFunctionRunner(std::function<void()> runner) { postedRunner_ = std::move(runner); }

 private:
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Director> director_;
  std::unique_ptr<InputDispatcher> input_;
  PictureSizer pictureSizer_;
  AssetResolver assetResolver_;
  std::map<std::type_index, std::shared_ptr<void>> components_;
  std::set<std::string> missing_;
  std::function<void()> postedRunner_;
};

}  // namespace engine
