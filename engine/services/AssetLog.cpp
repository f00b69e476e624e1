/*
 * Keeps the newest log lines and the names of missing assets behind one mutex. The public line
 * writers go through add(), and a missing name is recorded first, then logged by the same path.
 * Readers get copies made under the lock, so a result stays valid while other threads go on
 * logging.
 */
#include "engine/services/AssetLog.h"

#include <cstdio>

namespace engine {

void AssetLog::info(std::string_view text) { add(Level::Info, text); }
void AssetLog::error(std::string_view text) { add(Level::Error, text); }

void AssetLog::add(Level level, std::string_view text) {
  std::lock_guard lock(mutex_);
  if (echo_) {
    std::fprintf(stderr, "[%s] %.*s\n", level == Level::Error ? "error" : "info",
                 static_cast<int>(text.size()), text.data());
  }
  lines_.push_back({level, std::string(text)});
  // One line goes in per call, so dropping one is enough to hold the cap.
  if (lines_.size() > kMaxLines) lines_.pop_front();
}

void AssetLog::reportMissingAsset(std::string_view name) {
  {
    // This lock ends with the inner block because add() takes the same mutex, which is not
    // recursive: calling it with the lock held would deadlock.
    std::lock_guard lock(mutex_);
    if (!missing_.emplace(name).second) return;
    missingOrder_.emplace_back(name);
  }
  add(Level::Error, "missing asset: " + std::string(name));
}

std::vector<std::string> AssetLog::missingAssets() const {
  std::lock_guard lock(mutex_);
  return missingOrder_;
}

bool AssetLog::wasReportedMissing(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return missing_.contains(name);
}

std::vector<AssetLog::Line> AssetLog::lines() const {
  std::lock_guard lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

bool AssetLog::contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

bool AssetLog::contains(Level level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void AssetLog::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
  missingOrder_.clear();
  missing_.clear();
}

}  // namespace engine
