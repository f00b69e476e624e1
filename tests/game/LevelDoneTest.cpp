#include "game/shell/LevelDone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Label.h"
#include "engine/content/ProgressBar.h"
#include "game/PopupTestScreen.h"
#include "game/app/GameScreens.h"
#include "game/shell/GameState.h"
#include "game/shell/PopupManager.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/StandInScreens.h"

namespace game {
namespace {

using testing::PopupTest;

constexpr const char* kStarSound = "25_6_19_VKT_LevelC_StarSFX.mp3";
constexpr const char* kFailedSound = "25_6_19_VKT_LevelFailed_SFX.mp3";

// The overlay a kitchen adds at the level's end: depth 100, the kitchen
// layer paused before the call, no top bar.
class LevelDoneTest : public PopupTest {
 protected:
  // The expected coin totals in this file start from this 1000.
  void SetUp() override {
    PopupTest::SetUp();
    Save("Coins", 1000);
  }
  // The registry is shared by the whole test program, so a counting factory left in it would serve
  // later tests. The two names are the screens that tests here replace or remove.
  void TearDown() override {
    // Back to the game's own screens for the tests that follow.
    for (const char* screen : {"SMSpin", "LoadingScreen"}) ScreenRegistry::Shared().Unregister(screen);
    RegisterGameScreens(ScreenRegistry::Shared());
    PopupTest::TearDown();
  }
  // The coins already contain the tips: 45 coins with 6 tips credit 45 and are shown as 39/6. Zero
  // stars mean a lost level.
  PopupManager* EndLevel(int minutes, int seconds, int served, int coins, int tips, int stars) {
    PopupManager* overlay = ShowOverlay("PlayArea", 100);
    screen_->pause();
    overlay->ShowLevelDone(minutes, seconds, served, coins, tips, stars);
    return overlay;
  }
  // Counts the scenes made for a screen the Next button leads to.
  int* CountOpenings(const std::string& screen) {
    // The factory and counts_ both own the counter. The factory can therefore run safely while it
    // is registered, and the raw pointer returned stays valid until the fixture goes.
    auto count = std::make_shared<int>(0);
    counts_.push_back(count);
    ScreenRegistry::Shared().Register(screen, [count, screen] {
      ++*count;
      return CreateStandInScene(screen);
    });
    return count.get();
  }
  std::string RunningScreen() {
    engine::Scene* scene = director().runningScene();
    return scene && scene->childCount() ? scene->children().front()->name() : "none";
  }
  // Gives null when the node is missing or is no label; the callers here dereference the result
  // unchecked.
  engine::Label* LabelNamed(std::string_view name) { return dynamic_cast<engine::Label*>(Find(name)); }

  std::vector<std::shared_ptr<int>> counts_;
};

// --- the saved progress ---

struct WinCase {
  const char* name;
  int prison, level, savedStars, stars;
  // The key of the level after the one played. In the second prison the prison number comes first
  // and the level follows, so ALLisLvlUnlocked212 is prison 2, level 12.
  const char* unlockKey;
  const char* starKey;
  // The larger of savedStars and stars, since a replay must not lower a result.
  int keptStars;
};

class LevelWinTest : public LevelDoneTest, public ::testing::WithParamInterface<WinCase> {};

// No time passes between EndLevel and the checks, so whatever they read was written during the
// call itself. The 120 coins make 1120; the 20 tips are part of them and are not added again.
TEST_P(LevelWinTest, UnlocksTheNextLevelAndKeepsTheBetterStars) {
  const WinCase& c = GetParam();
  Prison_No = c.prison;
  LEVEL_NO = c.level;
  Save(c.starKey, c.savedStars);
  EndLevel(2, 30, 6, 120, 20, c.stars);

  EXPECT_TRUE(SavedBool(c.unlockKey));
  EXPECT_EQ(Saved(c.starKey), c.keptStars);
  EXPECT_EQ(OnDisk(c.starKey), c.keptStars) << "flushed before any animation";
  EXPECT_EQ(OnDisk("Coins"), 1120);
  // The first prison has its own one-dimensional arrays, while the second is looked up by prison
  // and level. Both have to agree with the store.
  if (c.prison == 1) {
    EXPECT_TRUE(isLvlUnlocked[c.level + 1]);
    EXPECT_EQ(LvlStar[c.level], c.keptStars);
  } else {
    EXPECT_TRUE(ALLisLvlUnlocked[c.prison][c.level + 1]);
    EXPECT_EQ(ALLLvlStar[c.prison][c.level], c.keptStars);
  }
  EXPECT_EQ(Find("ResultBanner")->tag(), 2);
  EXPECT_TRUE(bridge().events().empty()) << "the kitchen sends the level's event, not the popup";
}

// The last case plays level 50 and still unlocks a next one, so isLvlUnlocked needs an element 51.
INSTANTIATE_TEST_SUITE_P(
    Wins, LevelWinTest,
    ::testing::Values(WinCase{"FirstWin", 1, 3, 0, 2, "Level4Unlock", "Level3Star", 2},
                      WinCase{"WorseResultKeepsTwo", 1, 3, 2, 1, "Level4Unlock", "Level3Star", 2},
                      WinCase{"AlreadyThreeStars", 1, 3, 3, 3, "Level4Unlock", "Level3Star", 3},
                      WinCase{"SecondPrisonImproves", 2, 11, 1, 3, "ALLisLvlUnlocked212", "ALLLvlStar211", 3},
                      WinCase{"SecondPrisonKeepsBetter", 2, 11, 3, 2, "ALLisLvlUnlocked212", "ALLLvlStar211", 3},
                      WinCase{"LastLevelUnlocksFiftyOne", 1, 50, 0, 1, "Level51Unlock", "Level50Star", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDoneTest, ALostLevelCreditsItsCoinsAndNothingElse) {
  LEVEL_NO = 3;
  Save("Level3Star", 1);
  EndLevel(1, 5, 2, 45, 6, 0);
  EXPECT_EQ(OnDisk("Coins"), 1045);
  EXPECT_FALSE(SavedBool("Level4Unlock"));
  EXPECT_FALSE(isLvlUnlocked[4]);
  EXPECT_EQ(Saved("Level3Star"), 1);
  EXPECT_EQ(Find("ResultBanner")->tag(), 1);
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(Find("ResultBanner"))->pictureName(), "25_6_19_VKT_ld_failed1.png");

  // Long enough for the stars to have landed had there been any, so the zero counts below mean
  // something.
  seconds(4.0f);
  EXPECT_EQ(Played(kFailedSound), 1);
  EXPECT_EQ(Played(kStarSound), 0);
  EXPECT_FLOAT_EQ(dynamic_cast<engine::ProgressBar*>(Find("ResultBar"))->percentage(), 0.0f);
  for (const char* star : {"ResultStar1", "ResultStar2", "ResultStar3"}) EXPECT_FALSE(Find(star)->isVisible());
}

// Three stars would normally unlock level 4 and save a rating. With prison 0 neither the first
// prison's keys nor any key beginning with ALL may appear, yet the 30 coins are credited.
TEST_F(LevelDoneTest, APrisonWithoutKeysRecordsNoProgressButKeepsItsCoins) {
  Prison_No = 0;
  LEVEL_NO = 3;
  EndLevel(1, 0, 2, 30, 0, 3);
  EXPECT_EQ(Saved("Coins"), 1030);
  EXPECT_FALSE(SavedBool("Level4Unlock"));
  EXPECT_EQ(Saved("Level3Star"), 0);
  for (const auto& item : engine().store().listAll())
    EXPECT_EQ(item.key.rfind("ALL", 0), std::string::npos) << item.key;
}

// Language 3 shows in the word Nivel and in the 3 that ends both picture names. Earned is coins
// less tips, 45 - 6 = 39, followed by the tips.
TEST_F(LevelDoneTest, TheSummaryTexts) {
  LanNo = 3;
  LEVEL_NO = 7;
  EndLevel(9, 5, 4, 45, 6, 1);
  EXPECT_EQ(LabelNamed("TimeText")->string(), "09:05");
  EXPECT_EQ(LabelNamed("ServedText")->string(), "04");
  EXPECT_EQ(LabelNamed("EarnedText")->string(), "39/6");
  EXPECT_EQ(LabelNamed("ResultTitle")->string(), "Nivel 7");
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(Find("ResultBanner"))->pictureName(), "25_6_19_VKT_ld_com3.png");
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(Find("ResultNext"))->pictureName(), "25_6_19_VKT_LCNext3.png");
}

TEST(PlayTimeTextTest, EachNumberGetsALeadingZeroBelowTen) {
  EXPECT_EQ(PlayTimeText(3, 7), "03:07");
  EXPECT_EQ(PlayTimeText(12, 45), "12:45");
  EXPECT_EQ(PlayTimeText(9, 5), "09:05");
  EXPECT_EQ(PlayTimeText(10, 0), "10:00");
}

// The second call comes 0.3 s in, while the panel is still growing, and brings better numbers on
// purpose. Had it counted, the coins would be 1580, the saved stars 3 and the star sounds three.
TEST_F(LevelDoneTest, ASecondEndOfLevelIsIgnored) {
  LEVEL_NO = 3;
  PopupManager* overlay = EndLevel(2, 0, 5, 80, 10, 1);
  seconds(0.3f);
  overlay->ShowLevelDone(2, 1, 9, 500, 50, 3);
  EXPECT_EQ(Saved("Coins"), 1080);
  EXPECT_EQ(Saved("Level3Star"), 1);
  EXPECT_EQ(LabelNamed("ServedText")->string(), "05");
  EXPECT_EQ(Played(kPopupOpenSound), 1);
  EXPECT_GT(overlay->ResultPanel->scale(), 0.0f) << "the panel's entry goes on undisturbed";
  seconds(4.0f);
  EXPECT_EQ(Played(kStarSound), 1);
}

// --- the animation ---

struct StarCase {
  int stars;
  // Where the bar stands once the last star has landed.
  float barPercent;
};

class ResultStarsTest : public LevelDoneTest, public ::testing::WithParamInterface<StarCase> {};

// With i counted from 0 the stars land at 2.0, 2.3 and 2.6 s. The checks at 1.95 and 2.05 s close
// in on the first, and the one at 3.05 s comes after the third.
TEST_P(ResultStarsTest, StarsLandOneByOneWithTheirSoundAndTheBarFills) {
  const StarCase& c = GetParam();
  EndLevel(1, 0, 3, 60, 0, c.stars);
  // The animation starts 1.2 s in; star i lands 0.8 + 0.3 i s after that.
  seconds(1.2f + 0.8f - 0.05f);
  EXPECT_EQ(Played(kStarSound), 0);
  seconds(0.1f);
  EXPECT_EQ(Played(kStarSound), 1);
  seconds(1.0f);
  EXPECT_EQ(Played(kStarSound), c.stars);
  for (int star = 1; star <= 3; ++star) {
    engine::Node* node = Find("ResultStar" + std::to_string(star));
    EXPECT_EQ(node->isVisible(), star <= c.stars) << star;
    if (star <= c.stars) {
      EXPECT_FLOAT_EQ(node->scale(), 1.0f);
    }
  }
  EXPECT_FLOAT_EQ(dynamic_cast<engine::ProgressBar*>(Find("ResultBar"))->percentage(), c.barPercent);
  EXPECT_EQ(Played(kFailedSound), 0);
}

INSTANTIATE_TEST_SUITE_P(Stars, ResultStarsTest,
                         ::testing::Values(StarCase{1, 53}, StarCase{2, 72}, StarCase{3, 100}),
                         [](const auto& info) { return std::to_string(info.param.stars) + "Stars"; });

struct CounterCase {
  int coins;
  // The different texts in the order they appear, without the initial 0.
  std::vector<std::string> shown;
};

class CoinCounterTest : public LevelDoneTest, public ::testing::WithParamInterface<CounterCase> {};

// Samples the label after each of 360 frames and notes a text only when it changes. The initial
// "0" is skipped, but "00" is another string and is kept, which is how the case without coins ends
// in 05, 00.
TEST_P(CoinCounterTest, CountsUpPastTheCoinsThenSettles) {
  EndLevel(1, 0, 3, GetParam().coins, 0, 1);
  engine::Label* counter = LabelNamed("CoinCounter");
  std::vector<std::string> shown;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    frames(1);
    if (counter->string() != "0" && (shown.empty() || shown.back() != counter->string()))
      shown.push_back(counter->string());
  }
  EXPECT_EQ(shown, GetParam().shown);
}

// Builds the expected sequence: Counted(5, 50, 45) is 05, 10 and so on up to 50, then 45. The
// count overshoots by one step before it settles on the true amount.
std::vector<std::string> Counted(int step, int last, int settle) {
  std::vector<std::string> shown;
  for (int n = step; n <= last; n += step) shown.push_back(AmountText(n));
  shown.push_back(AmountText(settle));
  return shown;
}

INSTANTIATE_TEST_SUITE_P(Counts, CoinCounterTest,
                         ::testing::Values(CounterCase{45, Counted(5, 50, 45)}, CounterCase{230, Counted(10, 240, 230)},
                                           CounterCase{0, {"05", "00"}}),
                         [](const auto& info) { return std::to_string(info.param.coins) + "Coins"; });

// --- the Next button ---

struct NextCase {
  const char* name;
  int stars;
  const char* screen;
  // The value LEVELVIEWNO must have once the next screen has been made.
  int levelView;
};

class ResultNextTest : public LevelDoneTest, public ::testing::WithParamInterface<NextCase> {};

// The animation starts at 1.2 s and the button comes 3 s later, at 4.2 s. The first tap is one
// frame early and finds nothing to hit.
TEST_P(ResultNextTest, NextWorksFromThreeSecondsIntoTheAnimationAndOnlyOnce) {
  const NextCase& c = GetParam();
  int* openings = CountOpenings(c.screen);
  PopupManager* overlay = EndLevel(1, 0, 3, 60, 0, c.stars);

  seconds(4.2f - 1.0f / 60);  // the button is still at scale 0
  TapNode("ResultNext");
  EXPECT_EQ(overlay->ResultPanel->opacity(), 255);
  EXPECT_EQ(Played(kPopupTapSound), 0);

  frames(4);  // the first steps of its pulse have brought it up from scale 0
  TapNode("ResultNext");
  // The panel's opacity serves as the mark that Next was taken: 255 before, 254 after. The tap
  // that follows meets the mark and makes no second sound.
  EXPECT_EQ(overlay->ResultPanel->opacity(), 254);
  EXPECT_EQ(Played(kPopupTapSound), 1);
  TapNode("ResultNext");
  EXPECT_EQ(Played(kPopupTapSound), 1);

  // The scene is made shortly after the tap, before the fade; the count is checked again
  // afterwards to show that the fade made no second one.
  seconds(0.2f);
  EXPECT_EQ(*openings, 1);
  EXPECT_EQ(LEVELVIEWNO, c.levelView);
  seconds(1.1f);  // the fade
  EXPECT_EQ(RunningScreen(), c.screen);
  EXPECT_EQ(*openings, 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResultNextTest,
                         ::testing::Values(NextCase{"WonGoesToTheUnlockMachine", 2, "SMSpin", VIEW_TITLE},
                                           NextCase{"LostGoesBackThroughLoading", 0, "LoadingScreen",
                                                    VIEW_LEVEL_MAP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDoneTest, NextLeadsOnToAStandInWhileTheScreenIsNotBuilt) {
  ScreenRegistry::Shared().Unregister("SMSpin");
  EndLevel(1, 0, 3, 60, 0, 3);
  seconds(4.3f);
  TapNode("ResultNext");
  seconds(1.3f);
  EXPECT_EQ(RunningScreen(), "SMSpin");
}

}  // namespace
}  // namespace game
