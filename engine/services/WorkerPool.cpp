/*
 * Worker threads share one locked deque: enqueue appends and wakes one thread, and work pops from
 * the front and runs the job with the lock released. The destructor empties the deque before
 * requesting a stop, because the wait would still hand out queued jobs afterwards.
 */
#include "engine/services/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(unsigned threads) {
  for (unsigned i = 0; i < std::max(1u, threads); ++i)
    threads_.emplace_back([this](std::stop_token stop) { work(stop); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    jobs_.clear();
  }
  for (auto& thread : threads_) thread.request_stop();
  wake_.notify_all();
  threads_.clear();  // joins
}

std::size_t WorkerPool::queued() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

unsigned WorkerPool::sparedThreads(unsigned limit) {
  const unsigned cores = std::thread::hardware_concurrency();
  // An unknown core count (0) or a single core gives 1; 8 cores with limit 4 give 4.
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, std::max(1u, limit));
}

void WorkerPool::enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerPool::work(std::stop_token stop) {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace engine
