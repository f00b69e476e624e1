#pragma once
// A clean game shell for each test: globals at their start values, the
// engine hooks unbound except a fresh in-memory store, no bridge back end.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <vector>

#include "engine/services/MemoryStore.h"
#include "game/platform/BrixelBridge.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"

namespace game::testing {

// Stands in for the engine's main-thread queue: work waits until run.
class TestMainQueue {
 public:
  MainThreadPoster poster() {
    return [this](std::function<void()> work) {
      std::lock_guard lock(mutex_);
      pending_.push_back(std::move(work));
    };
  }
  // Runs what has been posted so far; answers how many ran.
  int RunPosted() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(pending_);
    }
    for (auto& work : batch) work();
    return static_cast<int>(batch.size());
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ResetEngineHooks();
    BindSaveStore(store);
    BrixelBridge::SetBackend(nullptr);
  }
  void TearDown() override {
    BrixelBridge::SetBackend(nullptr);
    ResetEngineHooks();
    ResetGameState();
  }

  engine::MemoryStore store;
};

// Local time on a given day of month (month and year fixed unless given).
inline LocalTime At(int day, int hour, int minute, int second, int month = 5, int yearsSince1900 = 124) {
  return {second, minute, hour, day, month, yearsSince1900};
}

}  // namespace game::testing
