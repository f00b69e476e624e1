#pragma once
// The engine's log. Two jobs:
//  - missing assets: each name is reported once (the first report also writes
//    an error line); tests read the list to prove every asset the game asks
//    for exists;
//  - a plain line log (info / error) that tests can read back.
// Thread-safe: worker threads (the downloader) may log too. Only the newest
// kMaxLines lines are kept so a long session does not grow without bound;
// the missing-asset list is kept whole.
#include <cstddef>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetLog {
 public:
  enum class Level { Info, Error };
  struct Line {
    Level level;
    std::string text;
    bool operator==(const Line&) const = default;
  };
  static constexpr std::size_t kMaxLines = 10000;

  // Echoes each line to stderr as well when on (the hosts want it; tests
  // may switch it off).
  explicit AssetLog(bool echoToStderr = true) : echo_(echoToStderr) {}

  void info(std::string_view text);
  void error(std::string_view text);

  // Reports `name` as missing; later reports of the same name are ignored.
  void reportMissingAsset(std::string_view name);
  // Names reported missing, in the order first reported.
  std::vector<std::string> missingAssets() const;
  bool wasReportedMissing(std::string_view name) const;

  std::vector<Line> lines() const;
  // Whether any line holds `fragment` (at the given level).
  bool contains(std::string_view fragment) const;
  bool contains(Level level, std::string_view fragment) const;
  void clear();  // lines and missing assets

 private:
  void add(Level level, std::string_view text);

  mutable std::mutex mutex_;
  bool echo_;
  std::deque<Line> lines_;
  std::vector<std::string> missingOrder_;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
