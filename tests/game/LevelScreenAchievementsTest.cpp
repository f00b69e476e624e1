// The level map's achievements panel: rows and their progress, claims and
// what they pay, the claim popup, opening, closing and the tabs.
#include <gtest/gtest.h>

#include "engine/content/ProgressBar.h"
#include "engine/content/ScrollView.h"
#include "game/LevelScreenFixture.h"

namespace game {
namespace {

using testing::LevelScreenTest;

// Adds access to the panel's rows and tabs, whose node names are a part name followed by a number.
class Achievements : public LevelScreenTest {
 protected:
  static std::string Row(const char* part, int a) { return part + std::to_string(a); }
  float Bar(int a) { return dynamic_cast<engine::ProgressBar*>(Find(Row("AchmtBar", a)))->percentage(); }
  engine::ScrollView* View(int tab) { return dynamic_cast<engine::ScrollView*>(Find(Row("AchmtView", tab))); }
  // A tab's list is hidden by moving it to ParkPosition, not by making it invisible, so its place
  // tells whether it is shown.
  bool ViewShown(int tab) { return PositionOf(Row("AchmtView", tab)) == engine::Vec2{30, 23}; }

  // The wait lets the panel finish growing before anything on it is tapped.
  void OpenPanel() {
    TapNode("AchmtBtn");
    seconds(0.6f);
  }
  // Opens the panel (it scrolls to the first row that can be claimed) and
  // taps that row's Claim button.
  void ClaimThroughThePanel(int a) {
    // A failed ASSERT in this helper leaves the helper only; the calling test runs on.
    OpenPanel();
    ASSERT_TRUE(Visible(Row("AchmtClaim", a)));
    TapNode(Row("AchmtClaim", a));
  }
};

// The loop covers all 35 rows of both prisons. Row 27 takes its text from CPTitle2, because the
// second prison's titles are numbered from 1 again after row 25.
TEST_F(Achievements, ANewInstallShowsEveryRowAtTierOneWithNothingToClaim) {
  OpenMap();
  for (int a = 1; a <= 35; ++a) {
    EXPECT_FALSE(Visible(Row("AchmtStar", a))) << a;
    EXPECT_FALSE(Visible(Row("AchmtCup", a))) << a;
    EXPECT_EQ(PictureOf(Row("AchmtDiamond", a)), "25_6_VKT_AchmtDiaC1.png") << a;
    EXPECT_FALSE(Visible(Row("AchmtClaim", a))) << a;
  }
  EXPECT_FALSE(Visible("AchmtMarker"));
  EXPECT_FALSE(ISACHMTAVAIL);
  EXPECT_EQ(Text("AchmtProgress1"), "0/50");
  EXPECT_EQ(Text("AchmtProgress19"), "1/7");  // the day of the install counts
  EXPECT_EQ(Text("AchmtProgress25"), "0/10");
  EXPECT_EQ(Text("AchmtName1"), AchievementText("Title1"));
  EXPECT_EQ(Text("AchmtText27"), AchievementText("CPTitle2Des1"));
}

struct ProgressCase {
  const char* name;
  const char* key;
  int counter;
  int achievement;
  const char* shown;
  // In percent of the goal: 49 of 50 is 98, and a counter past its goal stays at 100.
  float bar;
  bool claimable;
};

class RowProgress : public Achievements, public ::testing::WithParamInterface<ProgressCase> {};

// A single counter is saved per case, so the marker on the map and ISACHMTAVAIL must follow that
// one row. The save comes before OpenMap, as the map works out its rows while it is built.
TEST_P(RowProgress, ShowsTheCountAgainstTheGoalOrCompleted) {
  const ProgressCase& c = GetParam();
  Save(c.key, c.counter);
  OpenMap();
  EXPECT_EQ(Text(Row("AchmtProgress", c.achievement)), c.shown);
  EXPECT_FLOAT_EQ(Bar(c.achievement), c.bar);
  EXPECT_EQ(Visible(Row("AchmtClaim", c.achievement)), c.claimable);
  EXPECT_EQ(Visible("AchmtMarker"), c.claimable);
  EXPECT_EQ(ISACHMTAVAIL, c.claimable);
}

INSTANTIATE_TEST_SUITE_P(
    Counters, RowProgress,
    ::testing::Values(ProgressCase{"AtTheGoal", "TOTALFOODSERVED1", 50, 1, "Completed", 100, true},
                      ProgressCase{"OneBelow", "TOTALFOODSERVED1", 49, 1, "49/50", 98, false},
                      ProgressCase{"BeyondTheGoal", "TOTALCUSTSERVED", 130, 23, "Completed", 100, true},
                      ProgressCase{"SecondPrisonDish", "ALLTOTALFOODSERVED23", 25, 28, "25/100", 25, false},
                      ProgressCase{"BoostSlotTwo", "TOTALBOOSTUSED2", 10, 16, "Completed", 100, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The 1500 coins exceed the first goal, but the surplus is not carried over: the count restarts at
// 0 of 2000. Both the global and the file are checked, since a stale one would let the tier be
// claimed again.
TEST_F(Achievements, ClaimingTheFirstTierPaysOneDiamondAndStartsTheCountAgain) {
  Save("TOTALCOINEARNED", 1500);
  Save("Diamond", 4);
  OpenMap();
  ClaimThroughThePanel(20);
  EXPECT_EQ(Saved("Diamond"), 5);
  EXPECT_EQ(TOTALCOINEARNED, 0);
  EXPECT_EQ(OnDisk("TOTALCOINEARNED"), 0);
  // The key holds the tier being worked on, not the last one finished. At 2 the row shows the star
  // and cup of tier 1 and the diamond picture of tier 2.
  EXPECT_EQ(OnDisk("ACHMTSTAR20"), 2);
  EXPECT_EQ(Text("AchmtProgress20"), "0/2000");
  EXPECT_FLOAT_EQ(Bar(20), 0);
  EXPECT_EQ(Text("AchmtText20"), AchievementText("Title20Des2"));
  EXPECT_FALSE(Visible("AchmtClaim20"));
  EXPECT_FALSE(Visible("AchmtMarker"));
  EXPECT_FALSE(ISACHMTAVAIL);
  EXPECT_EQ(PictureOf("AchmtStar20"), "25_6_VKT_AchmtStar1.png");
  EXPECT_EQ(PictureOf("AchmtCup20"), "25_6_VKT_AchmtCup1.png");
  EXPECT_EQ(PictureOf("AchmtDiamond20"), "25_6_VKT_AchmtDiaC2.png");
  // The claim popup names the tier just claimed.
  EXPECT_EQ(PositionOf("ClaimPopup"), (engine::Vec2{512, 384}));
  EXPECT_EQ(Text("ClaimTitle"), AchievementText("Title20"));
  EXPECT_EQ(Text("ClaimText"), AchievementText("Title20Des1"));
  EXPECT_EQ(PictureOf("ClaimTrophy"), "25_6_VKT_claim_trophy1.png");
  EXPECT_FALSE(Visible("ClaimTrophy"));
  seconds(0.6f);
  EXPECT_TRUE(Visible("ClaimTrophy"));
}

// The third tier is the last, so there is no new count to start: the counter keeps its 1200 and
// the row stays at Completed.
TEST_F(Achievements, ClaimingTheThirdTierPaysFiveAndTheRowIsDoneForGood) {
  Save("ACHMTSTAR23", 3);
  Save("TOTALCUSTSERVED", 1200);
  Save("Diamond", 0);
  OpenMap();
  EXPECT_EQ(PictureOf("AchmtStar23"), "25_6_VKT_AchmtStar2.png");
  ClaimThroughThePanel(23);
  EXPECT_EQ(Saved("Diamond"), 5);
  EXPECT_EQ(TOTALCUSTSERVED, 1200);
  EXPECT_EQ(Saved("TOTALCUSTSERVED"), 1200);
  EXPECT_EQ(Text("AchmtProgress23"), "Completed");
  EXPECT_FLOAT_EQ(Bar(23), 100);
  EXPECT_EQ(PictureOf("AchmtStar23"), "25_6_VKT_AchmtStar3.png");
  EXPECT_EQ(PictureOf("AchmtCup23"), "25_6_VKT_AchmtCup3.png");
  EXPECT_FALSE(Visible("AchmtDiamond23"));
  EXPECT_FALSE(Visible("AchmtClaim23"));
  EXPECT_EQ(PictureOf("ClaimDiamond"), "25_6_VKT_claim_dmnd3.png");

  // Filling the rows afresh finds the counter still beyond the goal and must not offer the claim
  // again.
  map_->setAchmt();
  EXPECT_FALSE(Visible("AchmtClaim23"));
}

// The three boost slots share one array, so the neighbours get different values, 3 and 4, to show
// a reset that hits the wrong slot.
TEST_F(Achievements, ClaimingABoostTierResetsOnlyItsOwnSlot) {
  Save("TOTALBOOSTUSED1", 12);
  Save("TOTALBOOSTUSED2", 3);
  Save("TOTALBOOSTUSED3", 4);
  OpenMap();
  ClaimThroughThePanel(15);
  EXPECT_EQ(Saved("TOTALBOOSTUSED1"), 0);
  EXPECT_EQ(TOTALBOOSTUSED[1], 0);
  EXPECT_EQ(TOTALBOOSTUSED[2], 3);
  EXPECT_EQ(Saved("TOTALBOOSTUSED3"), 4);
  EXPECT_EQ(Saved("Diamond"), 1);
}

// Two rows can be claimed, one on tab 2 and row 20 on tab 1. Opening goes by the row number, not
// the tab number, so tab 2 comes first. Tab 1 then scrolls to its own claimable row.
TEST_F(Achievements, OpeningShowsTheFirstClaimableRowsTabAndAnotherTabItsOwn) {
  Save("TOTALFOODSERVED3", 100);
  Save("TOTALCOINEARNED", 1000);
  OpenMap();
  OpenPanel();
  EXPECT_TRUE(Sent("Achievement_1"));
  EXPECT_TRUE(ISACHIVEPOPUP);
  EXPECT_EQ(map_->SelectedTab, 2);
  EXPECT_TRUE(ViewShown(2));
  EXPECT_EQ(PositionOf("AchmtView1"), ParkPosition);
  EXPECT_FLOAT_EQ(View(2)->scrolledPercentVertical(), 21);
  EXPECT_EQ(PictureOf("AchmtTab2"), "25_6_19_VKT_achvmain2_2.png");
  EXPECT_EQ(PictureOf("AchmtTab1"), "25_6_19_VKT_achvmain1_1.png");

  TapNode("AchmtTab1");
  EXPECT_EQ(map_->SelectedTab, 1);
  EXPECT_TRUE(ViewShown(1));
  EXPECT_FLOAT_EQ(View(1)->scrolledPercentVertical(), 54);
  EXPECT_EQ(PositionOf("AchmtView2"), ParkPosition);
}

// The list is left half scrolled before closing, so a position of 0 after reopening shows that it
// was reset, while the tab chosen last is kept.
TEST_F(Achievements, WithNothingToClaimThePanelKeepsTheLastTabAtItsTop) {
  OpenMap();
  OpenPanel();
  TapNode("AchmtTab3");
  View(3)->jumpToPercentVertical(50);
  TapNode("AchmtClose");
  seconds(0.6f);
  EXPECT_FALSE(ISACHIVEPOPUP);
  EXPECT_EQ(OpacityOf("AchmtBtn"), 255);
  EXPECT_EQ(Find("AchmtPopup")->scale(), 0);

  OpenPanel();
  EXPECT_EQ(map_->SelectedTab, 3);
  EXPECT_TRUE(ViewShown(3));
  EXPECT_FLOAT_EQ(View(3)->scrolledPercentVertical(), 0);
}

TEST_F(Achievements, TheSelectedTabIgnoresTapsAndAnotherChangesOnce) {
  OpenMap();
  OpenPanel();
  // Taken after the panel has opened, so that the sound of opening it does not count; switching
  // tabs is silent.
  const int taps = Played("Tap Button.mp3");
  TapNode("AchmtTab1");
  EXPECT_EQ(map_->SelectedTab, 1);
  TapNode("AchmtTab2");
  TapNode("AchmtTab2");
  EXPECT_EQ(map_->SelectedTab, 2);
  EXPECT_TRUE(ViewShown(2));
  EXPECT_EQ(PictureOf("AchmtTab1"), "25_6_19_VKT_achvmain1_1.png");
  EXPECT_EQ(Played("Tap Button.mp3"), taps);
}

// An opacity of 254 on the achievements button marks the map's buttons as resting. ISACHIVEPOPUP
// is a global that outlives the map, so leaving with the panel open requires the next map to clear
// it.
TEST_F(Achievements, WhileThePanelIsOpenTheMapsButtonsRest) {
  OpenMap();
  OpenPanel();
  EXPECT_EQ(OpacityOf("AchmtBtn"), 254);
  TapNode("LanguageBtn");
  EXPECT_FALSE(map_->Popups->LanguageOpen);
  Back();  // the Back key leaves all the same
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "PrisonSelection");

  OpenMap();  // the next map starts with the panel closed
  EXPECT_FALSE(ISACHIVEPOPUP);
  EXPECT_EQ(OpacityOf("AchmtBtn"), 255);
}

// Rows 1 and 2 are both claimable, which allows a second claim after the first. While the claim
// popup is up the list is disabled and the close button, marked by opacity 250, ignores taps.
TEST_F(Achievements, TheClaimPopupHoldsTheListsAndTheCloseButtonUntilItGoes) {
  Save("TOTALFOODSERVED1", 60);
  Save("TOTALFOODSERVED2", 100);
  OpenMap();
  ClaimThroughThePanel(1);
  EXPECT_FALSE(View(2)->isEnabled());
  EXPECT_EQ(OpacityOf("AchmtClose"), 250);
  EXPECT_EQ(Saved("Diamond"), 1);
  TapNode("AchmtClose");
  EXPECT_TRUE(ISACHIVEPOPUP);
  EXPECT_EQ(Find("AchmtPopup")->scale(), 1);
  TapNode("AchmtTab1");  // tabs still switch
  EXPECT_EQ(map_->SelectedTab, 1);
  TapNode("AchmtTab2");

  // The first wait lets the claim popup finish arriving so that its button can be tapped, the
  // second lets it leave and release the list and the close button.
  seconds(0.6f);
  TapNode("ClaimBtn");
  seconds(0.8f);
  EXPECT_TRUE(View(2)->isEnabled());
  EXPECT_EQ(OpacityOf("AchmtClose"), 255);
  EXPECT_EQ(PositionOf("ClaimPopup"), ParkPosition);
  EXPECT_EQ(PositionOf("ClaimBackdrop"), ParkPosition);
  // The panel was never closed in between, so this also shows that the list takes taps again. One
  // diamond from each first tier makes 2.
  TapNode("AchmtClaim2");  // the next claim, while the popup is gone
  EXPECT_EQ(Saved("Diamond"), 2);
}

}  // namespace
}  // namespace game
