/*
 * Builds the engine's parts, hands them out through one global pointer and takes them down in a
 * fixed order. The director gets the scheduler and a function for posted work, and the input
 * dispatcher gets the director. Store and audio can be swapped at run time, and passing null
 * brings back the built-in default.
 */
#include "engine/core/Engine.h"

#include <cstdio>
#include <cstdlib>

#include "engine/services/AudioRecorder.h"
#include "engine/services/MemoryStore.h"
#include "engine/services/SoundFileProbe.h"
#include "engine/services/SqliteStore.h"

namespace engine {
namespace {
Engine* gEngine = nullptr;
}  // namespace

// The headless audio hears what a device would: a sound found through the
// asset paths that holds sound data. A missing file is reported by the
// lookup; one that holds no sound is reported here.
std::unique_ptr<AudioRecorder> Engine::makeRecorder() {
  // The lambda looks files_ up on each call, so files_ must exist by the time a sound is checked.
  return std::make_unique<AudioRecorder>([this](std::string_view file) {
    const std::string path = files_->fullPathForFilename(file);
    if (path.empty()) return false;
    if (soundFormatOfFile(path) != SoundFormat::None) return true;
    reportMissingAsset(std::string(file));
    return false;
  });
}

Engine::Engine(EngineOptions options)
    : log_(options.echoLog), random_(options.seed) {
  if (gEngine) {  // nodes find their engine through one pointer
    std::fprintf(stderr, "engine: only one Engine may live at a time\n");
    std::abort();
  }
  gEngine = this;
  files_ = std::make_unique<FileUtils>(log_);
  store_ = std::make_unique<MemoryStore>();
  audio_ = makeRecorder();
  postedRunner_ = [this] { mainQueue_.drain(); };
  scheduler_ = std::make_unique<Scheduler>();
  // Goes through postedRunner_ on each frame instead of copying it, so a runner set later takes
  // effect and an empty one skips the step.
  director_ = std::make_unique<Director>(*scheduler_, [this] { if (postedRunner_) postedRunner_(); });
  director_->setFrameSize(options.frameSize);
  input_ = std::make_unique<InputDispatcher>(*director_);
}

Engine::~Engine() {
  // Claimed touches hold references to nodes and would keep them alive past the release of the
  // scenes.
  input_->cancelAll();
  director_->releaseAll();
  scheduler_->clear();
  ReleasePool::shared().drain();
  // Taken down in reverse order of making, since the dispatcher refers to the director and the
  // director to the scheduler.
  input_.reset();
  director_.reset();
  scheduler_.reset();
  // Settles releases made while those parts were being destroyed.
  ReleasePool::shared().drain();
  if (store_) store_->flush();
  components_.clear();  // after the nodes, which may still hold cached data
  // Cleared after the teardown above, so nodes destroyed there can still call get().
  gEngine = nullptr;
}

void Engine::setStore(std::unique_ptr<KeyValueStore> store) {
  // The old store is flushed before it is dropped; its entries are not copied to the new one.
  if (store_) store_->flush();
  store_ = store ? std::move(store) : std::make_unique<MemoryStore>();
}

void Engine::openStoreInWritableDirectory() {
  setStore(std::make_unique<SqliteStore>(files_->writablePath(), log_));
}

void Engine::setAudio(std::unique_ptr<AudioEngine> audio) {
  audio_ = audio ? std::move(audio) : makeRecorder();
}

Engine& Engine::get() {
  if (!gEngine) {
    std::fprintf(stderr, "engine: used before an Engine was made\n");
    std::abort();
  }
  return *gEngine;
}

bool Engine::exists() { return gEngine != nullptr; }

void Engine::setPicturePreparer(const void* owner, PicturePreparer preparer) {
  picturePreparer_ = std::move(preparer);
  // An empty preparer leaves no owner behind.
  picturePreparerOwner_ = picturePreparer_ ? owner : nullptr;
}

void Engine::clearPicturePreparer(const void* owner) {
  // A renderer that has already been succeeded by another can go away without removing the newer
  // one's preparer.
  if (owner != picturePreparerOwner_) return;
  picturePreparer_ = nullptr;
  picturePreparerOwner_ = nullptr;
}

std::optional<Size> Engine::pictureSize(const std::string& file) {
  // With no sizer set, every picture counts as missing and is reported.
  std::optional<Size> size = pictureSizer_ ? pictureSizer_(file) : std::nullopt;
  if (!size) reportMissingAsset(file);
  return size;
}


}  // namespace engine
