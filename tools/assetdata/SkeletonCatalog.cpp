/*
 * Flattens the JSON catalogue: each skeleton entry names a family, and the family's slots, hidden
 * slots and animation lengths are copied into its SkeletonDef, so a definition stands on its own.
 * Definitions come back in file order; the first error throws and nothing is returned.
 */
#include "assetdata/SkeletonCatalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "assetdata/Tsv.h"

namespace qb::assets {

std::vector<SkeletonDef> readSkeletonCatalog(const std::filesystem::path& path) {
  const auto doc = nlohmann::json::parse(readTextFile(path));
  const auto& families = doc.at("families");
  std::vector<SkeletonDef> defs;
  for (const auto& item : doc.at("skeletons")) {
    SkeletonDef def;
    def.name = item.at("name").get<std::string>();
    def.family = item.at("family").get<std::string>();
    def.set = parseSet(item.at("set").get<std::string>());
    def.width = item.at("size").at(0).get<int>();
    def.height = item.at("size").at(1).get<int>();
    def.colour = item.at("colour").get<std::string>();
    def.caption = item.at("caption").get<std::string>();
    // Tested before at() so that the message names both the skeleton and the family.
    if (!families.contains(def.family)) throw std::runtime_error(def.name + ": unknown family " + def.family);
    const auto& family = families.at(def.family);
    def.slots = family.at("slots").get<std::vector<std::string>>();
    def.hidden = family.at("hidden").get<std::vector<std::string>>();
    // A hidden name has to match a slot exactly, case included.
    for (const auto& slot : def.hidden) {
      if (std::find(def.slots.begin(), def.slots.end(), slot) == def.slots.end()) {
        throw std::runtime_error(def.name + ": hidden slot " + slot + " is not a slot");
      }
    }
    for (const auto& [anim, value] : family.at("animations").items()) {
      const double seconds = value.at("duration").get<double>();
      // Written as a negation so that a NaN would be refused along with zero and negative lengths.
      if (!(seconds > 0)) throw std::runtime_error(def.name + ": animation " + anim + " has no duration");
      def.animations[anim] = seconds;
    }
    defs.push_back(std::move(def));
  }
  return defs;
}

}  // namespace qb::assets
