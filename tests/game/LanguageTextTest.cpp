/*
 * Looks up display texts by key in a plist table, where LanNo picks the language, and checks what
 * comes back when the table or the entry does not fit. The fixture binds a loader that hands out
 * one fixed table and notes each file name asked for, so no real file is read. Tests change LanNo
 * between lookups and expect the next text to follow it.
 */
#include "game/shell/LanguageText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ShellTestFixture.h"

namespace game {
namespace {

using engine::PlistValue;

// Element 0 is never shown; 1..8 are the languages.
PlistValue Texts(std::vector<std::string> languages) {
  // The filler in slot 0 lets LanNo index the array directly: 2 on "Play" reaches "Jouer".
  PlistValue::Array array{PlistValue("unused")};
  for (auto& text : languages) array.emplace_back(std::move(text));
  return PlistValue(std::move(array));
}

// "Play" stands at both levels with different texts, so a lookup that searches the wrong level is
// caught.
PlistValue Table() {
  PlistValue::Dict achievements;
  achievements["Title1"] = Texts({"Chef", "Chef de cuisine", "Koch", "Cocinero", "e5", "e6", "e7", "e8"});
  achievements["Play"] = Texts({"not here", "", "", "", "", "", "", ""});
  PlistValue::Dict top;
  top["Play"] = Texts({"Play", "Jouer", "Spielen", "Jugar", "p5", "p6", "p7", "p8"});
  top["Target"] = Texts({"Target", "Objectif", "Ziel", "Objetivo", "t5", "t6", "t7", "t8"});
  top["Short"] = Texts({"one", "two"});
  top["NotAnArray"] = PlistValue("plain text");
  top["NotText"] = PlistValue(PlistValue::Array{PlistValue(0), PlistValue(42)});
  top["Achievments"] = PlistValue(std::move(achievements));
  return PlistValue(std::move(top));
}

// The text starts as "unset" so that a label never written to differs from one given empty text.
struct FakeLabel {
  std::string text = "unset";
  void setString(const std::string& value) { text = value; }
};

struct FakeScreen : LanguageLookups {};

class LanguageTextTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Without the written return type the lambda would return a copy of the table instead of a
    // reference to the member.
    BindPlistLoader([this](std::string_view file) -> const PlistValue& {
      filesRead.emplace_back(file);
      return table;
    });
  }
  std::vector<std::string> filesRead;
  const PlistValue table = Table();
};

TEST_F(LanguageTextTest, TextFollowsTheDisplayLanguageAtOnce) {
  EXPECT_EQ(LanguageText("Play"), "Play");
  LanNo = 2;
  EXPECT_EQ(LanguageText("Play"), "Jouer");
  EXPECT_EQ(LanguageText("Target"), "Objectif");
  LanNo = 3;
  EXPECT_EQ(LanguageText("Play"), "Spielen");
  EXPECT_EQ(AchievementText("Title1"), "Koch");
  // Five lookups make five requests, so a table kept between lookups would fail here.
  EXPECT_EQ(filesRead, std::vector<std::string>(5, "Language.plist"));
}

TEST_F(LanguageTextTest, MissingOrMisshapenEntriesGiveEmptyText) {
  LanNo = 5;
  EXPECT_EQ(LanguageText("NoSuchKey"), "");
  EXPECT_EQ(LanguageText("NotAnArray"), "");
  EXPECT_EQ(LanguageText("Short"), "");
  EXPECT_EQ(LanguageText("NotText"), "");
  EXPECT_EQ(LanguageText("Achievments"), "");
  EXPECT_EQ(AchievementText("NoSuchTitle"), "");
  // "Short" ends at index 2: language 5 falls past its end, language 2 still finds its text.
  LanNo = 2;
  EXPECT_EQ(LanguageText("Short"), "two");
}

TEST_F(LanguageTextTest, PlainAndAchievementLookupsKeepToTheirOwnLevel) {
  EXPECT_EQ(LanguageText("Title1"), "");
  EXPECT_EQ(AchievementText("Target"), "");
  EXPECT_EQ(AchievementText("Play"), "not here");
  EXPECT_EQ(LanguageText("Play"), "Play");
}

TEST_F(LanguageTextTest, NoTableGivesEmptyText) {
  BindPlistLoader(nullptr);
  EXPECT_EQ(LanguageText("Play"), "");
  EXPECT_EQ(AchievementText("Title1"), "");
}

TEST_F(LanguageTextTest, ScreenMembersReachTheSameTexts) {
  LanNo = 4;
  FakeLabel label;
  EXPECT_EQ(FakeScreen::GetLanguageManager("Play"), "Jugar");
  FakeScreen::LanguageManager(&label, "Target");
  EXPECT_EQ(label.text, "Objetivo");
  // "Title1" exists only among the achievements, so passing a third argument selects that level,
  // whatever its value.
  for (int ignored : {0, 1, 99}) {
    FakeLabel achievement;
    FakeScreen::LanguageManager(&achievement, "Title1", ignored);
    EXPECT_EQ(achievement.text, "Cocinero");
  }
  FakeScreen::LanguageManager(static_cast<FakeLabel*>(nullptr), "Play");
}

}  // namespace
}  // namespace game
