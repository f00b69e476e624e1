// The stand-in particle files: every one the game names, with the fields
// the engine reads and a texture that exists.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>
#include <string>

#include "AssetTestSupport.h"

namespace qb::assettest {
namespace {

TEST(Particles, EveryParticleFileHasTheFieldsTheEngineReads) {
  const std::map<std::string, std::string> fields = {
      {"duration", "real"},         {"maxParticles", "integer"},   {"particleLifespan", "real"},
      {"startParticleSize", "real"}, {"finishParticleSize", "real"}, {"startColorRed", "real"},
      {"startColorGreen", "real"},  {"startColorBlue", "real"},    {"startColorAlpha", "real"},
      {"speed", "real"},            {"angle", "real"},             {"angleVariance", "real"},
      {"gravityx", "real"},         {"gravityy", "real"},          {"textureFileName", "string"}};
  for (const auto& name : names("particle")) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kAssetsDir / name).c_str())) << name;
    std::map<std::string, pugi::xml_node> values;
    for (auto key = doc.child("plist").child("dict").child("key"); key; key = key.next_sibling("key")) {
      values[key.child_value()] = key.next_sibling();
    }
    for (const auto& [field, type] : fields) {
      ASSERT_TRUE(values.count(field)) << name << " lacks " << field;
      EXPECT_EQ(std::string(values[field].name()), type) << name << " " << field;
    }
    EXPECT_GT(values["maxParticles"].text().as_int(), 0) << name;
    EXPECT_GT(values["particleLifespan"].text().as_double(), 0) << name;
    const std::string texture = values["textureFileName"].child_value();
    EXPECT_EQ(picture(texture).set, assets::AssetSet::Main) << name;
    EXPECT_TRUE(fs::is_regular_file(kAssetsDir / texture)) << name << " uses missing " << texture;
  }
}

}  // namespace
}  // namespace qb::assettest
