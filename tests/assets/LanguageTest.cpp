// The text table: every key the game asks for, in eight languages, and
// achievement descriptions that state their goals.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssetTestSupport.h"

namespace qb::assettest {
namespace {

using Texts = std::map<std::string, std::vector<std::string>>;

struct TextTable {
  Texts top;
  Texts achievements;
  // Tells a missing or wrongly typed "Achievments" apart from a dictionary that is there but
  // empty.
  bool achievementsIsDict = false;
};

// Reads the dictionary's key -> array-of-strings entries; a nested
// dictionary under "Achievments" goes into its own map.
TextTable readTextTable() {
  pugi::xml_document doc;
  const auto loaded = doc.load_file((kAssetsDir / "Language.plist").c_str());
  // EXPECT, since ASSERT cannot be used in a function that returns a value. After a failed load
  // the root is a null node without children, and both maps stay empty.
  EXPECT_TRUE(loaded) << loaded.description();
  TextTable table;
  const auto readDict = [](const pugi::xml_node& dict, Texts& into) {
    for (auto key = dict.child("key"); key; key = key.next_sibling("key")) {
      // In a plist a key and its value are siblings, so the value is the node right after the key.
      // One that is not an array is stored as an empty list: the key counts as present but fails
      // the length check.
      const auto value = key.next_sibling();
      std::vector<std::string> strings;
      if (std::string(value.name()) == "array") {
        // The marker keeps a wrong element's place, so the strings after it stay at their
        // language's index.
        for (auto s : value.children()) strings.push_back(std::string(s.name()) == "string" ? s.child_value() : "<not a string>");
      }
      into[key.child_value()] = strings;
    }
  };
  const auto root = doc.child("plist").child("dict");
  readDict(root, table.top);
  for (auto key = root.child("key"); key; key = key.next_sibling("key")) {
    if (std::string(key.child_value()) == "Achievments" && std::string(key.next_sibling().name()) == "dict") {
      table.achievementsIsDict = true;
      readDict(key.next_sibling(), table.achievements);
    }
  }
  return table;
}

const TextTable& texts() {
  static const TextTable table = readTextTable();
  return table;
}

// Languages are numbered 1 to 8 and used directly as indexes, hence nine strings; the one at 0 is
// not checked. A failed ASSERT leaves only this helper, so the caller's loop goes on to the next
// key.
void expectNineStrings(const Texts& in, const std::string& key) {
  const auto found = in.find(key);
  ASSERT_NE(found, in.end()) << "missing key " << key;
  ASSERT_GE(found->second.size(), 9u) << key;
  for (int lan = 1; lan <= 8; ++lan) {
    EXPECT_FALSE(found->second[lan].empty()) << key << " has no text for language " << lan;
    EXPECT_NE(found->second[lan], "<not a string>") << key;
  }
}

TEST(TextTable, HasEveryTopLevelKeyInEightLanguages) {
  for (const auto& key : names("text")) expectNineStrings(texts().top, key);
}

TEST(TextTable, HasEveryAchievementKeyUnderAchievments) {
  ASSERT_TRUE(texts().achievementsIsDict) << "\"Achievments\" must be a dictionary";
  for (const auto& key : names("achievement")) expectNineStrings(texts().achievements, key);
  // The two lookups keep apart: no achievement key at the top level.
  for (const auto& key : names("achievement")) EXPECT_EQ(texts().top.count(key), 0u) << key;
}

// Goals per achievement and tier (the first prison's 25, then the second
// prison's dishes, all 100 / 200 / 300).
TEST(TextTable, AchievementDescriptionsStateTheirGoalInEveryLanguage) {
  // Row 0 is filler so that the achievement number is the row; tiers start at 1 and need one taken
  // off. Title19Des2 reads goals[19][1], which is 15.
  const int goals[26][3] = {{},           {50, 100, 200}, {100, 200, 300}, {100, 200, 300}, {50, 100, 200},
                            {100, 200, 300}, {100, 200, 300}, {100, 200, 300}, {50, 100, 200}, {100, 200, 300},
                            {50, 100, 200}, {100, 200, 300}, {100, 200, 300}, {100, 200, 300}, {100, 200, 300},
                            {10, 20, 50},   {10, 20, 50},   {10, 20, 50},   {10, 20, 50},   {7, 15, 30},
                            {1000, 2000, 3000}, {10, 30, 50}, {20, 50, 75}, {100, 500, 1000}, {10, 25, 50},
                            {10, 25, 50}};
  const auto check = [&](const std::string& key, int goal) {
    const auto& entry = texts().achievements.at(key);
    for (int lan = 1; lan <= 8; ++lan) {
      // The goal must stand in the text as plain digits: 1000 written as "1,000" would not be
      // found.
      EXPECT_NE(entry[lan].find(std::to_string(goal)), std::string::npos) << key << " language " << lan << ": " << entry[lan];
    }
  };
  for (int a = 1; a <= 25; ++a) {
    for (int tier = 1; tier <= 3; ++tier) check("Title" + std::to_string(a) + "Des" + std::to_string(tier), goals[a][tier - 1]);
  }
  for (int a = 1; a <= 10; ++a) {
    for (int tier = 1; tier <= 3; ++tier) check("CPTitle" + std::to_string(a) + "Des" + std::to_string(tier), 100 * tier);
  }
}

TEST(TextTable, EachLanguageHasItsOwnWordsAndTheEighthIsChinese) {
  std::set<std::string> play;
  for (int lan = 1; lan <= 8; ++lan) play.insert(texts().top.at("Play")[lan]);
  // Seven different words among eight languages leave room for one pair that shares its word.
  EXPECT_GE(play.size(), 7u);
  // Every eighth-language text carries Han characters.
  for (const auto& [key, strings] : texts().top) {
    // Passes over entries without an eighth-language text, among them the "Achievments" key
    // itself, whose dictionary is stored here as an empty list.
    if (strings.size() < 9) continue;
    bool han = false;
    const std::string& s = strings[8];
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
      const auto b = static_cast<unsigned char>(s[i]);
      // In UTF-8 the lead bytes E4 to E9 begin the three-byte characters U+4000 to U+9FFF, which
      // hold the main Han block; 中 is E4 B8 AD. Continuation bytes end at BF, so they cannot be
      // taken for one. A single match is enough for the text.
      han = han || (b >= 0xE4 && b <= 0xE9);
    }
    EXPECT_TRUE(han) << key << ": " << s;
  }
  // Titles differ between achievements in the first language.
  std::set<std::string> titles;
  // A set drops duplicates, so two equal titles would leave 24 or fewer.
  for (int a = 1; a <= 25; ++a) titles.insert(texts().achievements.at("Title" + std::to_string(a))[1]);
  EXPECT_EQ(titles.size(), 25u);
}

}  // namespace
}  // namespace qb::assettest
