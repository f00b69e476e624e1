#pragma once
// Parsed skeleton files, shared by every node made from the same pair (the
// kitchen builds several views of the same figure for every level).
#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/SkeletonData.h"
#include "engine/services/WorkerPool.h"

namespace engine {

class SkeletonDataCache {
 public:
  // Nothing when the JSON file is missing or unreadable; that, or a missing
  // atlas, is reported to the missing-asset log. A skeleton works without
  // its atlas (only drawing needs it).
  std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile);

  // Reads and parses these (JSON, atlas) pairs on a background thread, so
  // that the screen that first shows one is built without parsing it. A
  // pair that cannot be read there is left to load(), which reports it.
  void prepare(const std::vector<std::pair<std::string, std::string>>& pairs);
  // Every "NAME.json" lying beside a "NAME.atlas" in these folders.
  void prepareFolders(const std::vector<std::string>& folders);
  // Until every pair asked for has been parsed (tests).
  void waitUntilPrepared();

 private:
  std::optional<SkeletonData> takePrepared(const std::string& key);

  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded_;
  std::map<std::string, std::future<std::optional<SkeletonData>>, std::less<>> preparing_;
  std::unique_ptr<WorkerPool> workers_;  // last: its jobs end before the rest goes
};

}  // namespace engine
