#include "engine/services/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(fn));
}

std::size_t MainThreadQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queued_);
  }
  // Run outside the lock: a drained function may post again.
  for (auto& fn : batch) fn();
  return batch.size();
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return queued_.size();
}

}  // namespace engine
