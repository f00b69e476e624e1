// The name table: placeholder expansion, and its coverage of the design
// documents' quoted asset names (when the documents are configured).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "AssetTestSupport.h"
#include "assetdata/AssetNames.h"
#include "assetdata/Tsv.h"

namespace qb::assettest {
namespace {

struct ExpandCase {
  const char* label;
  const char* pattern;
  const char* numbers;
  std::vector<std::string> expected;
};

class ExpandPattern : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandPattern, GivesOneNamePerNumber) {
  EXPECT_EQ(assets::expandPattern(GetParam().pattern, GetParam().numbers), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandPattern,
    ::testing::Values(ExpandCase{"Literal", "UI_Home.png", "", {"UI_Home.png"}},
                      ExpandCase{"Range", "a%d.png", "1-3", {"a1.png", "a2.png", "a3.png"}},
                      ExpandCase{"ListOfRanges", "BG%i.png", "1,3-4,11", {"BG1.png", "BG3.png", "BG4.png", "BG11.png"}},
                      ExpandCase{"TwoPlaceholders", "T%dD%d", "1-2;1-2", {"T1D1", "T1D2", "T2D1", "T2D2"}},
                      ExpandCase{"SingleNumber", "more-games%d.png", "8", {"more-games8.png"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ExpandPattern, RefusesNumbersThatDoNotMatchThePlaceholders) {
  EXPECT_THROW(assets::expandPattern("a%d.png", ""), std::runtime_error);      // placeholder, no numbers
  EXPECT_THROW(assets::expandPattern("a.png", "1-3"), std::runtime_error);     // numbers, no placeholder
  EXPECT_THROW(assets::expandPattern("a%d%d", "1-2"), std::runtime_error);     // too few groups
  EXPECT_THROW(assets::expandPattern("a%d", "3-1"), std::runtime_error);       // empty range
  EXPECT_THROW(assets::expandPattern("a%d", "1,x"), std::runtime_error);       // not a number
}

TEST(NameTable, EveryRowExpandsAndNoRowIsListedTwice) {
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& row : assetNames()) {
    EXPECT_NO_THROW(assets::expandPattern(row.pattern, row.numbers)) << row.pattern;
    EXPECT_TRUE(seen.insert({row.kind, row.pattern}).second) << row.kind << " " << row.pattern << " listed twice";
  }
  // A literal name that is also a pattern's number counts once.
  const auto sounds = names("sound");
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "vac_snd_9.mp3"), 1);
  EXPECT_EQ(sounds.size(), std::set<std::string>(sounds.begin(), sounds.end()).size());
}

// The design documents are the game's description; every asset name quoted
// in them must be in the table, placeholders and all.
TEST(NameTable, CoversEveryNameQuotedInTheDesignDocuments) {
  // The environment's list (|-separated) wins over the configured one.
  const char* fromEnvironment = std::getenv("QB_DESIGN_DOCS");
  const std::string docs = fromEnvironment ? fromEnvironment : QB_DESIGN_DOCS;
  if (docs.empty()) GTEST_SKIP() << "no design documents configured (-DQB_DESIGN_DOCS=... or QB_DESIGN_DOCS=a|b)";
  std::string command = std::string(QB_PYTHON) + " '" + QB_NAME_LISTER + "'";
  for (const auto& doc : assets::splitOn(docs, '|')) command += " '" + doc + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string output;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), n);
  std::set<std::pair<std::string, std::string>> listed;
  for (const auto& row : assetNames()) listed.insert({row.kind, row.pattern});
  int found = 0;
  for (const auto& line : assets::splitOn(output, '\n')) {
    if (line.empty()) continue;
    const auto cells = assets::splitOn(line, '\t');
    ASSERT_EQ(cells.size(), 2u) << line;
    ++found;
    // A literal name may also be one expansion of a listed pattern.
    bool covered = listed.count({cells[0], cells[1]}) > 0;
    if (!covered) {
      const auto expanded = names(cells[0]);
      covered = std::find(expanded.begin(), expanded.end(), cells[1]) != expanded.end();
    }
    EXPECT_TRUE(covered) << cells[0] << " " << cells[1] << " is not in names.tsv";
  }
  EXPECT_GT(found, 400);
}

}  // namespace
}  // namespace qb::assettest
