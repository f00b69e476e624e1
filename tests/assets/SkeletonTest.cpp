// The figures: NAME.json and NAME.atlas for every skeleton the game loads,
// with every animation and slot the game asks of it, the catalogue's
// animation lengths (the game times its steps by them), and the pictures
// their attachments are cut from.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "assetdata/SkeletonCatalog.h"
#include "assetdata/Tsv.h"

namespace qb::assettest {
namespace {

using Names = std::vector<std::string>;

// Checks the skeleton files from two sides. The Skeletons tests walk the table built by
// requirements(), which lists what the game asks for, and look for it in the JSON in the folder of
// each row's set. The Figures tests walk the skeleton catalogue instead and compare the same files
// with its durations, slots and pictures. Each row applies in full to each skeleton it names, and
// the table must name the same skeletons as names("skeleton"), so adding a skeleton means adding
// it to a row here.
struct Requirement {
  Names skeletons;
  Names animations;
  Names slots;
  Names hidden;  // slots that must start hidden
  assets::AssetSet set;
};

Names heroineAnimations(bool finale) {
  Names a = {"Idle_eb_happy", "Plat_l_hand_idle_eb", "Plat_r_hand_idle_eb", "Plat_idle_eb", "Plat_run_normal",
             "Plat_run_l_hand", "Plat_run_r_hand", "Plat_run_2_hand", "Random_1", "Random_2", "Random_3",
             "Random_4", "Look_around", "Laugh", "Mackup"};
  // Jump and the two Cry parts go together: the length test reads both Cry parts of any skeleton
  // that has Jump.
  if (finale) a.insert(a.end(), {"Jump", "Cry_s_1", "Cry_s_2"});
  return a;
}

// Hand-item slots: one per hand, dish and stage that can be carried.
Names itemSlots(int raw, int cooked, std::vector<int> burnt, std::vector<int> chopped) {
  // raw and cooked are counts that run from dish 1, while burnt and chopped list dish numbers
  // because they may have gaps. With 14 raw, 11 cooked, nine burnt and one chopped, each hand gets
  // 35 slots, 70 in all, from P_1_Food_1_un to P_2_Food_10_chp.
  Names slots;
  for (int hand = 1; hand <= 2; ++hand) {
    const std::string h = "P_" + std::to_string(hand) + "_Food_";
    for (int d = 1; d <= raw; ++d) slots.push_back(h + std::to_string(d) + "_un");
    for (int d = 1; d <= cooked; ++d) slots.push_back(h + std::to_string(d) + "_fry");
    for (int d : burnt) slots.push_back(h + std::to_string(d) + "_brn");
    for (int d : chopped) slots.push_back(h + std::to_string(d) + "_chp");
  }
  return slots;
}

std::vector<Requirement> requirements() {
  // Dishes 3 and 9 have a cooked slot but no burnt one, hence the list instead of a count.
  const Names first = itemSlots(14, 11, {1, 2, 4, 5, 6, 7, 8, 10, 11}, {10});
  const Names second = itemSlots(10, 8, {1, 2, 3, 4, 5, 6, 7}, {});
  // Names are compared letter for letter with the keys in the JSON, so spellings such as Look_dwon
  // have to stay as they are in the files.
  const Names chooserShared = {"Angry_2", "Idle_eb_happy", "Idle_eb_normal", "Idle_happy", "Idle_normal", "Look_around",
                               "Look_dwon", "Look_up", "Lughf_2", "Lughf", "Random_2", "Sad_s_1"};
  Names chooserA = chooserShared, chooserB = chooserShared;
  chooserA.insert(chooserA.end(), {"Sad_2_s_2", "Thinking_s_2", "Yes"});
  chooserB.push_back("Sad_s_2");
  using assets::AssetSet;
  // The heroines pass one list as both slots and hidden, so each hand item must exist and also
  // start hidden. An empty list asks for nothing.
  return {
      {{"25_6_19_VKT_girl_c"}, heroineAnimations(true), first, first, AssetSet::Main},
      {{"25_6_19_VKT_girl_f", "25_6_19_VKT_girl_s", "25_6_19_VKT_girl_b"}, heroineAnimations(false), first, first, AssetSet::Main},
      {{"27_8_19_VKT_girl_c_CP"}, heroineAnimations(true), second, second, AssetSet::Pack},
      {{"27_8_19_VKT_girl_f_CP", "27_8_19_VKT_girl_s_CP", "27_8_19_VKT_girl_b_CP"}, heroineAnimations(false), second, second, AssetSet::Pack},
      {assets::expandPattern("25_6_19_VKT_Character%d", "1-5"),
       {"Idle_eb_happy", "Random_1", "Random_2", "wow", "Yes", "Look_around", "Lughf_2", "Lughf", "Angry_1", "Angry_2",
        "Sad_2_s_2", "Sad_s_2", "Sad", "Hii_s_1", "Hii_s_2", "Hii"}, {}, {}, AssetSet::Main},
      {assets::expandPattern("25_6_19_VKT_CP_Character%d", "1-5"),
       {"Idle_eb_happy", "Random_1", "Random_2", "Yes", "Lughf", "Lughf_2", "Look_around", "Angry_2", "Sad_s_2",
        "Angry_1", "Sad_2", "No", "Hii"}, {}, {}, AssetSet::Pack},
      {{"25_6_19_VKT_loding"}, {"Random", "Idle"}, {"Img"}, {}, AssetSet::Main},
      {{"25_6_19_VKT_main"}, {"Random", "Random2"}, {}, {}, AssetSet::Main},
      {{"25_6_19_VKT_LAVEL"}, chooserA, {}, {}, AssetSet::Main},
      {{"27_8_19_VKT_CPlavel"}, chooserB, {"gATE"}, {}, AssetSet::Main},
  };
}

nlohmann::json load(const fs::path& path) { return nlohmann::json::parse(assets::readTextFile(path)); }

// Accepts a slot written as a bare string or as an object with a name. Repeats are kept, so that
// the caller can find them by comparing the list's length with that of a set.
Names slotNames(const nlohmann::json& doc) {
  Names out;
  for (const auto& slot : doc.at("slots")) out.push_back(slot.is_string() ? slot.get<std::string>() : slot.at("name").get<std::string>());
  return out;
}

TEST(Skeletons, EverySkeletonTheGameLoadsHasBothFilesInItsSetsFolder) {
  std::set<std::string> required;
  for (const auto& r : requirements()) {
    for (const auto& name : r.skeletons) {
      required.insert(name);
      const fs::path folder = folderOf(r.set);
      EXPECT_TRUE(fs::is_regular_file(folder / (name + ".json"))) << name;
      EXPECT_TRUE(fs::is_regular_file(folder / (name + ".atlas"))) << name;
      // The folder of the set the skeleton does not belong to.
      const fs::path other = r.set == assets::AssetSet::Pack ? kAssetsDir : kPackDir;
      EXPECT_FALSE(fs::exists(other / (name + ".json"))) << name << " is in both folders";
    }
  }
  for (const auto& name : names("skeleton")) EXPECT_TRUE(required.count(name)) << name << " has no requirement here";
  // The loop above finds names without a requirement; the equal count finds a requirement whose
  // name is not in the list.
  EXPECT_EQ(required.size(), names("skeleton").size());
}

TEST(Skeletons, HaveTheAnimationsAndSlotsTheGameAsksFor) {
  for (const auto& r : requirements()) {
    for (const auto& name : r.skeletons) {
      const auto doc = load(folderOf(r.set) / (name + ".json"));
      EXPECT_EQ(doc.at("name"), name);
      const auto slots = slotNames(doc);
      const std::set<std::string> slotSet(slots.begin(), slots.end());
      EXPECT_EQ(slotSet.size(), slots.size()) << name << " repeats a slot";
      for (const auto& slot : r.slots) EXPECT_TRUE(slotSet.count(slot)) << name << " lacks slot " << slot;
      const auto hidden = doc.at("hidden").get<std::vector<std::string>>();
      const std::set<std::string> hiddenSet(hidden.begin(), hidden.end());
      for (const auto& slot : hidden) EXPECT_TRUE(slotSet.count(slot)) << name << " hides unknown slot " << slot;
      // Hand items start hidden: the game shows them one by one.
      for (const auto& slot : r.hidden) EXPECT_TRUE(hiddenSet.count(slot)) << name << " shows " << slot << " at first";
      const auto& anims = doc.at("animations");
      for (const auto& anim : r.animations) {
        // An ASSERT, because the next line's at() would throw on a missing key. It ends the whole
        // test, so later skeletons go unchecked until this one is right.
        ASSERT_TRUE(anims.contains(anim)) << name << " lacks animation " << anim;
        EXPECT_GT(anims.at(anim).at("duration").get<double>(), 0) << name << " " << anim;
      }
      ASSERT_EQ(doc.at("size").size(), 2u);
    }
  }
}

// Throws if the animation is missing, so callers first test contains() for it or for the animation
// it belongs with.
double duration(const nlohmann::json& doc, const std::string& anim) { return doc.at("animations").at(anim).at("duration").get<double>(); }

TEST(Skeletons, AnimationLengthsSuitWhatTheyShow) {
  for (const auto& r : requirements()) {
    for (const auto& name : r.skeletons) {
      const auto doc = load(folderOf(r.set) / (name + ".json"));
      for (const auto& [anim, value] : doc.at("animations").items()) {
        const double d = value.at("duration").get<double>();
        // Idle_eb_happy counts by its start and Plat_l_hand_idle_eb by the "idle" inside it;
        // Plat_run_l_hand is not idle and only has to keep to the upper limit of 3 seconds.
        const bool idle = anim.rfind("Idle", 0) == 0 || (anim.rfind("Plat_", 0) == 0 && anim.find("idle") != std::string::npos);
        if (idle) {
          EXPECT_TRUE(d >= 1.5 && d <= 3.0) << name << " " << anim << " " << d;
        }
        EXPECT_LE(d, 3.0) << name << " " << anim;
      }
      const auto& anims = doc.at("animations");
      if (anims.contains("Hii")) {
        EXPECT_NEAR(duration(doc, "Hii"), 1.0, 0.25) << name;
      }
      if (anims.contains("Hii_s_1")) {
        // The greeting in two parts is measured as one: 0.5 and 0.6 seconds make 1.1, within the
        // 0.75 to 1.25 allowed.
        EXPECT_NEAR(duration(doc, "Hii_s_1") + duration(doc, "Hii_s_2"), 1.0, 0.25) << name;
      }
      if (anims.contains("Jump")) {
        EXPECT_TRUE(duration(doc, "Jump") >= 2.0 && duration(doc, "Jump") <= 3.0) << name;
        const double cry = duration(doc, "Cry_s_1") + duration(doc, "Cry_s_2");
        EXPECT_TRUE(cry >= 2.0 && cry <= 3.0) << name << " cries for " << cry;
      }
    }
  }
}

}  // namespace
}  // namespace qb::assettest

namespace qb::assettest {
namespace {

TEST(Figures, AnimationsLastExactlyWhatTheCatalogueSays) {
  for (const auto& def : assets::readSkeletonCatalog(kSourceDir / "skeletons.json")) {
    const auto doc = load(folderOf(def.set) / (def.name + ".json"));
    // Equal counts, together with the lookup of each catalogue name below, rule out animations
    // that the catalogue does not know.
    ASSERT_EQ(doc.at("animations").size(), def.animations.size()) << def.name;
    for (const auto& [anim, seconds] : def.animations) {
      const auto& body = doc.at("animations").at(anim);
      // Compared without a tolerance, so a length that was rounded to another value on its way
      // into the JSON fails.
      EXPECT_EQ(body.at("duration").get<double>(), seconds) << def.name << " " << anim;
      // Keys stay inside the animation, so that nothing moves after it ends.
      for (const char* group : {"bones", "slots"}) {
        // An animation may move only bones or only slots, so either group can be absent.
        if (!body.contains(group)) continue;
        for (const auto& [target, channels] : body.at(group).items())
          for (const auto& [kind, keys] : channels.items())
            for (const auto& key : keys)
              EXPECT_LE(key.at("time").get<double>(), seconds + 1e-9) << def.name << " " << anim << " " << target << " " << kind;
      }
    }
  }
}

TEST(Figures, AttachmentsAreCutFromPicturesOfTheirAtlas) {
  for (const auto& def : assets::readSkeletonCatalog(kSourceDir / "skeletons.json")) {
    const fs::path folder = folderOf(def.set);
    const auto doc = load(folder / (def.name + ".json"));
    ASSERT_TRUE(doc.contains("bones")) << def.name;
    std::set<std::string> bones;
    for (const auto& b : doc.at("bones")) bones.insert(b.at("name").get<std::string>());
    for (const auto& slot : doc.at("slots")) EXPECT_TRUE(bones.count(slot.at("bone").get<std::string>())) << def.name;
    // The atlas's pages are in the folder; its regions are what the
    // attachments name.
    std::set<std::string> regions;
    // Read line by line: blank lines and those starting with # are skipped, a line without
    // indentation names a page, and an indented one may name a region.
    std::istringstream atlas(assets::readTextFile(folder / (def.name + ".atlas")));
    std::string line;
    while (std::getline(atlas, line)) {
      if (line.empty() || line[0] == '#') continue;
      if (line[0] != ' ') {
        EXPECT_TRUE(fs::is_regular_file(folder / line)) << def.name << " page " << line;
        // A page also counts as a region under its file name without the extension: "cup.png"
        // gives "cup".
        regions.insert(fs::path(line).stem().string());
      } else if (const auto at = line.find("region: "); at != std::string::npos) {
        // "region: " is 8 characters long and the name runs to the next space. In "  region: cup
        // 0" it is found at 2, the name starts at 10 and the space is at 13, so 13 - 2 - 8 = 3
        // characters give "cup". With no space after it, the name runs to the end of the line.
        regions.insert(line.substr(at + 8, line.find(' ', at + 8) - at - 8));
      }
    }
    for (const auto& [slot, attachments] : doc.at("attachments").items())
      for (const auto& [name, a] : attachments.items())
        EXPECT_TRUE(regions.count(a.at("region").get<std::string>())) << def.name << " " << slot << " " << name;
  }
}

TEST(Figures, HandItemsShowTheGamesDishPicturesInTheHeroinesHands) {
  for (const auto& def : assets::readSkeletonCatalog(kSourceDir / "skeletons.json")) {
    const fs::path folder = folderOf(def.set);
    const auto doc = load(folder / (def.name + ".json"));
    std::map<std::string, std::string> boneOf;
    for (const auto& slot : doc.at("slots")) boneOf[slot.at("name").get<std::string>()] = slot.at("bone").get<std::string>();
    for (const auto& slot : def.slots) {
      if (slot.rfind("P_", 0) != 0) continue;
      // The third character is the hand's number: P_1_Food_3_un must hang on hand_l and
      // P_2_Food_3_un on hand_r. A slot missing from the JSON reads as an empty bone name and
      // fails here.
      EXPECT_EQ(boneOf[slot], slot[2] == '1' ? "hand_l" : "hand_r") << def.name << " " << slot;
      const auto& attachments = doc.at("attachments").at(slot);
      // Exactly one attachment, so that begin() below is valid and is the only picture the slot
      // can show.
      ASSERT_EQ(attachments.size(), 1u) << def.name << " " << slot;
      const std::string picture = attachments.begin().value().at("region").get<std::string>() + ".png";
      // Name and folder must both match, so a picture of the same name in the other set's folder
      // does not count.
      EXPECT_TRUE(std::any_of(manifest().begin(), manifest().end(),
                              [&](const assets::Picture& p) { return p.name == picture && folderOf(p.set) == folder; }))
          << def.name << " " << slot << " shows " << picture << ", not a dish picture of its folder";
    }
  }
}

}  // namespace
}  // namespace qb::assettest
