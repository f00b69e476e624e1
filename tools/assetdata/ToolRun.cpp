/*
 * Supplies the frame of a command-line tool: option parsing, a body whose exceptions become exit
 * code 1, and a loop spread over threads. The loop's workers share one counter and one error slot;
 * a failure is stored as text and rethrown on the calling thread once the workers are joined.
 */
#include "assetdata/ToolRun.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace qb::assets {

ToolOptions parseToolOptions(int argc, char** argv, const std::vector<std::string>& pathOptions,
                             const std::vector<std::string>& optionalPaths, const std::vector<std::string>& flagOptions) {
  const auto listed = [](const std::vector<std::string>& list, const std::string& arg) {
    return std::find(list.begin(), list.end(), arg) != list.end();
  };
  ToolOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Flags are tested before the check for a following value, so a flag may be the last argument.
    if (listed(flagOptions, arg)) {
      o.flags.insert(arg);
      continue;
    }
    if (i + 1 >= argc) throw std::runtime_error("missing value after " + arg);
    if (listed(pathOptions, arg) || listed(optionalPaths, arg)) o.paths[arg] = argv[++i];
    else if (arg == "--jobs") o.jobs = static_cast<unsigned>(std::stoul(argv[++i]));
    else throw std::runtime_error("unknown option " + arg);
  }
  for (const auto& name : pathOptions) {
    if (o.paths[name].empty()) throw std::runtime_error("missing " + name);
  }
  // hardware_concurrency() may answer 0 when it cannot tell; the clamp makes that one thread.
  if (o.jobs == 0) o.jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  return o;
}

int runTool(const char* tool, const std::function<int()>& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", tool, e.what());
    return 1;
  }
}

void runInParallel(std::size_t count, unsigned jobs, const std::function<ItemJob()>& makeJob) {
  std::atomic<std::size_t> next{0};
  std::mutex errorLock;
  std::string firstError;
  // makeJob runs on the worker's own thread, at the same time as in other workers, so it must
  // tolerate concurrent calls.
  const auto worker = [&] {
    try {
      const ItemJob job = makeJob();
      for (std::size_t i = next++; i < count; i = next++) job(i);
    } catch (const std::exception& e) {
      std::lock_guard lock(errorLock);
      if (firstError.empty()) firstError = e.what();
      // Indexes handed out from now on are past the end; jobs already running still finish.
      next = count;
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(count))); ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (!firstError.empty()) throw std::runtime_error(firstError);
}

}  // namespace qb::assets
