#pragma once
// What the asset tools share around their work: a command line of named
// paths plus --jobs, and a loop over items on several threads.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qb::assets {

struct ToolOptions {
  std::map<std::string, std::filesystem::path> paths;  // by option, "--out" -> folder
  unsigned jobs = 0;  // --jobs, or the machine's threads (at most 16)
  const std::filesystem::path& operator[](const std::string& option) const { return paths.at(option); }
};

// Every option in `pathOptions` must be given once with a value; --jobs N
// is optional. Throws std::runtime_error naming what is wrong.
ToolOptions parseToolOptions(int argc, char** argv, const std::vector<std::string>& pathOptions);

// A tool's main: runs the body; when it throws, prints "<tool>: <reason>"
// to standard error and answers 1.
int runTool(const char* tool, const std::function<int()>& body);

// Calls job(i) for every i below `count` on `jobs` threads. Each thread
// first makes its own job (for state of its own, a font say). The first
// exception stops the rest and is thrown again here as std::runtime_error.
using ItemJob = std::function<void(std::size_t)>;
void runInParallel(std::size_t count, unsigned jobs, const std::function<ItemJob()>& makeJob);

}  // namespace qb::assets
