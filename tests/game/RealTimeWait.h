#pragma once
// Steps virtual frames until something a worker thread does has shown on
// the main thread (a real transfer from a local server), bounded in real time.
#include <chrono>
#include <thread>

namespace game::testing {

template <class Step, class Done>
bool FramesUntil(Step step, Done done, std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace game::testing
