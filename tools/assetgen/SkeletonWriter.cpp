/*
 * Turns a skeleton definition into a JSON document and a short atlas text that names it.
 * ordered_json keeps keys in the order they are assigned, so the statement order decides the
 * layout of the output.
 */
#include "assetgen/SkeletonWriter.h"

#include <nlohmann/json.hpp>

namespace qb::assetgen {

std::string skeletonJson(const assets::SkeletonDef& def) {
  nlohmann::ordered_json doc;
  doc["name"] = def.name;
  doc["size"] = {def.width, def.height};
  doc["colour"] = def.colour;
  doc["caption"] = def.caption;
  doc["slots"] = def.slots;
  doc["hidden"] = def.hidden;
  // Made an object explicitly, so that a skeleton without animations gets {} instead of null.
  nlohmann::ordered_json animations = nlohmann::ordered_json::object();
  for (const auto& [name, seconds] : def.animations) animations[name] = {{"duration", seconds}};
  doc["animations"] = animations;
  return doc.dump(1) + "\n";
}

std::string skeletonAtlas(const assets::SkeletonDef& def) {
  return "# Stand-in atlas of " + def.name +
         ": no texture pages; the skeleton is drawn as a captioned figure of its size.\nskeleton " + def.name +
         ".json\n";
}

}  // namespace qb::assetgen
