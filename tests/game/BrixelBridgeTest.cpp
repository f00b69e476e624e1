/*
 * Exercises the calls that leave the game through BrixelBridge: banner size, connection, events
 * and rewarded video. The static calls go to the backend set last, here a DesktopBridge that
 * answers from its settings and records what it was asked. A video's outcome comes back as
 * callbacks posted to the main-thread queue, so the reward globals and the saved count stay as
 * they are until RunPosted() runs. The helpers that parse a banner size, squeeze the scale and
 * build event names are checked on their own, without the fixture.
 */
#include "game/platform/BrixelBridge.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "game/ShellTestFixture.h"
#include "game/platform/DesktopBridge.h"
#include "game/platform/RewardCallbacks.h"
#include "game/shell/BannerSqueeze.h"

namespace game {
namespace {

TEST(BannerSizeTest, ReadsTheLeadingDecimalNumber) {
  struct Case {
    const char* text;
    int size;
  };
  // White space in front is skipped and reading stops at the first character that is no digit, so
  // "  42px" gives 42. A negative number or none at all gives 0, and 2147483648, one above
  // INT_MAX, is held at INT_MAX.
  for (const Case& c : {Case{"90", 90}, Case{"", 0}, Case{"abc", 0}, Case{"x90", 0}, Case{"  42px", 42},
                        Case{"\t7\n", 7}, Case{"0", 0}, Case{"-5", 0}, Case{"12.5", 12},
                        Case{"99999999999999999999999", INT_MAX}, Case{"2147483648", INT_MAX}}) {
    EXPECT_EQ(ParseBannerSize(c.text), c.size) << '"' << c.text << '"';
  }
}

TEST(BannerSqueezeTest, SqueezesOnceByTheBannersShare) {
  // The new scale is 1 minus banner height over frame height: 90 / 720 = 0.125, which leaves
  // 0.875.
  EXPECT_FLOAT_EQ(*BannerSqueezeScaleY(1.0f, 90, 720), 0.875f);
  // Applied already, or squeezed vertically by the wide layout: left alone.
  EXPECT_EQ(BannerSqueezeScaleY(0.875f, 45, 720), std::nullopt);
  EXPECT_EQ(BannerSqueezeScaleY(0.8f, 90, 720), std::nullopt);
  // No banner yet: the scale stays exactly 1, so the next query tries again.
  EXPECT_EQ(*BannerSqueezeScaleY(1.0f, 0, 720), 1.0f);
}

TEST(BannerSqueezeTest, BannerIsAtMostAQuarterOfTheFrame) {
  // 500 / 720 is about 0.69, but the share is capped at 0.25, so the scale stops at 0.75.
  EXPECT_FLOAT_EQ(*BannerSqueezeScaleY(1.0f, 500, 720), 0.75f);
  EXPECT_FLOAT_EQ(*BannerSqueezeScaleY(1.0f, INT_MAX, 1080), 0.75f);
  EXPECT_EQ(*BannerSqueezeScaleY(1.0f, -30, 720), 1.0f);
  // A frame height of zero or less leaves the scale at exactly 1; it is not used as a divisor.
  EXPECT_EQ(*BannerSqueezeScaleY(1.0f, 90, 0), 1.0f);
  EXPECT_EQ(*BannerSqueezeScaleY(1.0f, 90, -1), 1.0f);
}

TEST(EventNameTest, CarriesTheLevelNumber) {
  EXPECT_EQ(LevelEventName("PlayLevel_1_%d", 7), "PlayLevel_1_7");
  EXPECT_EQ(LevelEventName("LevelBack_1_%d", 50), "LevelBack_1_50");
  EXPECT_EQ(LevelEventName("MainScreen", 3), "MainScreen");
}

class BridgeTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    BindMainThreadPoster(queue.poster());
  }
  // Ownership moves to BrixelBridge, so the reference is taken before the move and holds only
  // while this backend stays set.
  DesktopBridge& UseDesktop(DesktopBridge::Settings settings = {}) {
    auto bridge = std::make_unique<DesktopBridge>(settings, out);
    auto& observer = *bridge;
    BrixelBridge::SetBackend(std::move(bridge));
    return observer;
  }
  testing::TestMainQueue queue;
  std::ostringstream out;
};

TEST_F(BridgeTest, WithoutABackendEverythingIsNeutral) {
  EXPECT_EQ(BrixelBridge::Get_Banner_Height(), 0);
  EXPECT_EQ(BrixelBridge::Get_Banner_Width(), 0);
  EXPECT_FALSE(BrixelBridge::CheckConnection());
  BrixelBridge::Hide_Banner();
  BrixelBridge::Show_MoreGames();
  BrixelBridge::Coppa_Active();
  BrixelBridge::ShowRewardedVideo();
  BrixelBridge::firebase_event("MainScreen");
  BrixelBridge::Rate_App_Method();
  BrixelBridge::ShowToast();
  EXPECT_EQ(queue.RunPosted(), 0);
}

TEST_F(BridgeTest, DesktopAnswersFromItsSettingsAndRecordsEvents) {
  auto& desktop = UseDesktop({.bannerHeight = 90, .bannerWidth = 728, .networkAvailable = false});
  EXPECT_EQ(BrixelBridge::Get_Banner_Height(), 90);
  EXPECT_EQ(BrixelBridge::Get_Banner_Width(), 728);
  EXPECT_FALSE(BrixelBridge::CheckConnection());
  // The settings are read at the time of the call, so this change shows in the very next query.
  desktop.settings().networkAvailable = true;
  EXPECT_TRUE(BrixelBridge::CheckConnection());

  BrixelBridge::firebase_event("MainScreen");
  BrixelBridge::firebase_event(LevelEventName("PlayLevel_1_%d", 7));
  EXPECT_EQ(desktop.events(), (std::vector<std::string>{"MainScreen", "PlayLevel_1_7"}));

  BrixelBridge::Show_MoreGames();
  BrixelBridge::ShowToast();
  EXPECT_EQ(out.str(), "activity: more games\nactivity: toast\n");
}

TEST_F(BridgeTest, DesktopBannerDefaultsToNone) {
  UseDesktop();
  EXPECT_EQ(BrixelBridge::Get_Banner_Height(), 0);
}

TEST_F(BridgeTest, WatchedVideoIsCountedOnTheMainThread) {
  auto& desktop = UseDesktop();
  store.setInt("TOTALVIDEODONE", 9);
  TOTALVIDEODONE = 2;  // the saved count is the one that grows
  BrixelBridge::ShowRewardedVideo();
  EXPECT_EQ(desktop.videosShown(), 1);
  EXPECT_FALSE(IS_REWARD_COMPLTED);  // posted, not yet run

  const int flushes = store.flushCount();
  // Two callbacks were waiting. They add one to the saved 9 and store 10; counting from the 2 in
  // memory would have given 3.
  EXPECT_EQ(queue.RunPosted(), 2);
  EXPECT_TRUE(IS_REWARD_COMPLTED);
  EXPECT_TRUE(IS_REWARD_CLOSED);
  EXPECT_TRUE(IS_REWARD_AVAIL);
  EXPECT_EQ(TOTALVIDEODONE, 10);
  EXPECT_EQ(store.getInt("TOTALVIDEODONE"), 10);
  EXPECT_GT(store.flushCount(), flushes);
}

TEST_F(BridgeTest, AWatchedVideoCountAtTheIntLimitStaysThere) {
  UseDesktop();
  // One more would overflow int, so the count must stay put both in memory and in the store.
  store.setInt("TOTALVIDEODONE", 2147483647);
  BrixelBridge::ShowRewardedVideo();
  queue.RunPosted();
  EXPECT_EQ(TOTALVIDEODONE, 2147483647);
  EXPECT_EQ(store.getInt("TOTALVIDEODONE"), 2147483647);
}

TEST_F(BridgeTest, VideoClosedEarlyPaysNothing) {
  UseDesktop({.videoOutcome = VideoOutcome::ClosedEarly});
  store.setInt("TOTALVIDEODONE", 4);
  BrixelBridge::ShowRewardedVideo();
  // One callback arrives instead of two, and it leaves all three flags false, IS_REWARD_CLOSED
  // included.
  EXPECT_EQ(queue.RunPosted(), 1);
  EXPECT_FALSE(IS_REWARD_COMPLTED);
  EXPECT_FALSE(IS_REWARD_CLOSED);
  EXPECT_FALSE(IS_REWARD_AVAIL);
  EXPECT_EQ(store.getInt("TOTALVIDEODONE"), 4);
}

TEST_F(BridgeTest, PendingVideoEndsWhenTheTestSays) {
  auto& desktop = UseDesktop({.videoOutcome = VideoOutcome::Pending});
  BrixelBridge::ShowRewardedVideo();
  EXPECT_EQ(queue.RunPosted(), 0);
  desktop.FinishVideo(true);
  queue.RunPosted();
  EXPECT_TRUE(IS_REWARD_COMPLTED && IS_REWARD_CLOSED && IS_REWARD_AVAIL);
  EXPECT_EQ(store.getInt("TOTALVIDEODONE"), 1);
}

TEST_F(BridgeTest, CallbacksPostedBeforeAPosterIsBoundRunInOrderOnceItIs) {
  // The reset drops the poster bound in SetUp, so the two callbacks are held back. The store is
  // bound again because the reward count is saved through it.
  ResetEngineHooks();
  BindSaveStore(store);
  RewardCompleted();
  RewardClosed();
  EXPECT_FALSE(IS_REWARD_COMPLTED);
  BindMainThreadPoster(queue.poster());
  EXPECT_EQ(queue.RunPosted(), 2);
  EXPECT_TRUE(IS_REWARD_AVAIL);
  EXPECT_EQ(store.getInt("TOTALVIDEODONE"), 1);
}

}  // namespace
}  // namespace game
