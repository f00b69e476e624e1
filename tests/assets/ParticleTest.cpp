// The stand-in particle files: every one the game names, with the fields
// the engine reads and a texture that exists.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>
#include <set>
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


// Reads one real field of a particle file.
double particleField(const std::string& name, const std::string& field) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file((kAssetsDir / name).c_str())) << name;
  for (auto key = doc.child("plist").child("dict").child("key"); key; key = key.next_sibling("key"))
    if (field == key.child_value()) return key.next_sibling().text().as_double();
  ADD_FAILURE() << name << " lacks " << field;
  return 0;
}

TEST(Particles, OnlyEffectsThatRunAllTheTimeEmitForEver) {
  // The fryer's oil and the tandoor's fire run all the time on a usable
  // unit, the smoke shows while a unit cooks (and always over the soup
  // pot), the wheel's stars blink behind it for as long as it shows. Every
  // other effect is a one-off: left to emit for ever it would stay where its
  // flight ended (the grocery tail over the target popup).
  const std::set<std::string> forEver = {"25_6_19_VKT_PA_DipFryPar.plist", "Tandoorpar.plist",
                                         "25_6_19_VKT_PA_Smoke.plist", "25_6_19_VKT_SpineStarBlinkParticle.plist"};
  // Set where the game plays them: the prize's stars emit for 1000 s.
  const std::map<std::string, double> given = {{"25_6_19_VKT_SpineStarparticle.plist", 1000}};
  for (const auto& name : names("particle")) {
    const double duration = particleField(name, "duration");
    if (forEver.count(name)) {
      EXPECT_EQ(duration, -1) << name;
    } else if (auto it = given.find(name); it != given.end()) {
      EXPECT_EQ(duration, it->second) << name;
    } else {
      EXPECT_GT(duration, 0) << name << " emits for ever";
      EXPECT_LE(duration, 3) << name;
    }
  }
}

}  // namespace
}  // namespace qb::assettest
