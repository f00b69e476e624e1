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
#include "engine/services/AssetLog.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/LocalClock.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Random.h"
#include "engine/core/Input.h"
#include "engine/core/Scheduler.h"
#include "engine/services/AssetLog.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/LocalClock.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Random.h"

namespace engine {

class AudioRecorder;

struct EngineOptions {
  Size frameSize = kDesignSize;
  unsigned seed = 1;
  // Echo log lines (missing assets included) to standard error.
  bool echoLog = true;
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

  // Services. Until a host says otherwise: an in-memory store, a recorder
  // for audio (recording only plays of sound files found through the asset
  // paths), the real local clock.
  AssetLog& log() { return log_; }
  FileUtils& files() { return *files_; }
  KeyValueStore& store() { return *store_; }
  void setStore(std::unique_ptr<KeyValueStore> store);
  // Opens the durable store in the writable directory.
  void openStoreInWritableDirectory();
  AudioEngine& audio() { return *audio_; }
  void setAudio(std::unique_ptr<AudioEngine> audio);
  Random& random() { return random_; }
  LocalClock& clock() { return clock_; }
  MainThreadQueue& mainQueue() { return mainQueue_; }

  // Pictures: the size of a named picture, or nothing when it is missing.
  using PictureSizer = std::function<std::optional<Size>(const std::string&)>;
  void setPictureSizer(PictureSizer sizer) { pictureSizer_ = std::move(sizer); }
  std::optional<Size> pictureSize(const std::string& file);
  // A part of the scene about to be shown has its pictures decoded ahead of
  // need by the renderer that answers (the one drawing the window); with
  // none, nothing happens. It never changes what the game does.
  using PicturePreparer = std::function<void(Node& subtree)>;
  void setPicturePreparer(const void* owner, PicturePreparer preparer);
  // Only the owner that set it takes it away.
  void clearPicturePreparer(const void* owner);
  void preparePictures(Node& subtree) {
    if (picturePreparer_) picturePreparer_(subtree);
  }

  // One object of type T per engine (caches of the content nodes and the
  // like), made on first use and destroyed with the engine, after every node.
  template <class T>
  T& component() {
    auto& slot = components_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // Each missing asset is reported once per name.
  void reportMissingAsset(const std::string& name) { log_.reportMissingAsset(name); }
  std::vector<std::string> missingAssets() const { return log_.missingAssets(); }

  // Step 2 of the frame runs the main-thread queue; a test may replace it.
  void setPostedFunctionRunner(std::function<void()> runner) { postedRunner_ = std::move(runner); }

 private:
  std::unique_ptr<AudioRecorder> makeRecorder();

  AssetLog log_;
  std::unique_ptr<FileUtils> files_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<AudioEngine> audio_;
  Random random_;
  LocalClock clock_;
  MainThreadQueue mainQueue_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Director> director_;
  std::unique_ptr<InputDispatcher> input_;
  PictureSizer pictureSizer_;
  PicturePreparer picturePreparer_;
  const void* picturePreparerOwner_ = nullptr;
  std::map<std::type_index, std::shared_ptr<void>> components_;
  std::function<void()> postedRunner_;
};

}  // namespace engine
