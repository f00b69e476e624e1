/*
 * Runs the downloader against a local HTTP server and checks what reaches the callbacks and the
 * disk. A typical test sets up a route, starts a transfer and drains the main-thread queue until
 * the recorded outcome holds a success or an error. Callbacks are delivered by that draining, on
 * the test's own thread, so nothing is heard while a test does not drain. Data on its way is kept
 * in a ".part" file beside the target, and the target itself changes only on success. Queue and
 * outcome must outlive the downloader that reports to them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DownloadTestServer.h"
#include "ServicesTestSupport.h"
#include "engine/services/Downloader.h"
#include "engine/services/MainThreadQueue.h"

using engine::Downloader;
using engine::MainThreadQueue;
using testsupport::HttpRoute;
using testsupport::TempDir;
using testsupport::TestHttpServer;
namespace fs = std::filesystem;

namespace {

// Everything the callbacks saw, and on which thread.
struct Outcome {
  // Pairs of bytes received and bytes expected. The second is 0 or less while the length is
  // unknown.
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;
  int successes = 0;
  std::vector<std::string> errors;
  std::vector<std::thread::id> threads;
  // A success or an error closes a transfer; progress alone does not.
  bool ended() const { return successes > 0 || !errors.empty(); }
};

// The callbacks keep a reference to the outcome, so it has to be declared before the downloader
// that gets them and live until the last one was delivered.
Downloader::Callbacks recordInto(Outcome& outcome) {
  return {
      .onProgress =
          [&outcome](std::int64_t received, std::int64_t expected) {
            outcome.progress.emplace_back(received, expected);
            outcome.threads.push_back(std::this_thread::get_id());
          },
      .onSuccess =
          [&outcome] {
            ++outcome.successes;
            outcome.threads.push_back(std::this_thread::get_id());
          },
      .onError =
          [&outcome](const std::string& message) {
            outcome.errors.push_back(message);
            outcome.threads.push_back(std::this_thread::get_id());
          },
  };
}

// The main loop of a test: drain until `done` or ten seconds pass.
template <typename Done>
bool drainUntil(MainThreadQueue& queue, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    // A transfer that never ends makes this return false, and the caller's ASSERT_TRUE then fails
    // the test instead of letting it hang. The steady clock keeps the limit right even if the
    // system time is changed.
    if (std::chrono::steady_clock::now() > deadline) return false;
    queue.drain();
    // Yields between drains so the transfer can get on without this loop spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Fills the body with bytes that depend only on their index, so the same size gives the same
// content, while lost or shifted data shows up in a comparison. Byte 0 is 0 and byte 1 is
// 2654435761 >> 13 = 324027, cut to its low eight bits, 187.
std::string payload(std::size_t size) {
  std::string out(size, '\0');
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>((i * 2654435761u) >> 13);
  return out;
}

// Members are destroyed in reverse order, after the downloaders local to a test body. The queue
// and the outcome are thus still there when a downloader ends, and the folder goes last.
class Download : public testing::Test {
 protected:
  fs::path target() const { return dir / "VKT.zip"; }
  fs::path part() const { return dir / "VKT.zip.part"; }

  TempDir dir;
  TestHttpServer server;
  MainThreadQueue queue;
  Outcome outcome;
};

}  // namespace

TEST_F(Download, WithALengthDeliversProgressThenSuccessOnTheMainThread) {
  const std::string body = payload(300'000);
  server.route("/Prison2.zip", {.body = body});
  Downloader downloader(queue, recordInto(outcome));
  ASSERT_TRUE(downloader.start(server.url("/Prison2.zip"), target()));
  EXPECT_TRUE(downloader.isRunning());
  ASSERT_TRUE(drainUntil(queue, [&] { return outcome.ended(); }));

  EXPECT_EQ(outcome.successes, 1);
  EXPECT_TRUE(outcome.errors.empty());
  EXPECT_FALSE(downloader.isRunning());
  EXPECT_EQ(testsupport::readFile(target()), body);
  EXPECT_FALSE(fs::exists(part()));
  ASSERT_FALSE(outcome.progress.empty());
  // The last progress report has to show the whole size on both sides, so a progress bar can reach
  // its end.
  EXPECT_EQ(outcome.progress.back(), (std::pair<std::int64_t, std::int64_t>{300'000, 300'000}));
  for (std::size_t i = 1; i < outcome.progress.size(); ++i) {
    EXPECT_GE(outcome.progress[i].first, outcome.progress[i - 1].first);
  }
  for (const auto id : outcome.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(Download, WithoutALengthTheExpectedSizeIsUnknown) {
  const std::string body = payload(100'000);
  server.route("/Prison2.zip", {.body = body, .sendLength = false});
  Downloader downloader(queue, recordInto(outcome));
  ASSERT_TRUE(downloader.start(server.url("/Prison2.zip"), target()));
  ASSERT_TRUE(drainUntil(queue, [&] { return outcome.ended(); }));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(testsupport::readFile(target()), body);
  ASSERT_FALSE(outcome.progress.empty());
  EXPECT_EQ(outcome.progress.back().first, 100'000);
  // Without an announced length the received count still grows to 100,000, but the expected size
  // must never look like a real one.
  for (const auto& [received, expected] : outcome.progress) EXPECT_LE(expected, 0);
}

TEST_F(Download, ABodyLongerThanTheCapFailsAndLeavesNoFile) {
  constexpr std::int64_t kCap = 10'000;
  struct Case {
    const char* what;
    HttpRoute route;
    const char* error;  // nullptr: the download succeeds
  };
  const Case cases[] = {
      {"announced above the cap", {.body = payload(20'000)}, "announced length is above the limit of 10000"},
      {"no length, past the cap", {.body = payload(200'000), .sendLength = false}, "passed the limit of 10000"},
      {"no length, endless", {.body = payload(50'000), .sendLength = false, .holdOpen = true}, "passed the limit"},
      {"announced, exactly the cap", {.body = payload(kCap)}, nullptr},
      {"no length, exactly the cap", {.body = payload(kCap), .sendLength = false}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.route("/Prison2.zip", c.route);
    fs::remove(target());
    Outcome seen;
    Downloader downloader(queue, recordInto(seen), {.maxBytes = kCap});
    ASSERT_TRUE(downloader.start(server.url("/Prison2.zip"), target()));
    ASSERT_TRUE(drainUntil(queue, [&] { return seen.ended(); }));
    EXPECT_FALSE(fs::exists(part()));
    if (!c.error) {
      EXPECT_EQ(seen.successes, 1);
      EXPECT_EQ(testsupport::readFile(target()), c.route.body);
      continue;
    }
    EXPECT_EQ(seen.successes, 0);
    ASSERT_EQ(seen.errors.size(), 1u);
    EXPECT_NE(seen.errors[0].find(c.error), std::string::npos) << seen.errors[0];
    EXPECT_FALSE(fs::exists(target()));
    // Without a length the downloader learns of the excess only by receiving it, so bytes may have
    // been counted before the error. The check for zero holds just for announced lengths.
    if (!c.route.sendLength) continue;
    // Refused on the announced length: no byte of the body was taken.
    for (const auto& [received, expected] : seen.progress) EXPECT_EQ(received, 0);
  }
}

TEST_F(Download, AnHttpErrorReportsItsStatusAndLeavesNoFile) {
  server.route("/gone.zip", {.status = 404, .body = "no such pack"});
  server.route("/broken.zip", {.status = 500, .body = "oops", .sendLength = false});
  for (const char* path : {"/gone.zip", "/broken.zip"}) {
    Outcome seen;
    Downloader downloader(queue, recordInto(seen));
    ASSERT_TRUE(downloader.start(server.url(path), target()));
    ASSERT_TRUE(drainUntil(queue, [&] { return seen.ended(); }));
    EXPECT_EQ(seen.successes, 0);
    ASSERT_EQ(seen.errors.size(), 1u);
    // Wrapping one side in std::string compares the text; two plain char pointers would be
    // compared by address.
    EXPECT_NE(seen.errors[0].find(path == std::string("/gone.zip") ? "404" : "500"), std::string::npos)
        << seen.errors[0];
    EXPECT_FALSE(fs::exists(target()));
    EXPECT_FALSE(fs::exists(part()));
  }
}

TEST_F(Download, AConnectionCutMidTransferReportsAnErrorAndKeepsTheOldFile) {
  // A file from an earlier download stands at the target. A failed transfer must leave it as it
  // was, which works because new data goes to the ".part" file first.
  testsupport::writeFile(target(), "the previous archive");
  server.route("/Prison2.zip", {.body = payload(200'000), .cutAfter = 70'000});
  Downloader downloader(queue, recordInto(outcome));
  ASSERT_TRUE(downloader.start(server.url("/Prison2.zip"), target()));
  ASSERT_TRUE(drainUntil(queue, [&] { return outcome.ended(); }));
  EXPECT_EQ(outcome.successes, 0);
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_FALSE(fs::exists(part()));
  EXPECT_EQ(testsupport::readFile(target()), "the previous archive");
  ASSERT_FALSE(outcome.progress.empty());
  // At most the 70,000 bytes sent before the cut can be counted, while the expected size stays at
  // the announced 200,000.
  EXPECT_LE(outcome.progress.back().first, 70'000);
  EXPECT_EQ(outcome.progress.back().second, 200'000);
  for (const auto id : outcome.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(Download, NoServerListeningIsAnError) {
  std::string url;
  {
    // The server is gone at the end of this block, which leaves a well-formed address with nobody
    // listening. So start() accepts it, and the failure arrives later as an error.
    TestHttpServer closed;
    url = closed.url("/Prison2.zip");
  }
  Downloader downloader(queue, recordInto(outcome));
  ASSERT_TRUE(downloader.start(url, target()));
  ASSERT_TRUE(drainUntil(queue, [&] { return outcome.ended(); }));
  EXPECT_EQ(outcome.errors.size(), 1u);
  EXPECT_FALSE(fs::exists(part()));
}

TEST_F(Download, OnlyHttpAndHttpsAreFetched) {
  testsupport::writeFile(dir / "local.zip", "local");
  const std::vector<std::string> refused{"file://" + (dir / "local.zip").string(), "ftp://127.0.0.1/Prison2.zip",
                                         "127.0.0.1/Prison2.zip", "", "http://", "gopher://127.0.0.1/"};
  for (const auto& url : refused) {
    Outcome seen;
    Downloader downloader(queue, recordInto(seen));
    EXPECT_FALSE(downloader.start(url, target())) << url;
    EXPECT_FALSE(downloader.isRunning());
    // A refused address makes start() return false and also queues an error, so one drain is
    // enough to hear it. No transfer has to be waited for.
    queue.drain();
    ASSERT_EQ(seen.errors.size(), 1u) << url;
    EXPECT_NE(seen.errors[0].find("only http and https"), std::string::npos) << seen.errors[0];
  }
  EXPECT_FALSE(fs::exists(target()));
  EXPECT_FALSE(fs::exists(part()));
  EXPECT_EQ(server.requestCount(), 0);
  // The scheme is matched without regard to upper or lower case.
  EXPECT_TRUE(Downloader::isAcceptedUrl("HTTPS://example.org/x"));
}

TEST_F(Download, RedirectsAreFollowedOnlyToHttp) {
  testsupport::writeFile(dir / "secret.txt", "secret");
  server.route("/moved.zip", {.status = 302, .body = "", .extraHeaders = "Location: /Prison2.zip\r\n"});
  server.route("/Prison2.zip", {.body = "the pack"});
  // The redirect names a file that exists, so following it would succeed and leave a copy at the
  // target. A missing file would fail in any case and prove nothing.
  server.route("/sneaky.zip",
               {.status = 302, .body = "", .extraHeaders = "Location: file://" + (dir / "secret.txt").string() + "\r\n"});

  Downloader downloader(queue, recordInto(outcome));
  ASSERT_TRUE(downloader.start(server.url("/moved.zip"), target()));
  ASSERT_TRUE(drainUntil(queue, [&] { return outcome.ended(); }));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(testsupport::readFile(target()), "the pack");

  Outcome sneaky;
  Downloader second(queue, recordInto(sneaky));
  // The start is accepted because the first address is plain http; the refusal can only come once
  // the redirect has been received.
  ASSERT_TRUE(second.start(server.url("/sneaky.zip"), dir / "stolen.txt"));
  ASSERT_TRUE(drainUntil(queue, [&] { return sneaky.ended(); }));
  EXPECT_EQ(sneaky.successes, 0);
  EXPECT_EQ(sneaky.errors.size(), 1u);
  EXPECT_FALSE(fs::exists(dir / "stolen.txt"));
  EXPECT_FALSE(fs::exists(dir / "stolen.txt.part"));
}

TEST_F(Download, ASecondStartWhileOneRunsIsRefused) {
  // Sends 10,000 of 100,000 bytes and then stalls with the connection open, which keeps the first
  // download running for as long as the test needs.
  server.route("/slow.zip", {.body = payload(100'000), .cutAfter = 10'000, .holdOpen = true});
  server.route("/other.zip", {.body = "other"});
  Downloader downloader(queue, recordInto(outcome));
  ASSERT_TRUE(downloader.start(server.url("/slow.zip"), target()));
  EXPECT_FALSE(downloader.start(server.url("/other.zip"), dir / "other.zip"));
  ASSERT_TRUE(drainUntil(queue, [&] { return !outcome.progress.empty() && outcome.progress.back().first > 0; }));
  // Tried again once bytes have arrived, so the refusal is checked both right after the start and
  // in the middle of the transfer.
  EXPECT_FALSE(downloader.start(server.url("/other.zip"), dir / "other.zip"));
  EXPECT_FALSE(fs::exists(dir / "other.zip"));
  EXPECT_TRUE(outcome.errors.empty());  // a refused second start reports nothing
  downloader.cancel();
}

TEST_F(Download, CancelStopsTheTransferJoinsAndDeliversNothingMore) {
  server.route("/slow.zip", {.body = payload(100'000), .cutAfter = 10'000, .holdOpen = true});
  server.route("/next.zip", {.body = "next"});
  Downloader downloader(queue, recordInto(outcome));
  ASSERT_TRUE(downloader.start(server.url("/slow.zip"), target()));
  ASSERT_TRUE(drainUntil(queue, [&] { return !outcome.progress.empty() && outcome.progress.back().first > 0; }));
  downloader.cancel();
  // No drain is needed before these checks: when cancel() returns, the transfer has stopped and
  // its ".part" file is gone.
  EXPECT_FALSE(downloader.isRunning());
  EXPECT_FALSE(fs::exists(part()));
  const auto seen = outcome.progress.size();
  // Progress queued before the cancel may still be waiting here. Draining must throw it away, so
  // the count stays the same.
  queue.drain();
  EXPECT_EQ(outcome.progress.size(), seen);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_TRUE(outcome.errors.empty());

  // The same downloader takes a new task afterwards.
  ASSERT_TRUE(downloader.start(server.url("/next.zip"), dir / "next.zip"));
  ASSERT_TRUE(drainUntil(queue, [&] { return outcome.ended(); }));
  EXPECT_EQ(testsupport::readFile(dir / "next.zip"), "next");
}

TEST_F(Download, DestroyingARunningDownloaderJoinsAndLeavesNoPartFile) {
  server.route("/slow.zip", {.body = payload(100'000), .cutAfter = 10'000, .holdOpen = true});
  {
    Downloader downloader(queue, recordInto(outcome));
    ASSERT_TRUE(downloader.start(server.url("/slow.zip"), target()));
    // Waits for real bytes, so the downloader is destroyed in mid-transfer and not before it got
    // going.
    ASSERT_TRUE(drainUntil(queue, [&] { return !outcome.progress.empty() && outcome.progress.back().first > 0; }));
  }
  queue.drain();  // events queued before the end are dropped
  EXPECT_FALSE(outcome.ended());
  EXPECT_FALSE(fs::exists(part()));
  EXPECT_FALSE(fs::exists(target()));
}

TEST_F(Download, AMissingTargetFolderIsAnError) {
  server.route("/Prison2.zip", {.body = "x"});
  Downloader downloader(queue, recordInto(outcome));
  // The folder is not checked by start() and is not created either; opening the file fails later
  // and is reported through the error callback.
  ASSERT_TRUE(downloader.start(server.url("/Prison2.zip"), dir / "no/such/folder/VKT.zip"));
  ASSERT_TRUE(drainUntil(queue, [&] { return outcome.ended(); }));
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_NE(outcome.errors[0].find("cannot create"), std::string::npos);
}
