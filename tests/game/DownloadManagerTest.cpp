// The second prison's pack: fetched from a server on 127.0.0.1 (in process),
// unpacked into the writable directory, reported through Percentagevalue
// and is_extracted.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineGameFixture.h"
#include "RealTimeWait.h"
#include "engine/DownloadTestServer.h"
#include "engine/ServicesTestSupport.h"
#include "engine/ZipTestArchives.h"
#include "engine/services/Sha256.h"
#include "game/shell/ContentPackSettings.h"
#include "game/shell/DownloadManager.h"
#include "game/shell/LaunchData.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::ZipItem;

// A test routes a body on the server, starts the download, steps frames until it is over, and then
// looks at the globals, the log and the writable folder. PackSettings() is global, so it is put
// back before and after the test; an expected digest left in it would make later packs fail.
class DownloadManagerTest : public EngineGameTest {
 protected:
  void SetUp() override {
    EngineGameTest::SetUp();
    PackSettings() = {};
  }
  void TearDown() override {
    // The engine goes first, so a transfer that is still held has ended before the settings are
    // cleared.
    EngineGameTest::TearDown();
    PackSettings() = {};
  }

  // Frames until no pack download runs, then one more.
  bool FinishDownload() {
    // False means that the wait gave up with the download still running, which is why callers
    // assert the result. The extra frame gives work left for the next frame its turn before
    // anything is checked.
    if (!FramesUntil([this] { frames(1); }, [] { return !DownloadManager::IsDownloading(); })) return false;
    frames(1);
    return true;
  }

  // buildZip writes to a path, so the archive takes a detour through a scratch file. It is removed
  // again to keep the writable folder free of it when the download starts.
  std::string ZipBytes(const std::vector<ZipItem>& items) {
    const fs::path scratch = fs::path(dataDir()) / "scratch.zip";
    testsupport::buildZip(scratch, items);
    std::string bytes = testsupport::readFile(scratch);
    fs::remove(scratch);
    return bytes;
  }
  void ServePack(std::string body) { server.route("/Prison2.zip", {.body = std::move(body)}); }
  // "VKT" names the folder to unpack into: the entry Prison2/a.png ends up as VKT/Prison2/a.png.
  void Download() { DownloadManager::GetDownloadFile(server.url("/Prison2.zip"), "VKT"); }

  fs::path Writable(const std::string& relative) const { return fs::path(dataDir()) / relative; }
  // The error lines about the pack, read once and cleared.
  std::vector<std::string> TakePackErrors() {
    std::vector<std::string> errors;
    for (const auto& line : engine().log().lines()) {
      // rfind from position 0 is a starts-with check, so a line that has the prefix further along
      // is not counted.
      if (line.level == engine::AssetLog::Level::Error && line.text.rfind("pack VKT: ", 0) == 0) errors.push_back(line.text);
    }
    // The whole log is cleared, which lets a loop ask for exactly one new error per case.
    engine().log().clear();
    return errors;
  }
  bool NoArchiveLeft() const { return !fs::exists(Writable("VKT.zip")) && !fs::exists(Writable("VKT.zip.part")); }

  // Destroyed with the fixture, after TearDown has ended the engine and with it any transfer still
  // using this server.
  testsupport::TestHttpServer server;
};

TEST(DownloadProgress, PerCentOfTheAnnouncedOrTheAssumedSize) {
  struct Case {
    std::int64_t received, expected;
    int percent;
  };
  // The result is received * 100 / expected in whole numbers, with the assumed size when expected
  // is 0 or -1. The last case strains more than the int result: 2^60 * 100 does not fit in 64 bits
  // either, so it also covers the multiplication.
  const Case cases[] = {
      {kAssumedPackBytes / 2, -1, 50},    // no length: half the assumed size
      {kAssumedPackBytes / 2, 0, 50},
      {500, 1000, 50},
      {999, 1000, 99},                   // truncated, not rounded
      {1000, 1000, 100},
      {2500, 1000, 250},                 // not clamped at 100
      {0, 1000, 0},
      {kAssumedPackBytes * 3, -1, 300},  // more than assumed
      {std::int64_t{1} << 60, 1, INT_MAX},  // held inside int
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DownloadManager::ProgressPercent(c.received, c.expected), c.percent)
        << c.received << " of " << c.expected;
  }
}

TEST(DownloadPack, SizeAndAddress) {
  EXPECT_EQ(DownloadManager::GetFileSize(7), 22407376);
  ContentPackSettings settings;
  // With or without a slash at the end of the server address, exactly one stands before the file
  // name.
  settings.serverAddress = "http://127.0.0.1:9/";
  EXPECT_EQ(PackUrl(settings), "http://127.0.0.1:9/Prison2.zip");
  settings.serverAddress = "https://packs.example";
  EXPECT_EQ(PackUrl(settings), "https://packs.example/Prison2.zip");
}

TEST_F(DownloadManagerTest, APackWithItsFolderEntryIsUnpackedAndTheArchiveRemoved) {
  ServePack(ZipBytes({{"Prison2/", ""}, {"Prison2/a.png", "picture a"}}));
  // A leftover value, so that the 0 below can come only from the reset at the start of a download.
  Percentagevalue = 37;
  Download();
  EXPECT_EQ(Percentagevalue, 0);  // reset before anything arrives
  EXPECT_FALSE(DownloadManager::CheckFileExist("VKT/Prison2"));
  ASSERT_TRUE(FinishDownload());

  EXPECT_EQ(testsupport::readFile(Writable("VKT/Prison2/a.png")), "picture a");
  EXPECT_TRUE(NoArchiveLeft());
  EXPECT_TRUE(is_extracted);
  EXPECT_EQ(Percentagevalue, 100);
  EXPECT_TRUE(DownloadManager::CheckFileExist("VKT/Prison2"));
  EXPECT_FALSE(fs::exists(Writable("VKT.staging")));
}

TEST_F(DownloadManagerTest, AFileWhoseFolderEntryIsMissingIsSkippedAndTheRestUnpacked) {
  // There is no entry for Prison2/x/, and the folder is not made up for b.png. Such a skip is no
  // failure: the pack still counts as extracted.
  ServePack(ZipBytes({{"Prison2/", ""}, {"Prison2/a.png", "a"}, {"Prison2/x/b.png", "b"}}));
  Download();
  ASSERT_TRUE(FinishDownload());

  EXPECT_TRUE(fs::exists(Writable("VKT/Prison2/a.png")));
  EXPECT_FALSE(fs::exists(Writable("VKT/Prison2/x")));
  EXPECT_TRUE(is_extracted);
  EXPECT_TRUE(NoArchiveLeft());
}

TEST_F(DownloadManagerTest, WithoutALengthProgressCountsAgainstTheAssumedSize) {
  // Half the assumed size, then the connection ends: the body is whole as far
  // as HTTP can tell; it is no zip, so nothing is unpacked.
  server.route("/Prison2.zip", {.body = std::string(kAssumedPackBytes / 2, 'z'), .sendLength = false,
                                .chunkSize = 1 << 16});
  Download();
  ASSERT_TRUE(FinishDownload());
  // The end of the transfer does not lift the value to 100; it stays at what the received bytes
  // came to.
  EXPECT_EQ(Percentagevalue, 50);
  EXPECT_FALSE(is_extracted);
  EXPECT_TRUE(NoArchiveLeft());
}

TEST_F(DownloadManagerTest, AFailedTransferKeepsItsLastPercentAndLeavesNoFile) {
  // 1000 bytes announced, 500 sent, then the connection is cut.
  server.route("/Prison2.zip", {.body = std::string(1000, 'p'), .cutAfter = 500, .chunkSize = 500});
  Download();
  ASSERT_TRUE(FinishDownload());
  EXPECT_EQ(Percentagevalue, 50);
  EXPECT_FALSE(is_extracted);
  EXPECT_TRUE(NoArchiveLeft());
  // The pack folder is not created in advance, so a failed transfer leaves no empty VKT behind.
  EXPECT_FALSE(fs::exists(Writable("VKT")));
}

TEST_F(DownloadManagerTest, ServerErrorsAndNoServerSetNothingAndSayWhyOnce) {
  server.route("/Prison2.zip", {.status = 500, .body = "broken"});
  // An announced length above what the extractor would unpack: refused
  // before a byte of it is written.
  server.route("/huge.zip", {.body = "PK", .sendLength = false, .extraHeaders = "Content-Length: 600000000\r\n"});
  const std::vector<std::pair<std::string, std::string>> cases = {
      {server.url("/Prison2.zip"), "HTTP error 500"},
      {server.url("/missing.zip"), "HTTP error 404"},
      {"http://127.0.0.1:1/Prison2.zip", "127.0.0.1:1"},  // nobody listens
      {"ftp://127.0.0.1/Prison2.zip", "only http and https"},
      {server.url("/huge.zip"), "above the limit of 536870912 bytes"},
  };
  // Drops whatever was logged before, so the first case starts from an empty log like the later
  // ones.
  TakePackErrors();
  for (const auto& [url, reason] : cases) {
    DownloadManager::GetDownloadFile(url, "VKT");
    ASSERT_TRUE(FinishDownload()) << url;
    // The body of an error answer is not progress: "broken" arrives whole with status 500, yet the
    // value stays 0.
    EXPECT_EQ(Percentagevalue, 0) << url;
    EXPECT_FALSE(is_extracted) << url;
    EXPECT_TRUE(NoArchiveLeft()) << url;
    EXPECT_FALSE(DownloadManager::CheckFileExist("VKT/Prison2")) << url;
    const std::vector<std::string> errors = TakePackErrors();
    ASSERT_EQ(errors.size(), 1u) << url;
    EXPECT_NE(errors[0].find("download failed"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
  }
}

TEST_F(DownloadManagerTest, DamagedOrRefusedArchivesSetNothingLeaveNoPackFolderAndSayWhyOnce) {
  std::string truncated = ZipBytes({{"Prison2/", ""}, {"Prison2/a.png", std::string(4000, 'a')}});
  // A zip keeps its central directory at the end, so the cut takes away the list of entries.
  truncated.resize(truncated.size() / 2);
  // The smallest valid zip: an end record of 22 bytes that lists no entries. It opens without an
  // error and is refused later, for lack of a Prison2 folder.
  const std::string emptyArchive = std::string("PK\x05\x06", 4) + std::string(18, '\0');
  struct Case {
    const char* what;
    std::string body;
    const char* reason;
  };
  const Case cases[] = {
      {"not a zip", "plain bytes, no archive", "unpacking refused"},
      {"cut in half", truncated, "unpacking refused"},
      {"climbs out", ZipBytes({{"Prison2/", ""}, {"Prison2/a.png", "a"}, {"Prison2/../../evil.png", "x"}}),
       "\"..\" in name"},
      {"absolute name", ZipBytes({{"Prison2/", ""}, {"/tmp/evil.png", "x"}}), "absolute name"},
      {"backslash", ZipBytes({{"Prison2/", ""}, {"Prison2\\a.png", "x"}}), "backslash in name"},
      // Unpacked whole, but without the pack's art behind it.
      {"empty archive", emptyArchive, "no Prison2 folder with a file"},
      {"Prison2 is a file", ZipBytes({{"Prison2", "not a folder"}}), "no Prison2 folder with a file"},
      {"Prison2 holds nothing", ZipBytes({{"Prison2/", ""}, {"Other/", ""}, {"Other/a.png", "a"}}),
       "no Prison2 folder with a file"},
  };
  TakePackErrors();
  // The cases share one writable folder with no clean-up between them, so anything a refused
  // archive left behind would show up here or in the next round.
  for (const Case& c : cases) {
    ServePack(c.body);
    Download();
    ASSERT_TRUE(FinishDownload()) << c.what;
    EXPECT_FALSE(is_extracted) << c.what;
    EXPECT_FALSE(DownloadManager::CheckFileExist("VKT/Prison2")) << c.what;
    // Stricter than the line above: CheckFileExist is false for a plain file too, while this also
    // catches the file from the "Prison2 is a file" case.
    EXPECT_FALSE(fs::exists(Writable("VKT/Prison2"))) << c.what;
    EXPECT_FALSE(fs::exists(Writable("VKT.staging"))) << c.what;
    // From VKT/Prison2 the name Prison2/../../evil.png climbs out of the pack folder and would
    // land here, directly in the writable folder.
    EXPECT_FALSE(fs::exists(Writable("evil.png"))) << c.what;
    EXPECT_TRUE(NoArchiveLeft()) << c.what;
    const std::vector<std::string> errors = TakePackErrors();
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
  }
}

TEST_F(DownloadManagerTest, TheExpectedDigestDecidesWhetherThePackIsUnpacked) {
  const std::string pack = ZipBytes({{"Prison2/", ""}, {"Prison2/a.png", "a"}});
  ServePack(pack);

  // The archive itself is good, so the digest alone keeps it from being unpacked.
  PackSettings().expectedSha256 = engine::sha256Hex(std::string_view("some other pack"));
  Download();
  ASSERT_TRUE(FinishDownload());
  EXPECT_FALSE(is_extracted);
  EXPECT_FALSE(DownloadManager::CheckFileExist("VKT/Prison2"));
  EXPECT_TRUE(NoArchiveLeft());

  std::string digest = engine::sha256Hex(std::string_view(pack));
  // sha256Hex gives lower case, so this shows that the comparison ignores case. The cast to
  // unsigned char is needed because toupper is undefined for negative values.
  for (char& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  PackSettings().expectedSha256 = digest;
  Download();
  ASSERT_TRUE(FinishDownload());
  EXPECT_TRUE(is_extracted);
  EXPECT_TRUE(DownloadManager::CheckFileExist("VKT/Prison2"));
}

TEST_F(DownloadManagerTest, ASecondRequestWhileOneRunsIsIgnored) {
  // 100 of the 1000 announced bytes arrive and the connection is then held open, so the value
  // rests at 10 while the download keeps running.
  server.route("/Prison2.zip", {.body = std::string(1000, 'p'), .cutAfter = 100, .holdOpen = true, .chunkSize = 100});
  server.route("/other.zip", {.body = ZipBytes({{"Prison2/", ""}})});
  Download();
  ASSERT_TRUE(FramesUntil([this] { frames(1); }, [] { return Percentagevalue == 10; }));

  DownloadManager::GetDownloadFile(server.url("/other.zip"), "VKT");
  // Time enough for an accepted request to show: it would reset the value and raise the server's
  // request count to 2.
  frames(30);
  EXPECT_EQ(Percentagevalue, 10);  // not reset by the ignored request
  EXPECT_TRUE(DownloadManager::IsDownloading());
  EXPECT_EQ(server.requestCount(), 1);
  EXPECT_FALSE(is_extracted);
  // The engine going away ends the held transfer.
}

TEST_F(DownloadManagerTest, ANameThatIsNotOnePlainFolderIsRefused) {
  ServePack(ZipBytes({{"Prison2/", ""}}));
  for (const char* name : {"", "..", "a/b", "../VKT", "/tmp/VKT"}) {
    // A marker value. A refused name must return before the reset to 0 that an accepted request
    // makes.
    Percentagevalue = 9;
    DownloadManager::GetDownloadFile(server.url("/Prison2.zip"), name);
    EXPECT_FALSE(DownloadManager::IsDownloading()) << name;
    EXPECT_EQ(Percentagevalue, 9) << name;
  }
  // A request that was merely delayed would reach the server during these frames.
  frames(5);
  EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(DownloadManagerTest, ARepeatedDownloadReplacesTheOldPackFolder) {
  // old.png is not in the new archive. If the new files were merged into the old folder, it would
  // survive.
  fs::create_directories(Writable("VKT/Prison2"));
  testsupport::writeFile(Writable("VKT/Prison2/old.png"), "old");
  ServePack(ZipBytes({{"Prison2/", ""}, {"Prison2/new.png", "new"}}));
  Download();
  ASSERT_TRUE(FinishDownload());
  EXPECT_TRUE(is_extracted);
  EXPECT_TRUE(fs::exists(Writable("VKT/Prison2/new.png")));
  EXPECT_FALSE(fs::exists(Writable("VKT/Prison2/old.png")));
}

// Despite its name, CheckFileExist asks for a folder: a plain file called Prison2 does not count
// as the pack being there.
TEST_F(DownloadManagerTest, PresenceIsAFolderUnderTheWritableDirectory) {
  EXPECT_FALSE(DownloadManager::CheckFileExist("VKT/Prison2"));
  fs::create_directories(Writable("VKT"));
  testsupport::writeFile(Writable("VKT/Prison2"), "a file, not the folder");
  EXPECT_FALSE(DownloadManager::CheckFileExist("VKT/Prison2"));
  fs::remove(Writable("VKT/Prison2"));
  fs::create_directories(Writable("VKT/Prison2"));
  EXPECT_TRUE(DownloadManager::CheckFileExist("VKT/Prison2"));
}

TEST_F(DownloadManagerTest, ARelativeDataFolderFindsTheUnpackedPackAndItsPictures) {
  // dataDir() ends in a slash, and parent_path() merely strips it. The working directory then
  // moves one level up, so that the folder's bare name is a valid relative path.
  const fs::path data = fs::path(dataDir()).parent_path();
  const testsupport::WorkingDirectory cwd(data.parent_path());
  engine().files().setWritablePath(data.filename().string());
  // Must follow setWritablePath, because it passes on the path the engine reports now. RESPATH_P2
  // has to come out absolute even though a relative folder was set.
  RecordStartupFacts(engine().files().writablePath(), {1024, 768}, {1024, 768});
  ServePack(ZipBytes({{"Prison2/", ""}, {"Prison2/a.png", "picture a"}}));
  Download();
  ASSERT_TRUE(FinishDownload());

  EXPECT_TRUE(is_extracted);
  EXPECT_TRUE(DownloadManager::CheckFileExist("VKT/Prison2"));
  EXPECT_EQ(RESPATH_P2, dataDir() + "VKT/Prison2/");
  EXPECT_FALSE(engine().files().fullPathForFilename(RESPATH_P2 + "a.png").empty());
  EXPECT_TRUE(engine().missingAssets().empty());
}

}  // namespace
}  // namespace game::testing
