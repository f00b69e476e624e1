// The level map: which page it opens on, the stars and locks of the
// buttons, page slides, level taps, its gates and the ways it is left.
#include <gtest/gtest.h>

#include "game/LevelScreenFixture.h"

namespace game {
namespace {

using testing::LevelScreenTest;
using testing::ScopedScreen;

// Builds the node names the map gives its numbered parts. std::to_string returns a std::string, so
// the plus joins text rather than moving the pointer: Numbered("LvlPage", 3) gives "LvlPage3".
std::string Numbered(const char* name, int n) { return name + std::to_string(n); }

// The test stores nothing itself before OpenMap, so opening the map has to supply level 1, the
// count of 1 and its saved copy.
TEST_F(LevelScreenTest, ANewInstallShowsPageOneWithLevelOneOpenAndTheRestLocked) {
  OpenMap();
  EXPECT_EQ(RunningScreen(), "LevelScreen");
  EXPECT_TRUE(Sent("LevelScreen"));
  EXPECT_EQ(TOTALLEVELCOMP, 1);
  EXPECT_EQ(Saved("TOTALLEVELCOMP"), 1);
  EXPECT_EQ(map_->CurPage, 1);
  EXPECT_EQ(PositionOf("LvlPage1"), (engine::Vec2{0, 0}));
  // Only the current page lies at the origin. The other four wait at ParkPosition until a slide
  // brings them in.
  for (int page = 2; page <= 5; ++page) EXPECT_EQ(PositionOf(Numbered("LvlPage", page)), ParkPosition) << page;
  EXPECT_EQ(OpacityOf("PrevArrow"), LevelScreen::kArrowDimmed);
  EXPECT_EQ(OpacityOf("NextArrow"), LevelScreen::kArrowActive);
  EXPECT_FALSE(Visible("LvlLockIcon1"));
  EXPECT_FALSE(Visible("LvlStarIcon1"));
  for (int level = 2; level <= 50; ++level) {
    EXPECT_TRUE(Visible(Numbered("LvlLockIcon", level))) << level;
    EXPECT_FALSE(Visible(Numbered("LvlStarIcon", level))) << level;
  }
  // The guided first cooking is armed for this prison's next play.
  EXPECT_TRUE(ISHINTACTIVE);
  EXPECT_EQ(HINTACTIVENO, 14);
}

// A page holds ten buttons in two rows of five, at heights 445 and 240. Level 47 is on page (47 -
// 1) / 10 + 1 = 5 as its seventh button, so it falls in the lower row. The rows do not share their
// x values (157 against 152, 860 against 865), so one row cannot be worked out from the other.
TEST_F(LevelScreenTest, ButtonsSitInTheirSlotsOnTheirPages) {
  OpenMap();
  struct Case {
    int level;
    int page;
    engine::Vec2 at;
  };
  for (const Case& c : {Case{1, 1, {157, 445}}, Case{5, 1, {860, 445}}, Case{6, 1, {152, 240}},
                        Case{10, 1, {865, 240}}, Case{11, 2, {157, 445}}, Case{47, 5, {329, 240}}}) {
    engine::Node* button = Find(Numbered("LvlBtn", c.level));
    // The checks below read through the pointer, so a missing button has to end the test here.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent()->name(), Numbered("LvlPage", c.page)) << c.level;
    EXPECT_EQ(button->position(), c.at) << c.level;
    EXPECT_EQ(button->tag(), c.level);
    EXPECT_EQ(PictureOf(Numbered("LvlBtn", c.level)), "25_6_19_VKT_LvlBtn" + std::to_string(c.level) + ".png");
  }
}

struct PageCase {
  int unlocked;
  int page;
  int prevOpacity;
  int nextOpacity;
  // Equal to `unlocked` in every case but one: with 49 levels open the count becomes 50.
  int savedCount;
};

class OpeningPage : public LevelScreenTest, public ::testing::WithParamInterface<PageCase> {};

// The opening page follows from the count as (count - 1) / 10 + 1, so 10 gives page 1, 11 gives
// page 2, 40 gives page 4 and 41 gives page 5.
TEST_P(OpeningPage, FollowsTheLevelsOpenInARow) {
  const PageCase& c = GetParam();
  Unlock(c.unlocked);
  // With 11 levels open and this key unset, the map grants a free spin and raises its popup.
  // Marking the milestones as used keeps these cases about pages and arrows alone.
  Save("ISFREESPINUSE11", 1);
  Save("ISFREESPINUSE41", 1);
  OpenMap();
  EXPECT_EQ(map_->CurPage, c.page);
  EXPECT_EQ(PositionOf(Numbered("LvlPage", c.page)), (engine::Vec2{0, 0}));
  EXPECT_EQ(OpacityOf("PrevArrow"), c.prevOpacity);
  EXPECT_EQ(OpacityOf("NextArrow"), c.nextOpacity);
  EXPECT_EQ(TOTALLEVELCOMP, c.savedCount);
  EXPECT_EQ(Saved("TOTALLEVELCOMP"), c.savedCount);
}

// The counts sit in pairs on both sides of a page change, 10 with 11 and 40 with 41. The previous
// arrow is dimmed to 128 only on page 1 and the next arrow only on page 5; on the pages between,
// both stay at 255.
INSTANTIATE_TEST_SUITE_P(Unlocked, OpeningPage,
                         ::testing::Values(PageCase{1, 1, 128, 255, 1}, PageCase{10, 1, 128, 255, 10},
                                           PageCase{11, 2, 255, 255, 11}, PageCase{40, 4, 255, 255, 40},
                                           PageCase{41, 5, 255, 128, 41}, PageCase{48, 5, 255, 128, 48},
                                           PageCase{49, 5, 255, 128, 50}, PageCase{50, 5, 255, 128, 50}));

// A count saved at an earlier visit must not hide the last page once every
// level is open.
TEST_F(LevelScreenTest, EveryLevelOpenCountsFiftyWhateverWasSavedBefore) {
  Unlock(50);
  // If this saved 7 were believed, the map would open on page (7 - 1) / 10 + 1 = 1 instead of page
  // 5.
  Save("TOTALLEVELCOMP", 7);
  OpenMap();
  EXPECT_EQ(TOTALLEVELCOMP, 50);
  EXPECT_EQ(map_->CurPage, 5);
}

// Covers the three states of a button: won levels show a star picture numbered by their count,
// level 3 is open with no stars and shows neither star nor lock, and level 5 is the first one
// still locked.
TEST_F(LevelScreenTest, StarsShowOnWonLevelsOnly) {
  Unlock(4);
  Save("Level1Star", 3);
  Save("Level2Star", 1);
  Save("Level3Star", 0);
  OpenMap();
  EXPECT_TRUE(Visible("LvlStarIcon1"));
  EXPECT_EQ(PictureOf("LvlStarIcon1"), "25_6_19_VKT_LvlStar3.png");
  EXPECT_EQ(PictureOf("LvlStarIcon2"), "25_6_19_VKT_LvlStar1.png");
  EXPECT_FALSE(Visible("LvlStarIcon3"));
  EXPECT_FALSE(Visible("LvlLockIcon3"));
  EXPECT_TRUE(Visible("LvlLockIcon5"));
}

// The picture's name ends in the star count, so a count of 9 has to be held to 3 before the name
// is built.
TEST_F(LevelScreenTest, ADamagedStarCountShowsNoPictureThatDoesNotExist) {
  Unlock(2);
  Save("Level1Star", 9);
  OpenMap();
  EXPECT_EQ(PictureOf("LvlStarIcon1"), "25_6_19_VKT_LvlStar3.png");
}

// Keys of the second prison carry its number before the level, so "ALLLvlStar210" is prison 2,
// level 10. Both prisons have a star count for level 10, and the picture ending in 2 rather than 1
// tells which one was read. The hint number and the background also come from the second prison's
// own key and folder.
TEST_F(LevelScreenTest, TheSecondPrisonReadsItsOwnKeys) {
  Prison_No = 2;
  Unlock(12, 2);
  Save("ALLLvlStar210", 2);
  Save("Level10Star", 1);  // the first prison's: not shown here
  SaveBool("isFirstHint2", true);
  Save("FirstHintNo2", 10);
  OpenMap();
  EXPECT_EQ(map_->CurPage, 2);
  // Level 10 is on page 1 while the map stands on page 2, so this reads the icon's own state and
  // not whether its page is in view.
  EXPECT_TRUE(Visible("LvlStarIcon10"));
  EXPECT_EQ(PictureOf("LvlStarIcon10"), "25_6_19_VKT_LvlStar2.png");
  EXPECT_TRUE(Visible("LvlLockIcon13"));
  EXPECT_TRUE(ISHINTACTIVE);
  EXPECT_EQ(HINTACTIVENO, 10);
  EXPECT_EQ(PictureOf("LevelBackground"), RESPATH_P2 + "25_6_19_VKT_CP_LSBG.png");
}

TEST_F(LevelScreenTest, AnUnlockedLevelOpensItsPopupAndAfterThatTheMapIgnoresItsButtons) {
  Unlock(3);
  // Boosts 1 to 4 start switched on, so the loop below proves that choosing a level clears them.
  ISBOOSTACTIVE = {false, true, true, true, true};
  OpenMap();
  TapNode("LvlBtn3");
  EXPECT_EQ(LEVEL_NO, 3);
  for (int boost = 1; boost <= 4; ++boost) EXPECT_FALSE(ISBOOSTACTIVE[static_cast<std::size_t>(boost)]);
  EXPECT_TRUE(map_->Popups->LevelPopupOpen);
  EXPECT_EQ(PositionOf("LevelLayer"), (engine::Vec2{0, 0}));
  EXPECT_EQ(Played("Tap Button.mp3"), 0);  // the map plays nothing for it

  // The wait leaves time for an entrance to finish, so the taps that follow are stopped by the
  // open popup itself and not by a passing animation.
  seconds(1.6f);
  TapNode("NextArrow");
  seconds(1);
  EXPECT_EQ(map_->CurPage, 1);
  TapNode("LvlBtn2");
  EXPECT_EQ(LEVEL_NO, 3);

  Back();  // the Back key still leaves
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "PrisonSelection");
}

TEST_F(LevelScreenTest, ALockedLevelDoesNothing) {
  Unlock(3);
  // Level number and boost get values that a successful tap would change: LEVEL_NO would become 4
  // and boost 2 would be cleared. With three levels open, level 4 is the first locked one.
  LEVEL_NO = 2;
  ISBOOSTACTIVE[2] = true;
  OpenMap();
  TapNode("LvlBtn4");
  EXPECT_EQ(LEVEL_NO, 2);
  EXPECT_TRUE(ISBOOSTACTIVE[2]);
  EXPECT_FALSE(map_->Popups->LevelPopupOpen);
  EXPECT_EQ(PositionOf("LevelLayer"), ParkPosition);
}

// CurPage changes at the tap, while SlideLock stays set until the slide has ended. In between,
// further arrow taps are dropped and not queued, which is why each later tap waits for the slide
// before it.
TEST_F(LevelScreenTest, PagesSlideOneAtATimeAndTheArrowsFollow) {
  OpenMap();
  TapNode("PrevArrow");  // dimmed on page 1
  EXPECT_EQ(map_->CurPage, 1);
  EXPECT_FALSE(map_->SlideLock);

  TapNode("NextArrow");
  EXPECT_EQ(map_->CurPage, 2);
  EXPECT_TRUE(map_->SlideLock);
  EXPECT_EQ(Played("Tap Button.mp3"), 1);
  TapNode("NextArrow");  // during the slide
  EXPECT_EQ(map_->CurPage, 2);
  seconds(0.75f);
  EXPECT_FALSE(map_->SlideLock);
  EXPECT_EQ(OpacityOf("PrevArrow"), 255);
  EXPECT_EQ(OpacityOf("NextArrow"), 255);
  EXPECT_NEAR(PositionOf("LvlPage2").x, 0, 0.01);
  // Going forward, the old page leaves to the left. Going back, page 5 leaves to the right, past x
  // = 2000.
  EXPECT_LT(PositionOf("LvlPage1").x, -1000);

  for (int page = 3; page <= 5; ++page) {
    TapNode("NextArrow");
    // Longer than a slide. Without the wait the next tap would fall under SlideLock and be lost,
    // and the loop would not reach page 5.
    seconds(0.8f);
  }
  EXPECT_EQ(map_->CurPage, 5);
  EXPECT_EQ(OpacityOf("NextArrow"), 128);
  TapNode("NextArrow");
  seconds(0.8f);
  EXPECT_EQ(map_->CurPage, 5);

  TapNode("PrevArrow");
  seconds(0.8f);
  EXPECT_EQ(map_->CurPage, 4);
  EXPECT_EQ(OpacityOf("NextArrow"), 255);
  EXPECT_GT(PositionOf("LvlPage5").x, 2000);
  EXPECT_NEAR(PositionOf("LvlPage4").x, 0, 0.01);
}

// Twelve open levels put the map on page 2, so the previous arrow starts a slide towards page 1.
// Level 1 is open and its page is on the way in, which leaves the running slide as the reason its
// tap is ignored.
TEST_F(LevelScreenTest, ALevelTapDuringASlideDoesNothing) {
  Unlock(12);
  Save("ISFREESPINUSE11", 1);
  OpenMap();
  TapNode("PrevArrow");
  seconds(0.3f);
  TapNode("LvlBtn1");
  EXPECT_FALSE(map_->Popups->LevelPopupOpen);
}

// One way of closing the map. `close` is a plain function pointer, so the lambdas in the case list
// must not capture anything; `name` becomes the end of the test's name.
struct GateCase {
  const char* name;
  void (*close)(LevelScreen& map);
};

class ClosedGate : public LevelScreenTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ClosedGate, KeepsTheMapsButtonsAndLevelsStill) {
  Unlock(5);
  OpenMap();
  GetParam().close(*map_);
  // Taps are compared with the count at this point, so a sound played earlier would not upset the
  // check.
  const int taps = Played("Tap Button.mp3");
  for (const char* button : {"NextArrow", "LvlBtn2", "MoreGamesBtn", "LanguageBtn", "BackBtn", "SpinBtn"})
    TapNode(button);
  // Long enough for a screen change to finish, so a Back or Spin tap that got through would show
  // in RunningScreen.
  seconds(1.2f);
  EXPECT_EQ(map_->CurPage, 1);
  EXPECT_EQ(LEVEL_NO, 1);
  EXPECT_FALSE(Sent("MoreG_LevelS1"));
  EXPECT_EQ(RunningScreen(), "LevelScreen");
  EXPECT_EQ(Played("Tap Button.mp3"), taps);
}

// Each case raises a single gate, which shows that any one of them is enough. Four belong to the
// map or its popups; for the panel it is the opacity of AchmtBtn, where 254 already counts as
// closed. The free-spin gate is a global, so its lambda ignores the map.
INSTANTIATE_TEST_SUITE_P(
    Gates, ClosedGate,
    ::testing::Values(GateCase{"Language", [](LevelScreen& m) { m.Popups->LanguageOpen = true; }},
                      GateCase{"Shop", [](LevelScreen& m) { m.Popups->ShopOpen = true; }},
                      GateCase{"LevelPopup", [](LevelScreen& m) { m.Popups->LevelPopupOpen = true; }},
                      GateCase{"Panel", [](LevelScreen& m) { m.AchmtBtn->setOpacity(254); }},
                      GateCase{"FreeSpin", [](LevelScreen&) { freespinactive = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScreenTest, TheBackButtonLeavesOnceForThePrisonChooserWithTheRefillStamp) {
  int chooserBuilt = 0;
  ScopedScreen chooser("PrisonSelection", [&chooserBuilt] {
    ++chooserBuilt;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(testing::HostScreen::Make("PrisonSelection"));
    return scene;
  });
  Save("Grocery", 45);
  SaveBool("IFGROCINCVAL", true);  // a refill stamped just now
  Save("INTGROCHOUR", 9);
  Save("INTGROCMIN", 0);
  Save("INTGROCSEC", 0);
  Save("INTGROCDAY", 10);
  OpenMap();
  // Set after OpenMap because building the map works out GROCINCSEC from the stamp and would
  // overwrite it.
  GROCINCSEC = 25;
  SetClock(10, 9, 30, 10);
  TapNode("BackBtn");
  EXPECT_EQ(Played("Tap Button.mp3"), 1);
  // The stamp is moved back so that the running minute survives: second 10 plus 25 left minus 60
  // gives -25. Read later, minute 30 and second -25 mean 09:29:35, which is 35 seconds before
  // 09:30:10 and so leaves the same 25. A negative second is therefore a valid saved value.
  EXPECT_EQ(Saved("INTGROCSEC"), -25);
  EXPECT_EQ(Saved("INTGROCMIN"), 30);
  EXPECT_TRUE(SavedBool("IFGROCINCVAL"));
  Back();  // a second leave while the fade runs
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "PrisonSelection");
  EXPECT_EQ(chooserBuilt, 1);
}

// The Back key passes the gates that hold the on-screen buttons in ClosedGate, and it plays no tap
// sound.
TEST_F(LevelScreenTest, TheBackKeyLeavesWithoutASoundWhateverIsOpen) {
  OpenMap();
  map_->Popups->ShopOpen = true;
  freespinactive = true;
  Back();
  EXPECT_EQ(Played("Tap Button.mp3"), 0);
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "PrisonSelection");
}

// What covered the map goes with it: the top bar of the next screen must
// not keep ignoring its taps for a panel or popup that no longer exists.
enum class Cover { AchievementsPanel, FreeSpinPopup };

class BackKeyWithACover : public LevelScreenTest, public ::testing::WithParamInterface<Cover> {};

TEST_P(BackKeyWithACover, LeavesNoCoverFlagForTheNextScreen) {
  // The free-spin popup comes up by itself at 11 open levels, while the achievements panel needs a
  // tap once the map is there.
  if (GetParam() == Cover::FreeSpinPopup) Unlock(11);
  OpenMap();
  if (GetParam() == Cover::AchievementsPanel) TapNode("AchmtBtn");
  seconds(1.6f);
  // Without a cover really in place, the two flag checks after leaving would pass without proving
  // anything.
  ASSERT_TRUE(ISACHIVEPOPUP || freespinactive);
  Back();
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "PrisonSelection");
  EXPECT_FALSE(ISACHIVEPOPUP);
  EXPECT_FALSE(freespinactive);
  // The grant itself waits for the next map.
  EXPECT_EQ(Saved("ISFREESPIN"), GetParam() == Cover::FreeSpinPopup ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Covers, BackKeyWithACover,
                         ::testing::Values(Cover::AchievementsPanel, Cover::FreeSpinPopup),
                         [](const auto& info) {
                           return std::string(info.param == Cover::FreeSpinPopup ? "FreeSpinPopup"
                                                                                 : "AchievementsPanel");
                         });

TEST_F(LevelScreenTest, MoreGamesSendsItsEvent) {
  OpenMap();
  TapNode("MoreGamesBtn");
  EXPECT_TRUE(Sent("MoreG_LevelS1"));
  EXPECT_EQ(RunningScreen(), "LevelScreen");
}

TEST_F(LevelScreenTest, TheLanguageButtonOpensTheLanguagePopup) {
  OpenMap();
  TapNode("LanguageBtn");
  EXPECT_TRUE(map_->Popups->LanguageOpen);
  EXPECT_EQ(PositionOf("LanguageLayer"), (engine::Vec2{0, 0}));
}

// A fifth of a second is 12 frames at 60 a second, so after 11 frames the map is still up and
// after 13 the wheel has replaced it. The second tap falls inside that delay and must not send the
// event again. The event name ends in LEVEL_NO, here 7.
TEST_F(LevelScreenTest, AFreeWheelTakesTheMapToTheWheelAfterAFifthOfASecond) {
  LEVEL_NO = 7;
  OpenMap();
  EXPECT_EQ(OpacityOf("SpinBtn"), 255);
  EXPECT_EQ(PositionOf("SpinTimerPlate"), ParkPosition);
  TapNode("SpinBtn");
  TapNode("SpinBtn");
  frames(11);
  EXPECT_EQ(RunningScreen(), "LevelScreen");
  frames(2);
  EXPECT_EQ(RunningScreen(), "WheelSpine");
  EXPECT_TRUE(Sent("SpinReward_7"));
  EXPECT_EQ(std::count(bridge().events().begin(), bridge().events().end(), "SpinReward_7"), 1);
}

TEST_F(LevelScreenTest, TheMenuButtonsLookTheSameInEveryBuild) {
  // The saved language number becomes LanNo and then the last digit of the button pictures, so 4
  // shows up in both names below.
  Save("Language", 4);
  OpenMap();
  EXPECT_EQ(LanNo, 4);
  EXPECT_EQ(PictureOf("MoreGamesBtn"), "UI_MoreGames4.png");
  EXPECT_EQ(PictureOf("SpinText"), "25_6_19_VKT_LS_SpinText4.png");
  EXPECT_EQ(PositionOf("BackBtn"), (engine::Vec2{-60, 700}));
  EXPECT_EQ(PositionOf("MoreGamesBtn").x, 1080);
  EXPECT_EQ(map_->tag(), 100);
  EXPECT_FALSE(ISPOPOPEN);
}

}  // namespace
}  // namespace game
