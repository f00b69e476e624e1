#pragma once
// A few background threads running jobs in the order they were submitted,
// for work that must not hold up a frame (decoding pictures). A job's result
// comes back through its future; the main thread polls or waits on it.
// Jobs must not touch the engine's services (they are main-thread only).
// Destroying the pool drops the jobs not yet started and waits for the
// running ones; their futures then report a broken promise.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  explicit WorkerPool(unsigned threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  template <class Fn>
  auto submit(Fn fn) -> std::future<decltype(fn())> {
    auto task = std::make_shared<std::packaged_task<decltype(fn())()>>(std::move(fn));
    auto result = task->get_future();
    enqueue([task] { (*task)(); });
    return result;
  }
  // Jobs submitted and not yet started.
  std::size_t queued() const;

  // Threads for a pool that leaves a core to the main thread, 1..limit.
  static unsigned sparedThreads(unsigned limit);

 private:
  void enqueue(std::function<void()> job);
  void work(std::stop_token stop);

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::jthread> threads_;
};

}  // namespace engine
