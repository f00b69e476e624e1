#pragma once
// Functions handed to the main thread. Any thread may post(); the main
// thread calls drain() once per frame (after actions and timers), which runs
// what was posted, in posting order, on the caller's thread. A function posted
// while a drain runs (by a drained function or another thread) waits for the
// next drain, so one drain always ends. Posted functions must not throw.
// Functions still queued when the queue is destroyed are dropped unrun.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void post(std::function<void()> fn);
  // Runs everything posted before this call; answers how many ran.
  std::size_t drain();
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace engine
