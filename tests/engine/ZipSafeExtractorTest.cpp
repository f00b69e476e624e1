/*
 * Builds "VKT.zip" in a temporary root, unpacks it into "VKT" beside it and compares the result
 * object and the whole file tree with what is expected. The rule behind most tests is all or
 * nothing: a refused name, a collision, an exceeded limit, damage or a failed write must leave the
 * root as it was, including an older unpacked folder. The one tolerated flaw is a file whose
 * folder does not exist yet, which is skipped and listed while the rest is unpacked. Many archives
 * put a good entry before the bad one, so that a partial unpack would be seen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "ZipTestArchives.h"
#include "engine/services/SafeExtractor.h"
#include "engine/services/Sha256.h"

using engine::ExtractLimits;
using engine::SafeExtractor;
using testsupport::TempDir;
using testsupport::ZipItem;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A writable directory holding the downloaded "VKT.zip"; the pack unpacks
// into "VKT/".
class Unpack : public testing::Test {
 protected:
  fs::path archive() const { return root / "VKT.zip"; }
  fs::path destination() const { return root / "VKT"; }
  void build(const std::vector<ZipItem>& items) { testsupport::buildZip(archive(), items); }
  // Lists the root and not just the destination, so a file that escaped by one level or a
  // forgotten staging folder shows up as well.
  std::set<std::string> tree() const { return testsupport::listTree(root.path()); }
  // After a failed unpack: only the archive is there, untouched.
  void expectNothingWritten() const {
    EXPECT_EQ(tree(), std::set<std::string>{"VKT.zip"});
  }

  // A member of the fixture, so each test gets its own empty folder.
  TempDir root;
};

}  // namespace

TEST_F(Unpack, AGoodPackLandsUnderTheDestination) {
  build({{"Prison2/", ""}, {"Prison2/a.png", "AAAA"}, {"Prison2/sub/", ""}, {"Prison2/sub/b.png", "BB"}});
  // The destination is given with a trailing separator here and without one in other tests; both
  // forms must work.
  const auto result = SafeExtractor().extract(archive(), root.withSeparator() + "VKT/");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.filesWritten, 2u);
  // "Prison2" and "Prison2/sub" count; the destination itself does not.
  EXPECT_EQ(result.foldersCreated, 2u);
  EXPECT_TRUE(result.skipped.empty());
  EXPECT_EQ(testsupport::readFile(destination() / "Prison2/a.png"), "AAAA");
  EXPECT_EQ(testsupport::readFile(destination() / "Prison2/sub/b.png"), "BB");
  EXPECT_EQ(tree(), (std::set<std::string>{"VKT.zip", "VKT", "VKT/Prison2", "VKT/Prison2/a.png", "VKT/Prison2/sub",
                                           "VKT/Prison2/sub/b.png"}));
}

TEST_F(Unpack, AFileWhoseFolderEntryIsMissingIsSkippedAndTheRestUnpacked) {
  build({{"Prison2/", ""},
         {"Prison2/a.png", "a"},
         {"Prison2/x/b.png", "b"},  // no "Prison2/x/" entry
         {"Prison2/y/c.png", "c"},  // its folder entry comes too late
         {"Prison2/y/", ""},
         {"top.png", "t"},  // the destination itself always exists
         {"Prison2/deep/er/", ""},
         {"Prison2/deep/d.png", "d"}});  // parent made by the deeper folder entry
  const auto result = SafeExtractor().extract(archive(), destination());
  ASSERT_TRUE(result) << result.error;
  // Skipped files are named in archive order, and the unpack still counts as a success.
  EXPECT_EQ(result.skipped, (std::vector<std::string>{"Prison2/x/b.png", "Prison2/y/c.png"}));
  EXPECT_TRUE(fs::exists(destination() / "Prison2/a.png"));
  EXPECT_FALSE(fs::exists(destination() / "Prison2/x"));
  EXPECT_TRUE(fs::is_directory(destination() / "Prison2/y"));
  // The folder exists in the end, but its entry came after the file's, and skipped files are not
  // tried again.
  EXPECT_FALSE(fs::exists(destination() / "Prison2/y/c.png"));
  EXPECT_TRUE(fs::exists(destination() / "top.png"));
  EXPECT_TRUE(fs::exists(destination() / "Prison2/deep/d.png"));
}

class UnpackRefusedName : public Unpack, public testing::WithParamInterface<std::string> {};

TEST_P(UnpackRefusedName, FailsWholeBeforeWritingAnything) {
  // A good entry first: an unpacker that checked as it went would leave it.
  build({{"Prison2/", ""}, {"Prison2/ok.png", "ok"}, {GetParam(), "evil"}});
  const auto result = SafeExtractor().extract(archive(), destination());
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("refused entry name"), std::string::npos) << result.error;
  expectNothingWritten();
  // tree() sees nothing above the root, so a name that climbed two levels has to be looked for
  // separately.
  EXPECT_FALSE(fs::exists(root.path().parent_path() / "evil.png"));
}

// Covers steps to the parent at the start, middle and end, absolute paths, drive letters,
// backslashes, embedded NULs, and names that are empty or a lone dot. "Prison2/.." would stay
// within the destination but is refused all the same. The `s` suffix keeps the characters after a
// NUL.
INSTANTIATE_TEST_SUITE_P(Cases, UnpackRefusedName,
                         testing::Values("../evil.png", "Prison2/../../evil.png", "Prison2/../../", "..", "Prison2/..",
                                         "/tmp/evil.png", "/", "C:evil.png", "c:/evil.png", "Prison2\\..\\evil.png",
                                         "Prison2\\evil.png", "Prison2/a.png\0../../evil.png"s, "a\0"s, "", "."));

TEST(SafeExtractorNames, AcceptsOrdinaryNamesThatOnlyLookOdd) {
  // Two dots are refused as a whole path part, not inside a longer one such as "a..b" or "...". A
  // colon matters after a single leading letter, so "1:2.png" passes. An empty reason means the
  // name is accepted.
  for (const char* name : {"Prison2/a.png", "a..b", "..a", "a..", "Prison2/...", "x/./y.png", "x//y.png", "dir/",
                           "Name with spaces.png", "1:2.png", "ü.png"}) {
    EXPECT_EQ(SafeExtractor::refusalReason(name), "") << name;
  }
}

TEST_F(Unpack, ATruncatedArchiveFailsAndLeavesNothing) {
  build({{"Prison2/", ""}, {"Prison2/a.png", std::string(20000, 'a')}, {"Prison2/b.png", "b"}});
  const std::string whole = testsupport::readFile(archive());
  // One byte short damages just the end of the archive, half loses the directory, and 30 bytes is
  // the fixed part of a single entry header. Each cut is made from `whole`, so they do not add up.
  for (std::size_t keep : {whole.size() - 1, whole.size() / 2, std::size_t{30}}) {
    testsupport::writeFile(archive(), whole.substr(0, keep));
    const auto result = SafeExtractor().extract(archive(), destination());
    EXPECT_FALSE(result) << keep;
    EXPECT_FALSE(result.error.empty());
    expectNothingWritten();
  }
}

TEST_F(Unpack, ADamagedEntryFailsTheWholeUnpack) {
  const std::string payload(4000, 'Q');
  // Stored uncompressed so that the payload can be found in the file. The intact "a.png" comes
  // before the damaged entry, and it must not remain either.
  testsupport::buildZip(archive(), {{"Prison2/", ""}, {"Prison2/a.png", "fine"}, {"Prison2/b.png", payload}},
                        testsupport::Compression::Store);
  std::string bytes = testsupport::readFile(archive());
  bytes[bytes.find(payload) + 2000] = 'R';
  testsupport::writeFile(archive(), bytes);
  const auto result = SafeExtractor().extract(archive(), destination());
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("CRC"), std::string::npos) << result.error;
  expectNothingWritten();
}

TEST_F(Unpack, AFailedWriteFailsTheWholeUnpack) {
  // The name breaks no naming rule, but at over 300 bytes it exceeds the usual file system limit
  // of 255. The failure therefore comes from creating the file, after an earlier entry that could
  // be written.
  build({{"Prison2/", ""}, {"Prison2/a.png", "a"}, {"Prison2/" + std::string(300, 'n') + ".png", "too long a name"}});
  const auto result = SafeExtractor().extract(archive(), destination());
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("cannot create"), std::string::npos) << result.error;
  expectNothingWritten();
}

TEST_F(Unpack, AFileAndAFolderOfOneNameFail) {
  // Both orders are tried, as is a folder that is only implied: "a/b/" needs "a" to be a folder
  // while the archive also holds it as a file.
  for (const auto& items : {std::vector<ZipItem>{{"a", "file"}, {"a/", ""}},
                            std::vector<ZipItem>{{"a/", ""}, {"a", "file"}},
                            std::vector<ZipItem>{{"a", "file"}, {"a/b/", ""}}}) {
    build(items);
    const auto result = SafeExtractor().extract(archive(), destination());
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("collides"), std::string::npos) << result.error;
    expectNothingWritten();
  }
}

// Each case lowers a single limit and leaves the others at their defaults, so `message` can tell
// which one stopped the unpack.
struct LimitCase {
  const char* what;
  ExtractLimits limits;
  const char* message;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }

class UnpackOverLimit : public Unpack, public testing::WithParamInterface<LimitCase> {};

TEST_P(UnpackOverLimit, FailsBeforeWritingAnything) {
  build({{"Prison2/", ""}, {"Prison2/a.png", std::string(100, 'a')}, {"Prison2/b.png", std::string(100, 'b')}});
  const auto result = SafeExtractor(GetParam().limits).extract(archive(), destination());
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
  expectNothingWritten();
}

// The archive has 3 entries, two of them files of 100 bytes: 3 exceeds 2, 100 exceeds 99, and the
// sum of 200 exceeds 199.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnpackOverLimit,
    testing::Values(LimitCase{"entries", {.maxEntries = 2}, "entries; the limit is 2"},
                    LimitCase{"entry_size", {.maxEntrySize = 99}, "the limit is 99"},
                    LimitCase{"total_size", {.maxTotalSize = 199}, "more than 199 bytes"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.what); });

// The limits are inclusive: 3 entries, 100 bytes each and 200 in total are exactly what is
// allowed. The folder entry counts as an entry but adds no bytes.
TEST_F(Unpack, LimitsThatAreJustMetPass) {
  build({{"Prison2/", ""}, {"Prison2/a.png", std::string(100, 'a')}, {"Prison2/b.png", std::string(100, 'b')}});
  const auto result =
      SafeExtractor({.maxEntries = 3, .maxEntrySize = 100, .maxTotalSize = 200}).extract(archive(), destination());
  EXPECT_TRUE(result) << result.error;
}

TEST_F(Unpack, TheDefaultLimits) {
  const ExtractLimits limits;
  EXPECT_EQ(limits.maxEntries, 10'000u);
  // 64 MiB for one entry, and 512 MiB for the whole pack below.
  EXPECT_EQ(limits.maxEntrySize, 64u << 20);
  EXPECT_EQ(limits.maxTotalSize, 512u << 20);
}

TEST_F(Unpack, AnExpectedDigestIsCheckedBeforeUnpacking) {
  build({{"Prison2/", ""}, {"Prison2/a.png", "a"}});
  // Taken from the archive as just built, so it is the digest that must be accepted further down.
  const std::string digest = *engine::sha256HexOfFile(archive());

  SafeExtractor wrong;
  wrong.setExpectedSha256(std::string(64, '0'));
  const auto refused = wrong.extract(archive(), destination());
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.error.find("SHA-256"), std::string::npos);
  expectNothingWritten();

  SafeExtractor right;
  std::string upper = digest;
  // The digest is compared without regard to case. The cast to unsigned char is needed because
  // toupper is undefined for negative values.
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  right.setExpectedSha256(upper);
  EXPECT_TRUE(right.extract(archive(), destination()));
}

TEST_F(Unpack, ANewPackReplacesTheOldFolderWholeAndAFailedOneLeavesItAlone) {
  fs::create_directories(destination() / "Prison2");
  testsupport::writeFile(destination() / "Prison2/a.png", "old a");
  testsupport::writeFile(destination() / "stale.png", "stale");

  // The bad entry comes last, after one that would have overwritten "old a".
  build({{"Prison2/", ""}, {"Prison2/a.png", "new a"}, {"../escape.png", "x"}});
  EXPECT_FALSE(SafeExtractor().extract(archive(), destination()));
  EXPECT_EQ(testsupport::readFile(destination() / "Prison2/a.png"), "old a");
  EXPECT_TRUE(fs::exists(destination() / "stale.png"));

  build({{"Prison2/", ""}, {"Prison2/a.png", "new a"}});
  ASSERT_TRUE(SafeExtractor().extract(archive(), destination()));
  EXPECT_EQ(testsupport::readFile(destination() / "Prison2/a.png"), "new a");
  // "stale.png" is gone: the new pack takes the place of the old folder and is not merged into it.
  EXPECT_EQ(tree(), (std::set<std::string>{"VKT.zip", "VKT", "VKT/Prison2", "VKT/Prison2/a.png"}));
}

TEST_F(Unpack, AStagingFolderLeftByACutOffUnpackIsCleared) {
  const fs::path staging = SafeExtractor::stagingPathFor(destination());
  EXPECT_EQ(staging, root / "VKT.staging");
  // The trailing separator must not matter, or the staging folder would end up inside the
  // destination and not beside it.
  EXPECT_EQ(SafeExtractor::stagingPathFor(root.withSeparator() + "VKT/"), staging);
  fs::create_directories(staging / "Prison2");
  // Stands for a file from an earlier unpack that was cut off; it may not slip into the new pack.
  testsupport::writeFile(staging / "Prison2/half.png", "half");

  build({{"Prison2/", ""}, {"Prison2/a.png", "a"}});
  ASSERT_TRUE(SafeExtractor().extract(archive(), destination()));
  EXPECT_FALSE(fs::exists(staging));
  EXPECT_FALSE(fs::exists(destination() / "Prison2/half.png"));
}

TEST_F(Unpack, AnArchiveWithTwoEntriesOfOneNameIsRefusedWhole) {
  // libzip will not write two entries of one name; rename the second after
  // the fact (same length, so the headers stay consistent).
  build({{"Prison2/", ""}, {"Prison2/a.png", "first"}, {"Prison2/A.png", "second"}});
  std::string bytes = testsupport::readFile(archive());
  // A zip file holds each name twice, in the entry's own header and in the directory, so the loop
  // patches both. Offset 8 is the letter after "Prison2/". Once patched, the name no longer
  // matches at `at`, so the next search moves on.
  for (std::size_t at = bytes.find("Prison2/A.png"); at != std::string::npos; at = bytes.find("Prison2/A.png", at)) {
    bytes[at + 8] = 'a';
  }
  testsupport::writeFile(archive(), bytes);
  const auto result = SafeExtractor().extract(archive(), destination());
  EXPECT_FALSE(result);
  // Any message will do here; what matters is that neither of the two files is chosen silently.
  EXPECT_FALSE(result.error.empty());
  expectNothingWritten();
}
