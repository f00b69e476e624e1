// Prison 2's pack fetched from the chooser: the popup, the per-frame poll
// and prison 2 opened for free when the pack is unpacked. The content
// server runs in process on 127.0.0.1.
#include <gtest/gtest.h>

#include "PrisonSelectionFixture.h"
#include "RealTimeWait.h"
#include "engine/DownloadTestServer.h"
#include "engine/ZipTestArchives.h"
#include "engine/content/Label.h"
#include "engine/content/ProgressBar.h"
#include "game/shell/DownloadManager.h"

namespace game::testing {
namespace {

class PrisonSelectionDownloadTest : public PrisonSelectionTest {
 protected:
  void SetUp() override {
    PrisonSelectionTest::SetUp();
    PackSettings().serverAddress = server.url("");
    Save("Coins", 1000);
  }
  void ServePack() {
    const auto scratch = std::filesystem::path(dataDir()) / "scratch.zip";
    testsupport::buildZip(scratch, {{"Prison2/", ""}, {"Prison2/25_6_19_VKT_CP_HintPopMenu.png", "art"}});
    server.route("/Prison2.zip", {.body = testsupport::readFile(scratch)});
    std::filesystem::remove(scratch);
  }
  // A transfer that sends 100 of 1000 bytes and then waits.
  void ServeStalledPack() {
    server.route("/Prison2.zip", {.body = std::string(1000, 'p'), .cutAfter = 100, .holdOpen = true, .chunkSize = 100});
  }
  bool Until(std::function<bool()> done) { return FramesUntil([this] { frames(1); }, std::move(done)); }
  std::string PercentLabel() { return dynamic_cast<engine::Label*>(Find("DownloadPercent"))->string(); }
  float Bar() { return dynamic_cast<engine::ProgressBar*>(Find("DownloadBar"))->percentage(); }
  bool PopupParked() { return Find("DownloadLayer")->position() == ParkPosition; }

  testsupport::TestHttpServer server;
};

TEST_F(PrisonSelectionDownloadTest, AFinishedDownloadOpensPrisonTwoForFree) {
  ServePack();
  Open();
  TapNode("Prison2HitBox");
  EXPECT_FALSE(PopupParked());
  EXPECT_EQ(PercentLabel(), "0%");
  EXPECT_EQ(server.requestCount(), 0);  // not before the popup has opened
  seconds(0.35f);
  ASSERT_TRUE(Until([this] { return Shown("StarPanel2"); }));

  EXPECT_FALSE(Shown("Prison2Badge"));
  EXPECT_TRUE(SavedBool("PRISONLOCK2"));
  EXPECT_FALSE(chooser_->Locked());
  EXPECT_FALSE(is_extracted);
  EXPECT_EQ(Saved("Coins"), 1000);
  EXPECT_TRUE(std::filesystem::exists(dataDir() + "VKT/Prison2/25_6_19_VKT_CP_HintPopMenu.png"));
  seconds(0.55f);
  EXPECT_TRUE(PopupParked());
  EXPECT_EQ(Openings("LevelScreen"), 0);  // the chooser stays

  // The next tap rides to prison 2.
  TapNode("Prison2HitBox");
  EXPECT_EQ(Prison_No, 2);
  seconds(4.1f);
  EXPECT_EQ(RunningScreen(), "LevelScreen");
  EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(PrisonSelectionDownloadTest, ThePollShowsTheSharedPercentAndNinetyNineAsFull) {
  ServeStalledPack();
  Open();
  TapNode("Prison2HitBox");
  seconds(0.35f);
  ASSERT_TRUE(Until([] { return Percentagevalue == 10; }));
  frames(1);
  EXPECT_EQ(PercentLabel(), "10 %");
  EXPECT_FLOAT_EQ(Bar(), 10);

  Percentagevalue = 99;
  frames(1);
  EXPECT_EQ(PercentLabel(), "100 %");
  EXPECT_FLOAT_EQ(Bar(), 100);
  EXPECT_EQ(Percentagevalue, 0);
  frames(1);
  EXPECT_EQ(PercentLabel(), "0 %");
  EXPECT_FLOAT_EQ(Bar(), 0);
}

TEST_F(PrisonSelectionDownloadTest, AFailedDownloadKeepsThePopupAndTheLockUntilBack) {
  server.route("/Prison2.zip", {.body = std::string(1000, 'p'), .cutAfter = 300, .chunkSize = 300});
  Open();
  TapNode("Prison2HitBox");
  seconds(0.35f);
  ASSERT_TRUE(Until([] { return !DownloadManager::IsDownloading(); }));
  seconds(1.0f);
  EXPECT_EQ(PercentLabel(), "30 %");
  EXPECT_FALSE(PopupParked());
  EXPECT_TRUE(chooser_->Locked());
  EXPECT_FALSE(SavedBool("PRISONLOCK2"));
  TapNode("Home");
  seconds(1.1f);
  EXPECT_EQ(Openings("MainScreen"), 0);

  engine().input().keyReleased(engine::KeyCode::Back);
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "MainScreen");
}

TEST_F(PrisonSelectionDownloadTest, WithoutANetworkTheActivitySaysSoAndNothingIsFetched) {
  activity_->settings().networkAvailable = false;
  ServePack();
  Open();
  TapNode("Prison2HitBox");
  EXPECT_EQ(Toasts(), 1);
  EXPECT_FALSE(chooser_->Locked());
  EXPECT_TRUE(PopupParked());
  seconds(1.0f);
  EXPECT_EQ(server.requestCount(), 0);
  // Usable again at once: a page turn works.
  TapNode("NextArrow");
  seconds(1.0f);
  EXPECT_EQ(chooser_->Page(), 1);
}

TEST_F(PrisonSelectionDownloadTest, APackUnpackedWhileNobodyPolledDoesNotOpenPrisonTwoEarly) {
  // An earlier visit's download ended after the player had left; its pack
  // folder has since gone.
  is_extracted = true;
  ServeStalledPack();
  Open();
  TapNode("Prison2HitBox");
  seconds(0.5f);
  EXPECT_FALSE(Shown("StarPanel2"));
  EXPECT_FALSE(SavedBool("PRISONLOCK2"));
  EXPECT_TRUE(chooser_->Locked());
  EXPECT_FALSE(PopupParked());
}

TEST_F(PrisonSelectionDownloadTest, LeavingWhileTheTransferRunsLetsItFinishWithoutUnlocking) {
  ServePack();
  Open();
  TapNode("Prison2HitBox");
  // The transfer's news is held back until the chooser has gone.
  engine().setPostedFunctionRunner([] {});
  seconds(0.35f);
  ASSERT_TRUE(DownloadManager::IsDownloading());
  engine().input().keyReleased(engine::KeyCode::Back);
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "MainScreen");
  engine().setPostedFunctionRunner([this] { engine().mainQueue().drain(); });
  ASSERT_TRUE(Until([] { return !DownloadManager::IsDownloading(); }));
  EXPECT_TRUE(DownloadManager::CheckFileExist("VKT/Prison2"));
  EXPECT_FALSE(SavedBool("PRISONLOCK2"));

  // Next visit: the pack is there but prison 2 still locked, so the price
  // popup is offered.
  Open();
  TapNode("Prison2HitBox");
  seconds(0.55f);
  EXPECT_EQ(Find("UnlockPopup")->opacity(), 254);
  EXPECT_TRUE(PopupParked());
  EXPECT_EQ(server.requestCount(), 1);
}

// Prison 2 bought earlier, its pack folder since deleted: the card stays
// open, and a tap fetches the pack again (or says there is no network).
TEST_F(PrisonSelectionDownloadTest, AnOpenPrisonTwoWithoutItsPackFetchesItAgain) {
  struct Case {
    bool network;
    bool fetched;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    activity_->settings().networkAvailable = c.network;
    SaveBool("PRISONLOCK2", true);
    std::filesystem::remove_all(dataDir() + "VKT");
    ServePack();
    const int requestsBefore = server.requestCount();
    const int toastsBefore = Toasts();
    Open();
    EXPECT_FALSE(Shown("Prison2Badge"));
    EXPECT_TRUE(Shown("StarPanel2"));

    TapNode("Prison2HitBox");
    EXPECT_EQ(PopupParked(), !c.fetched) << c.network;
    EXPECT_EQ(Toasts() - toastsBefore, c.fetched ? 0 : 1) << c.network;
    EXPECT_EQ(chooser_->Locked(), c.fetched) << c.network;
    seconds(0.35f);
    if (c.fetched) {
      ASSERT_TRUE(Until([] { return !DownloadManager::IsDownloading(); }));
    }
    seconds(3.5f);
    EXPECT_EQ(server.requestCount() - requestsBefore, c.fetched ? 1 : 0) << c.network;
    EXPECT_EQ(DownloadManager::CheckFileExist("VKT/Prison2"), c.fetched) << c.network;
    EXPECT_EQ(RunningScreen(), "PrisonSelection") << "no ride without the pack";
  }
}

}  // namespace
}  // namespace game::testing
