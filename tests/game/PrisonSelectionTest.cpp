// The prison chooser: its build, its lock, the pages, prison 1 and an open
// prison 2, and the way back to the title.
#include <gtest/gtest.h>

#include "PrisonSelectionFixture.h"
#include "engine/content/Label.h"
#include "engine/content/SkeletonNode.h"
#include "engine/services/AudioRecorder.h"

namespace game::testing {
namespace {

using Kind = engine::AudioRecorder::Kind;

// Drives the chooser through its named nodes and judges it by saved values, recorded sounds, sent
// events and the number of times another screen was built. Saved state is written before Open,
// because the cards are built from it. Open then waits out the first lock, unless a test passes
// false to look at the fresh build or at the lock itself. Taps that must be ignored are followed
// by enough time for their effect to have appeared.
std::string LabelText(engine::Node* node) {
  auto* label = dynamic_cast<engine::Label*>(node);
  return label ? label->string() : "<no label>";
}

TEST_F(PrisonSelectionTest, BuildSendsItsEventAndShowsSavedStarTotals) {
  Save("Level1Star", 3);
  Save("Level2Star", 2);
  Save("Level50Star", 1);
  Save("Level7Star", 9);      // a damaged value counts as 3
  Save("ALLLvlStar21", 3);
  Save("ALLLvlStar250", 2);
  Save("ALLLvlStar351", 3);   // level 51 is no level
  Open();
  EXPECT_TRUE(Sent("PrisonSelection"));
  // Levels 1, 2, 50 and 7 give 3 + 2 + 1 + 3 = 9, out of 50 levels with three stars each. In the
  // other keys the prison number comes before the level: 21 is prison 2, level 1, and 250 is
  // prison 2, level 50.
  EXPECT_EQ(LabelText(Find("StarLabel1")), "9/150");
  EXPECT_EQ(LabelText(Find("StarLabel2")), "5/150");
  EXPECT_EQ(LabelText(Find("StarLabel3")), "0/150");
  EXPECT_EQ(LvlStar[1], 3);
  EXPECT_EQ(LvlStar[7], 3);
  EXPECT_TRUE(Shown("StarPanel1"));
  for (const char* hidden : {"StarPanel3", "StarPanel4", "StarPanel5"}) EXPECT_FALSE(Shown(hidden)) << hidden;
}

TEST_F(PrisonSelectionTest, PrisonTwoCardShowsThePackAndTheLock) {
  struct Case {
    bool packPresent, unlocked;
    bool badgeShown;
    const char* badge;
    bool starsShown;
  };
  // The two flags act separately: the pack alone picks the badge picture, and the unlock alone
  // decides whether the badge or the star panel shows. The picture is therefore checked even where
  // the badge is hidden.
  const Case cases[] = {
      {false, false, true, "25_6_19_VKT_PSDownload1.png", false},
      {true, false, true, "VKT_25_6_19_unpris2.png", false},
      {false, true, false, "25_6_19_VKT_PSDownload1.png", true},
      {true, true, false, "VKT_25_6_19_unpris2.png", true},
  };
  for (const Case& c : cases) {
    // The folder outlives a row, so it is removed before the next chooser is built.
    std::filesystem::remove_all(dataDir() + "VKT");
    if (c.packPresent) MakePackPresent();
    SaveBool("PRISONLOCK2", c.unlocked);
    Open(false);
    auto* badge = dynamic_cast<engine::Sprite*>(Find("Prison2Badge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->isVisible(), c.badgeShown) << c.packPresent << c.unlocked;
    EXPECT_EQ(badge->pictureName(), c.badge) << c.packPresent << c.unlocked;
    EXPECT_EQ(Shown("StarPanel2"), c.starsShown) << c.packPresent << c.unlocked;
  }
}

TEST_F(PrisonSelectionTest, CardsUseTheLanguageAtBuildAndOkTheSavedOne) {
  // The two languages differ to reveal the build order: cards and car still use 3, while the OK
  // button uses the saved 5, which also ends up in LanNo.
  LanNo = 3;
  Save("Language", 5);
  Open();
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(Find("Prison1Card"))->pictureName(), "25_6_19_VKT_PS_PrisonBack3.png");
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(Find("PoliceCar"))->pictureName(), "25_6_19_VKT_PScar3.png");
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(Find("ExplainOk"))->pictureName(), "25_6_19_VKT_PS_UnkExOk5.png");
  EXPECT_EQ(LanNo, 5);
}

TEST_F(PrisonSelectionTest, TheCharactersPlayRandomOneShotsAndTheGateIsHidden) {
  Open(false);
  frames(1);
  auto* first = dynamic_cast<engine::SkeletonNode*>(Find("Character1"));
  auto* second = dynamic_cast<engine::SkeletonNode*>(Find("Character2"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (auto* character : {first, second}) {
    const auto track = character->trackState(1);
    ASSERT_TRUE(track.has_value());
    EXPECT_FALSE(track->loop);
  }
  EXPECT_EQ(second->slotColor("gATE")->a, 0.0f);
  // Each one picks its next animation when the last has ended.
  const std::string before = first->currentAnimation(1);
  // Runs just past the end of the current animation. A random pick may repeat the same name, so a
  // new start is recognised by a track that has not ended and has played for less than 0.5 s.
  seconds(first->animationDuration(before) + 0.1f);
  const auto next = first->trackState(1);
  ASSERT_TRUE(next.has_value());
  EXPECT_FALSE(next->ended);
  EXPECT_LT(next->trackTime, 0.5f);
}

TEST_F(PrisonSelectionTest, TapsWaitForTheLockButBackLeavesAtOnce) {
  Open(false);
  // Still inside the 0.7 s lock. The long wait after the taps shows that they are dropped and not
  // kept for later.
  seconds(0.5f);
  TapNode("Home");
  TapNode("Prison1HitBox");
  seconds(1.5f);
  EXPECT_EQ(Openings("MainScreen"), 0);
  EXPECT_EQ(Openings("LevelScreen"), 0);

  Open(false);
  engine().input().keyReleased(engine::KeyCode::Back);
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "MainScreen");
}

TEST_F(PrisonSelectionTest, HomeLeavesForTheTitleOnceWhateverElseAsks) {
  Open();
  TapNode("Home");
  EXPECT_EQ(Played("Other button.mp3"), 1);
  TapNode("Home");
  // Back works during the opening lock, but here the chooser is already leaving, so it must not
  // build a second title.
  engine().input().keyReleased(engine::KeyCode::Back);
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "MainScreen");
  EXPECT_EQ(Openings("MainScreen"), 1);
}

TEST_F(PrisonSelectionTest, MoreGamesAsksTheActivityAndIsReadyAgainAfterASecond) {
  Open();
  TapNode("MoreGames");
  TapNode("MoreGames");
  EXPECT_EQ(activityOut_.str().find("activity: more games") != std::string::npos, true) << activityOut_.str();
  EXPECT_EQ(Played("Other button.mp3"), 1);
  seconds(1.05f);
  EXPECT_EQ(Find("MoreGames")->opacity(), 255);
  TapNode("MoreGames");
  EXPECT_EQ(Played("Other button.mp3"), 2);
}

TEST_F(PrisonSelectionTest, PrisonOneRidesTheCarWithTheSirenToTheLevelMap) {
  // Starts on the other prison so that the change to 1 can be seen.
  Prison_No = 2;
  Open();
  TapNode("Prison1HitBox");
  EXPECT_TRUE(Sent("PrisonSelect_1"));
  EXPECT_EQ(Prison_No, 1);
  EXPECT_TRUE(chooser_->Locked());
  const auto sirens = audio().calls(Kind::PlayEffect);
  ASSERT_FALSE(sirens.empty());
  EXPECT_EQ(sirens.back().file, "25_6_19_VKT_PSCarSiren.mp3");
  // Kept to prove that the effect stopped later is this siren and not another sound.
  const int sirenId = sirens.back().id;

  seconds(1.0f);
  EXPECT_EQ(Find("NextArrow")->opacity(), 0);
  seconds(1.05f);
  EXPECT_NEAR(Find("PoliceCar")->position().x, 260, 0.01);
  const auto stops = audio().calls(Kind::StopEffect);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].id, sirenId);
  // At 2.05 s the car has arrived and the siren is off, but the map is not built yet. It is built
  // by 3.05 s and is the running screen by 4.1 s.
  EXPECT_EQ(Openings("LevelScreen"), 0);
  seconds(1.0f);
  EXPECT_EQ(Openings("LevelScreen"), 1);
  seconds(1.05f);
  EXPECT_EQ(RunningScreen(), "LevelScreen");
}

TEST_F(PrisonSelectionTest, AnOpenPrisonTwoWithItsPackRidesToItWithoutAnEvent) {
  MakePackPresent();
  // Despite the key's name, true means that prison 2 is open.
  SaveBool("PRISONLOCK2", true);
  Open();
  TapNode("Prison2HitBox");
  EXPECT_EQ(Prison_No, 2);
  EXPECT_FALSE(Sent("PrisonSelect_1"));
  seconds(2.05f);
  EXPECT_NEAR(Find("PoliceCar")->position().x, 760, 0.01);
  seconds(2.1f);
  EXPECT_EQ(RunningScreen(), "LevelScreen");
  EXPECT_EQ(Openings("LevelScreen"), 1);
}

TEST_F(PrisonSelectionTest, PagesTurnOncePerLockAndTheEndArrowsAreDimmed) {
  Open();
  auto* strip = Find("Strip");
  TapNode("PrevArrow");  // dimmed on page 0
  frames(2);
  EXPECT_EQ(chooser_->Page(), 0);

  TapNode("NextArrow");
  TapNode("NextArrow");  // the 1.1 s lock
  EXPECT_EQ(Played("Tap Button.mp3"), 1);
  seconds(1.0f);
  EXPECT_EQ(chooser_->Page(), 1);
  // Each page shifts the strip by 1300 to the left, so page 2 stands at -2600.
  EXPECT_NEAR(strip->position().x, -1300, 0.01);
  EXPECT_EQ(Find("PrevArrow")->opacity(), 255);

  // The prison buttons act on page 0 only.
  seconds(0.2f);
  // 1.2 s have passed since the page turn, more than its 1.1 s lock, so it is the page that
  // refuses this tap.
  TapNode("Prison1HitBox");
  seconds(0.1f);
  EXPECT_FALSE(chooser_->Locked());
  EXPECT_FALSE(Sent("PrisonSelect_1"));

  TapNode("NextArrow");
  seconds(1.2f);
  EXPECT_EQ(chooser_->Page(), 2);
  EXPECT_NEAR(strip->position().x, -2600, 0.01);
  EXPECT_EQ(Find("NextArrow")->opacity(), 100);
  TapNode("NextArrow");
  seconds(1.2f);
  EXPECT_EQ(chooser_->Page(), 2);

  TapNode("PrevArrow");
  seconds(1.2f);
  TapNode("PrevArrow");
  seconds(1.2f);
  EXPECT_EQ(chooser_->Page(), 0);
  EXPECT_NEAR(strip->position().x, 0, 0.01);
  EXPECT_EQ(Find("PrevArrow")->opacity(), 100);
  EXPECT_EQ(Find("NextArrow")->opacity(), 255);
}

TEST_F(PrisonSelectionTest, WhileTheShopIsOpenTheChooserTakesNoTaps) {
  Open();
  chooser_->Overlay()->ShowPurchasePopup();
  // Open has already waited out the chooser's own lock, so only the open shop can be holding these
  // taps back.
  TapNode("Home");
  TapNode("Prison1HitBox");
  seconds(1.5f);
  EXPECT_EQ(Openings("MainScreen"), 0);
  EXPECT_FALSE(Sent("PrisonSelect_1"));
}

}  // namespace
}  // namespace game::testing
