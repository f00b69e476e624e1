/*
 * Drives SqliteStore against real files in temporary folders: values are set and flushed, then
 * read back through another store on the same folder, since only a reopen shows what reached the
 * disk. Between two openings a test may edit the database through SQLite, scribble over the file
 * or its write-ahead log, take away the right to write, or kill the writer. Restricted and killed
 * writers run in a forked child, so the test process keeps its own rights and limits. The AssetLog
 * handed to a store is part of the result: damage and failed writes must show up there, and
 * several tests require a good file to open with no line at all.
 */
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/services/AssetLog.h"
#include "engine/services/SqliteStore.h"

using engine::AssetLog;
using engine::SqliteStore;
using testsupport::TempDir;
namespace fs = std::filesystem;

namespace {

fs::path storeFile(const TempDir& dir) { return dir / std::string(SqliteStore::kDefaultFileName); }

// Matches the marker anywhere in the name, so a moved "-wal" file counts as well as a moved
// database. The directory order is unspecified; callers use just the count or a lone element.
std::vector<fs::path> movedAside(const TempDir& dir) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(entry.path());
  }
  return out;
}

// Runs `body` in a child process and answers what went wrong there ("" when
// nothing did), so that the child may drop its rights or limit its files.
std::string inChild(const std::function<std::string()>& body) {
  // report[0] is the read end and report[1] the write end; the failure text travels from child to
  // parent through it.
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(report[0]);
    const std::string failure = body();
    // _exit skips exit handlers and static destructors, which the child inherited from the test
    // runner and must not run a second time. If the text cannot be sent, code 2 with an empty text
    // still makes the parent answer "the child failed".
    if (!failure.empty() && write(report[1], failure.data(), failure.size()) < 0) _exit(2);
    _exit(failure.empty() ? 0 : 1);
  }
  // The parent has to drop its copy of the write end, or the read loop below would never see end
  // of file and would hang.
  close(report[1]);
  std::string failure;
  char buffer[256];
  // Drains the pipe before waiting: a child blocked on a full pipe would never exit, and waitpid
  // would then wait forever.
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, static_cast<std::size_t>(n));
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // Death by a signal, such as a crash, wins over any text that was already received.
  if (!WIFEXITED(status)) return "the child did not end by itself";
  if (WEXITSTATUS(status) != 0 && failure.empty()) return "the child failed";
  return failure;
}

// A data folder the player cannot write: its files become read-only and,
// when the test runs as root (whom modes do not stop), the child becomes the
// unprivileged owner of the folder. The owner can lift it again.
void makeFolderReadOnly(const fs::path& folder) {
  // Files are handed over before the folder, and both before the rights are dropped, because
  // giving files away needs root. The group changes before the user for the same reason: after
  // setuid the process could no longer change its group.
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return;
    }
    if (chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return;
    if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) return;
  }
  // 0444 and 0555 keep reading, listing and opening possible, so the store can load its values.
  // Without the write bit on the folder, SQLite cannot create a journal or log beside the database
  // either.
  for (const auto& entry : fs::directory_iterator(folder)) chmod(entry.path().c_str(), 0444);
  chmod(folder.c_str(), 0555);
}
void makeFolderWritable(const fs::path& folder) {
  chmod(folder.c_str(), 0755);
  for (const auto& entry : fs::directory_iterator(folder)) chmod(entry.path().c_str(), 0644);
}

// A full disk: no file may grow (root included).
void fillTheDisk(const fs::path&) {
  // The default action of SIGXFSZ ends the process. Once it is ignored, a write past the limit
  // fails with an error code that SQLite can report.
  signal(SIGXFSZ, SIG_IGN);
  // Just the soft limit drops to 0. The hard limit stays unlimited, so freeTheDisk can raise the
  // soft one again without special rights. The limit covers regular files, so the child can still
  // report through its pipe.
  const rlimit none{0, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &none);
}
void freeTheDisk(const fs::path&) {
  const rlimit any{RLIM_INFINITY, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &any);
}

}  // namespace

// `write` is a plain function pointer, so its lambda may capture nothing. It works on the key "k",
// which the test then reads both as a bool and as an int.
struct MixedRead {
  const char* what;
  void (*write)(SqliteStore&);
  bool asBool;
  int asInt;
};

// GoogleTest finds this overload by argument type and prints the label in failures; without it the
// struct would be shown as raw bytes.
void PrintTo(const MixedRead& c, std::ostream* os) { *os << c.what; }

class SqliteStoreMixedReads : public testing::TestWithParam<MixedRead> {};

TEST_P(SqliteStoreMixedReads, AnswerByTheReadRulesBeforeAndAfterReopening) {
  TempDir dir;
  AssetLog log(false);
  {
    SqliteStore store(dir.path(), log);
    GetParam().write(store);
    // Read before the flush, so a value still waiting to be written must already be visible to
    // both getters.
    EXPECT_EQ(store.getBool("k"), GetParam().asBool);
    EXPECT_EQ(store.getInt("k"), GetParam().asInt);
    store.flush();
  }
  SqliteStore reopened(dir.path(), log);
  EXPECT_EQ(reopened.getBool("k"), GetParam().asBool);
  EXPECT_EQ(reopened.getInt("k"), GetParam().asInt);
}

// A bool reads as 1 or 0, and an int reads as true unless it is 0, so -3 is true. In the last case
// the later write replaces number and kind together: 9 followed by true reads as 1, not 9. The
// closing lambda turns the label into the test name, which allows letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteStoreMixedReads,
    testing::Values(MixedRead{"unknown", [](SqliteStore&) {}, false, 0},
                    MixedRead{"bool_true", [](SqliteStore& s) { s.setBool("k", true); }, true, 1},
                    MixedRead{"bool_false", [](SqliteStore& s) { s.setBool("k", false); }, false, 0},
                    MixedRead{"int_5", [](SqliteStore& s) { s.setInt("k", 5); }, true, 5},
                    MixedRead{"int_0", [](SqliteStore& s) { s.setInt("k", 0); }, false, 0},
                    MixedRead{"int_negative", [](SqliteStore& s) { s.setInt("k", -3); }, true, -3},
                    MixedRead{"int_max", [](SqliteStore& s) { s.setInt("k", 2147483647); }, true, 2147483647},
                    MixedRead{"int_then_bool",
                              [](SqliteStore& s) {
                                s.setInt("k", 9);
                                s.setBool("k", true);
                              },
                              true, 1}),
    [](const testing::TestParamInfo<MixedRead>& info) { return std::string(info.param.what); });

// A save edited by hand (or written by another build) can hold any 64-bit
// integer; the game only ever reads int, so it must see the nearest limit.
TEST(SqliteStore, AStoredValueOutsideTheIntRangeReadsBackClamped) {
  struct Case {
    sqlite3_int64 stored;
    int read;
  };
  // A plain cast to 32 bits would turn 2^40 into 0 and 2147483648 into the lowest int; clamping
  // gives the highest for both. The lowest int is spelled as a subtraction because 2147483648 does
  // not fit an int literal, and braces refuse the narrowing.
  for (const Case c : {Case{sqlite3_int64{1} << 40, 2147483647}, Case{-(sqlite3_int64{1} << 40), -2147483647 - 1},
                       Case{sqlite3_int64{2147483648}, 2147483647}}) {
    SCOPED_TRACE(c.stored);
    TempDir dir;
    AssetLog log(false);
    {
      SqliteStore store(dir.path(), log);
      store.setInt("Coins", 1);
      store.flush();
    }
    {
      sqlite3* raw = nullptr;
      ASSERT_EQ(sqlite3_open(storeFile(dir).c_str(), &raw), SQLITE_OK);
      // Closes the raw connection at the end of this block, before the store opens the file again.
      std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
      const std::string sql = "UPDATE kv SET value = " + std::to_string(c.stored) + " WHERE key = 'Coins'";
      ASSERT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
      // An UPDATE that matches no row also returns SQLITE_OK, so the count is what proves that the
      // stored value was replaced.
      ASSERT_EQ(sqlite3_changes(db.get()), 1);
    }
    SqliteStore reopened(dir.path(), log);
    EXPECT_EQ(reopened.getInt("Coins"), c.read);
    // The low 32 bits of 2^40 are all zero, so a bool taken from a truncated number would wrongly
    // be false.
    EXPECT_TRUE(reopened.getBool("Coins"));
  }
}

TEST(SqliteStore, ValuesAndTheirKindsSurviveAReopen) {
  TempDir dir;
  AssetLog log(false);
  {
    SqliteStore store(dir.path() / "nested/save", log);  // folder made as needed
    for (int i = 0; i < 200; ++i) store.setInt("LEVELSTAR" + std::to_string(i), i % 4);
    store.setBool("ISFOODUNLOCKED14", true);
    store.setInt("coins", 1250);
    store.flush();
    store.setInt("coins", 1300);  // not flushed: written when the store closes
  }
  SqliteStore store(dir.path() / "nested/save", log);
  EXPECT_TRUE(store.isPersistent());
  // 7 % 4 is 3.
  EXPECT_EQ(store.getInt("LEVELSTAR7"), 3);
  EXPECT_EQ(store.getInt("coins"), 1300);
  EXPECT_EQ(store.entries().at("ISFOODUNLOCKED14"), (SqliteStore::Entry{1, true}));
  EXPECT_EQ(store.entries().at("coins"), (SqliteStore::Entry{1300, false}));
  // 200 star keys, one bool and "coins", which was set twice but is one entry.
  EXPECT_EQ(store.entries().size(), 202u);
  EXPECT_FALSE(log.contains(AssetLog::Level::Error, "store"));
}

TEST(SqliteStore, SetsWaitForTheFlushAndAnUnchangedValueWritesNothing) {
  TempDir dir;
  AssetLog log(false);
  SqliteStore store(dir.path(), log);
  store.setInt("a", 1);
  store.setInt("a", 2);
  store.setBool("b", true);
  // Pending changes are counted by key: the second set of "a" replaces the first, which leaves "a"
  // and "b".
  EXPECT_EQ(store.pendingCount(), 2u);
  store.flush();
  EXPECT_EQ(store.pendingCount(), 0u);
  // Compared with what the flush saved: the same number and the same kind leave nothing to write.
  store.setInt("a", 2);
  store.setBool("b", true);
  EXPECT_EQ(store.pendingCount(), 0u);
  store.setInt("b", 1);  // same number, other kind: written
  EXPECT_EQ(store.pendingCount(), 1u);
}

struct DamagedFile {
  const char* what;
  const char* suffix;  // of the damaged file: "" the store itself, "-wal" its log
  std::string bytes;
  int coinsAfter;      // 3 when the store's own file survives
};

void PrintTo(const DamagedFile& c, std::ostream* os) { *os << c.what; }

// 4600 bytes, far longer than the header of either a database or its log, so the content is at
// fault and not the length.
std::string garbageText() {
  std::string garbage;
  for (int i = 0; i < 200; ++i) garbage += "this is not a database ";
  return garbage;
}

class SqliteStoreDamagedFile : public testing::TestWithParam<DamagedFile> {};

TEST_P(SqliteStoreDamagedFile, IsLoggedAndMovedAsideAndTheStoreGoesOn) {
  const DamagedFile& c = GetParam();
  TempDir dir;
  // The "-wal" cases need a sound database beside the bad log. It is saved and closed here, which
  // gives the 3 that must survive. With an empty suffix no store exists beforehand, so 0 is
  // expected.
  if (*c.suffix) {
    AssetLog quiet(false);
    SqliteStore store(dir.path(), quiet);
    store.setInt("coins", 3);
  }
  // The suffix is joined to the file name as text; the path operator `/` would make it a child of
  // the database file.
  testsupport::writeFile(storeFile(dir).string() + c.suffix, c.bytes);
  AssetLog log(false);
  {
    SqliteStore store(dir.path(), log);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.getInt("coins"), c.coinsAfter);
    store.setInt("coins", 10);
    store.flush();
  }
  EXPECT_TRUE(log.contains(AssetLog::Level::Error, "damaged"));
  // One line and one moved file: a bad log must be moved alone, without taking the sound database
  // along.
  EXPECT_EQ(log.lines().size(), 1u);
  const auto aside = movedAside(dir);
  ASSERT_EQ(aside.size(), 1u);
  // The damaged bytes are kept exactly, not repaired or cut.
  EXPECT_EQ(testsupport::readFile(aside[0]), c.bytes);
  // A fresh log shows that the damage was dealt with once and that the file now in place opens
  // without complaint.
  AssetLog second(false);
  SqliteStore store(dir.path(), second);
  EXPECT_EQ(store.getInt("coins"), 10);
  EXPECT_TRUE(second.lines().empty());
}

// SQLite itself takes a zero-length file for a new, empty database, so the store has to notice
// that case on its own. The torn header has 6 bytes where a log header takes 32; its length is
// passed explicitly because the NUL at index 4 would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreDamagedFile,
    testing::Values(DamagedFile{"garbage_store", "", garbageText(), 0},
                    DamagedFile{"zero_length_store", "", "", 0},
                    DamagedFile{"garbage_log", "-wal", garbageText(), 3},
                    DamagedFile{"torn_log_header", "-wal", std::string("\x37\x7f\x06\x82\x00\x2d", 6), 3}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.what); });

TEST(SqliteStore, ADatabaseWithADamagedPageIsMovedAside) {
  TempDir dir;
  AssetLog log(false);
  {
    SqliteStore store(dir.path(), log);
    // Enough rows with long keys to spread the table over many pages, so the page overwritten
    // below lies well inside the file.
    for (int i = 0; i < 2000; ++i) store.setInt("key-with-some-length-" + std::to_string(i), i);
    store.flush();
  }
  // A remaining log could hold a good copy of the page and hide the damage.
  ASSERT_FALSE(fs::exists(storeFile(dir).string() + "-wal"));  // checkpointed at close
  {
    std::fstream file(storeFile(dir), std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites bytes 12288 to 16383, the fourth page at SQLite's default page size of 4096. The
    // first page with the file header stays intact, so the file still looks like a database and
    // the damage lies deeper. Opening for both in and out keeps the other bytes.
    file.seekp(4096 * 3);
    const std::string scribble(4096, '\xA5');
    file.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
  }
  SqliteStore store(dir.path(), log);
  EXPECT_TRUE(log.contains(AssetLog::Level::Error, "damaged"));
  EXPECT_EQ(movedAside(dir).size(), 1u);
  // Rows on undamaged pages are not salvaged; the store starts empty.
  EXPECT_TRUE(store.entries().empty());
  store.setBool("fresh", true);
  store.flush();
  // A second store reads the folder while the first is still open, so the value must come from the
  // flushed file.
  EXPECT_TRUE(SqliteStore(dir.path(), log).getBool("fresh"));
}

// Both functions run in the same child process, `restrict` before the store opens and `lift` while
// it is still open.
struct Unwritable {
  const char* what;
  void (*restrict)(const fs::path& folder);
  void (*lift)(const fs::path& folder);
};

void PrintTo(const Unwritable& c, std::ostream* os) { *os << c.what; }

class SqliteStoreUnwritable : public testing::TestWithParam<Unwritable> {};

TEST_P(SqliteStoreUnwritable, KeepsTheSavedValuesAndWritesOnceItCan) {
  const Unwritable& c = GetParam();
  TempDir dir;
  {
    // This store is closed before the fork, because an SQLite connection must not be carried into
    // a child process.
    AssetLog quiet(false);
    SqliteStore store(dir.path(), quiet);
    store.setInt("Coins", 4321);
    store.setBool("isFirst", true);
  }
  // A failed EXPECT in the child would be lost to the parent, so each check returns its text
  // instead.
  const std::string failure = inChild([&]() -> std::string {
    c.restrict(dir.path());
    AssetLog log(false);
    SqliteStore store(dir.path(), log);
    if (store.getInt("Coins") != 4321 || !store.getBool("isFirst")) return "the saved values were not read";
    if (!log.contains(AssetLog::Level::Error, "cannot write")) return "no reason logged";
    store.setInt("Coins", 5000);
    // This flush cannot succeed: 5000 has to stay readable and pending, with no exception and no
    // fallback to 4321.
    store.flush();
    if (store.getInt("Coins") != 5000 || !store.retriesWrites()) return "the change was not kept for a retry";
    if (!movedAside(dir).empty()) return "a readable store was moved aside";
    c.lift(dir.path());
    // No new set comes before this flush, so it must write the 5000 left over from the failed one.
    store.flush();
    if (store.pendingCount() != 0 || !store.isPersistent()) return "the retry did not write";
    return "";
  });
  EXPECT_EQ(failure, "");
  // Checked again in the parent: the child's own view could come from memory, this one comes from
  // the disk.
  AssetLog log(false);
  SqliteStore reopened(dir.path(), log);
  EXPECT_EQ(reopened.getInt("Coins"), 5000);
  EXPECT_TRUE(reopened.getBool("isFirst"));
  EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, SqliteStoreUnwritable,
                         testing::Values(Unwritable{"read_only_folder", makeFolderReadOnly, makeFolderWritable},
                                         Unwritable{"full_disk", fillTheDisk, freeTheDisk}),
                         [](const testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.what); });

TEST(SqliteStore, AFolderThatCannotHoldTheFileKeepsValuesInMemory) {
  TempDir dir;
  // A regular file at the folder's path stops the folder from being created, for root as well.
  testsupport::writeFile(dir / "blocker", "a file where the folder should be");
  AssetLog log(false);
  SqliteStore store(dir / "blocker", log);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(log.contains(AssetLog::Level::Error, "memory only"));
  store.setInt("coins", 5);
  store.flush();
  EXPECT_EQ(store.getInt("coins"), 5);
  // The obstacle belongs to someone else, so the store may not replace or change it.
  EXPECT_EQ(testsupport::readFile(dir / "blocker"), "a file where the folder should be");
}

// A writer killed at an arbitrary moment of a burst of flushed writes: the
// store must open cleanly and hold everything flushed before the kill.
TEST(SqliteStore, AWriterKilledMidBurstLosesNothingFlushed) {
  TempDir dir;
  // Carried across the rounds, so each round adds new keys and the final check covers those of the
  // earlier rounds too.
  int next = 0;
  for (int round = 0; round < 3; ++round) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const int start = next;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(progress[0]);
      AssetLog log(false);
      SqliteStore store(dir.path(), log);
      for (int i = start; i < start + 1'000'000; ++i) {
        store.setInt("key" + std::to_string(i), i);
        store.setBool("even" + std::to_string(i), i % 2 == 0);
        store.setInt("last", i);
        store.flush();
        // The number is sent after flush has returned, so each one the parent reads stands for a
        // write that must survive the kill.
        if (write(progress[1], &i, sizeof i) != sizeof i) _exit(1);
      }
      _exit(0);
    }
    // Needed for the second read loop: it ends at end of file, which comes once no process holds
    // the write end.
    close(progress[1]);
    int reported = -1;
    int value = 0;
    while (reported < start + 40 && read(progress[0], &value, sizeof value) == sizeof value) reported = value;
    // By now at least 41 flushes of this round are reported, and the child is normally in the
    // middle of another.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(progress[0], &value, sizeof value) == sizeof value) reported = value;
    // The loop above collected the numbers sent between the last read and the kill; they count as
    // flushed too.
    close(progress[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
    ASSERT_GE(reported, start + 40);

    AssetLog log(false);
    SqliteStore store(dir.path(), log);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_TRUE(movedAside(dir).empty());
    for (int i = 0; i <= reported; ++i) {
      ASSERT_EQ(store.getInt("key" + std::to_string(i)), i) << "round " << round;
      ASSERT_EQ(store.getBool("even" + std::to_string(i)), i % 2 == 0);
    }
    // The kill may land after a commit and before its report.
    EXPECT_GE(store.getInt("last"), reported);
    // Continues from the stored number, not the reported one. With 57 reported and 58 stored, the
    // next round starts at 59 and also checks "key58", which proves that one flush stores its
    // three values together.
    next = store.getInt("last") + 1;
  }
}
