#pragma once
// Parsed skeleton files, shared by every node made from the same pair (the
// kitchen builds several views of the same figure for every level).
#include <map>
#include <memory>
#include <string>

#include "engine/content/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
 public:
  // Nothing when the JSON file is missing or unreadable; that, or a missing
  // atlas, is reported to the missing-asset log. A skeleton works without
  // its atlas (only drawing needs it).
  std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile);

 private:
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded_;
};

}  // namespace engine
