#pragma once
// What the asset tools share around their work: a command line of named
// paths plus --jobs, and a loop over items on several threads.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qb::assets {

struct ToolOptions {
  std::map<std::string, std::filesystem::path> paths;  // by option, "--out" -> folder
  std::set<std::string> flags;                         // switches given, "--dev-captions"
  unsigned jobs = 0;  // --jobs, or the machine's threads (at most 16)
  const std::filesystem::path& operator[](const std::string& option) const { return paths.at(option); }
  // An optional path, empty when it was not given.
  std::filesystem::path optional(const std::string& option) const {
    const auto found = paths.find(option);
    return found == paths.end() ? std::filesystem::path{} : found->second;
  }
  bool has(const std::string& flag) const { return flags.count(flag) > 0; }
};

// Every option in `pathOptions` must be given once with a value; those in
// `optionalPaths` may be; `flagOptions` take no value; --jobs N is
// optional. Throws std::runtime_error naming what is wrong.
ToolOptions parseToolOptions(int argc, char** argv, const std::vector<std::string>& pathOptions,
                             const std::vector<std::string>& optionalPaths = {},
                             const std::vector<std::string>& flagOptions = {});

// A tool's main: runs the body; when it throws, prints "<tool>: <reason>"
// to standard error and answers 1.
int runTool(const char* tool, const std::function<int()>& body);

// Calls job(i) for every i below `count` on `jobs` threads. Each thread
// first makes its own job (for state of its own, a font say). The first
// exception stops the rest and is thrown again here as std::runtime_error.
using ItemJob = std::function<void(std::size_t)>;
void runInParallel(std::size_t count, unsigned jobs, const std::function<ItemJob()>& makeJob);

}  // namespace qb::assets
