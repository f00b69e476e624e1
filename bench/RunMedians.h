#pragma once
// The median time of each benchmark over its repetitions. Google Benchmark
// reports a benchmark's runs and then, with repetitions, aggregate rows
// (mean, median, stddev, cv) under the same name: only the runs count here,
// so a summary never mistakes a deviation for a time.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace benchsupport {

class RunMedians {
 public:
  void add(const std::string& name, bool aggregate, double time) {
    if (!aggregate) times_[name].push_back(time);
  }
  std::optional<double> median(const std::string& name) const {
    const auto it = times_.find(name);
    if (it == times_.end() || it->second.empty()) return std::nullopt;
    std::vector<double> sorted = it->second;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace benchsupport
