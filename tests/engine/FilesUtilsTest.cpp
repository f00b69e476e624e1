/*
 * Checks how file names are resolved, read, written and removed, against real files in a temporary
 * directory. The fixture builds two search folders and a writable folder path, and the tests
 * compare what FileUtils answers with what the file system holds. The asset log is shared with
 * FileUtils, so a test can also see which failed lookups were reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/services/AssetLog.h"
#include "engine/services/FileUtils.h"

using engine::AssetLog;
using engine::FileUtils;
using testsupport::TempDir;
namespace fs = std::filesystem;

namespace {

class FilesTest : public testing::Test {
 protected:
  // Both folders hold an a.png with different contents, so a test can tell which one won. One
  // search path is passed without a trailing slash and one with it, to cover both forms.
  FilesTest() : files(log) {
    fs::create_directories(root / "first");
    fs::create_directories(root / "second/sub");
    testsupport::writeFile(root / "second/a.png", "from second");
    testsupport::writeFile(root / "first/a.png", "from first");
    testsupport::writeFile(root / "second/sub/only.txt", "only");
    files.setSearchPaths({(root / "first").string(), (root / "second").string() + "/"});
    files.setWritablePath((root / "save").string());
  }
  TempDir root;
  // Declared before files, which is constructed from it and so must be destroyed first.
  AssetLog log{false};
  FileUtils files;
};

}  // namespace

TEST_F(FilesTest, SearchPathsAndWritablePathAlwaysEndWithASeparator) {
  EXPECT_EQ(files.searchPaths(),
            (std::vector<std::string>{(root / "first").string() + "/", (root / "second").string() + "/"}));
  EXPECT_EQ(files.writablePath(), (root / "save").string() + "/");
  files.setWritablePath("/tmp/x/");
  EXPECT_EQ(files.writablePath(), "/tmp/x/");
  // Never given a writable path, so this checks the default.
  FileUtils fresh(log);
  EXPECT_EQ(fresh.writablePath().back(), '/');
}

TEST_F(FilesTest, ARelativeWritableDirectoryIsMadeAbsoluteOnceWhenSet) {
  const testsupport::WorkingDirectory cwd(root.path());
  files.setWritablePath("data");
  EXPECT_EQ(files.writablePath(), (root / "data").string() + "/");
  ASSERT_TRUE(files.createDirectory("VKT/Prison2"));
  testsupport::writeFile(root / "data/VKT/Prison2/a.png", "pack art");
  // Found in that folder alone: not through the search paths, and not moved
  // by a later change of the working directory.
  cwd.change(root / "second");
  EXPECT_TRUE(files.isDirectoryExist(files.writablePath() + "VKT/Prison2"));
  EXPECT_EQ(files.fullPathForFilename(files.writablePath() + "VKT/Prison2/a.png"),
            (root / "data/VKT/Prison2/a.png").string());
  // An instance made after the change takes the new working directory as its default, which proves
  // that the directory really moved while files kept its old path.
  FileUtils fresh(log);
  EXPECT_EQ(fresh.writablePath(), (root / "second").string() + "/");
}

TEST_F(FilesTest, FullPathSearchesInOrderAndAbsoluteNamesPassThrough) {
  EXPECT_EQ(files.fullPathForFilename("a.png"), (root / "first/a.png").string());
  EXPECT_EQ(files.fullPathForFilename("sub/only.txt"), (root / "second/sub/only.txt").string());
  const std::string absolute = (root / "second/a.png").string();
  // The absolute name gives the second folder's copy, although a search for a.png would stop at
  // the first.
  EXPECT_EQ(files.fullPathForFilename(absolute), absolute);
  EXPECT_TRUE(log.missingAssets().empty());
}

TEST_F(FilesTest, AMissingAssetAnswersEmptyAndIsReportedOnce) {
  EXPECT_EQ(files.fullPathForFilename("nothere.png"), "");
  EXPECT_EQ(files.fullPathForFilename("nothere.png"), "");
  EXPECT_EQ(files.fullPathForFilename((root / "gone.png").string()), "");
  // Three failed lookups leave two entries, since the repeated name counts once. The absolute name
  // is logged as it was passed.
  EXPECT_EQ(log.missingAssets(), (std::vector<std::string>{"nothere.png", (root / "gone.png").string()}));
  // Asking whether something exists is not a request for it.
  EXPECT_FALSE(files.isFileExist("other.png"));
  EXPECT_FALSE(log.wasReportedMissing("other.png"));
}

TEST_F(FilesTest, FileAndDirectoryExistenceAreToldApart) {
  EXPECT_TRUE(files.isFileExist("a.png"));
  // The name does resolve, through the second search path, but to a folder.
  EXPECT_FALSE(files.isFileExist("sub"));
  EXPECT_TRUE(files.isDirectoryExist("sub"));
  EXPECT_FALSE(files.isDirectoryExist("a.png"));
  EXPECT_TRUE(files.isDirectoryExist(root.path().string()));
  EXPECT_FALSE(files.isDirectoryExist(""));
  EXPECT_FALSE(files.isFileExist(""));
}

TEST_F(FilesTest, WritesGoUnderTheWritableDirectory) {
  EXPECT_TRUE(files.createDirectory("VKT/Prison2/deep"));  // parents too
  EXPECT_TRUE(fs::is_directory(root / "save/VKT/Prison2/deep"));
  EXPECT_TRUE(files.createDirectory("VKT"));  // already there
  EXPECT_TRUE(files.writeText("VKT/note.txt", "hello"));
  EXPECT_EQ(testsupport::readFile(root / "save/VKT/note.txt"), "hello");
  // No .tmp sibling may stay behind after a successful write.
  EXPECT_FALSE(fs::exists(root / "save/VKT/note.txt.tmp"));

  EXPECT_FALSE(files.removeFile("VKT/Prison2"));  // a folder is not a file
  EXPECT_TRUE(files.removeFile("VKT/note.txt"));
  EXPECT_FALSE(fs::exists(root / "save/VKT/note.txt"));
  EXPECT_TRUE(files.removeFile("VKT/note.txt"));  // already gone

  // An absolute path works as well as one relative to the writable directory. Removing the folder
  // again below still succeeds, because the wanted state is already reached.
  EXPECT_TRUE(files.removeDirectory((root / "save/VKT").string()));
  EXPECT_FALSE(fs::exists(root / "save/VKT"));
  EXPECT_TRUE(files.removeDirectory("VKT"));
}

TEST_F(FilesTest, WriteFailsWhenTheFolderIsMissing) {
  // Unlike createDirectory, writeText does not make missing parents.
  EXPECT_FALSE(files.writeText("no/such/folder.txt", "x"));
  EXPECT_FALSE(files.createDirectory((root / "first/a.png/inside").string()));  // a file is in the way
}

TEST_F(FilesTest, ReadsWholeFilesTextAndBinary) {
  EXPECT_EQ(files.readText("a.png"), "from first");
  // The length is explicit because the data holds NUL bytes; without it the string would end at
  // the first one and be empty.
  const std::string binary("\x00\x01\xff\r\n\x00", 6);
  testsupport::writeFile(root / "first/blob.bin", binary);
  const auto bytes = files.readBytes("blob.bin");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
  EXPECT_FALSE(files.readText("missing.txt"));
  EXPECT_FALSE(files.readBytes("sub"));  // a folder has no contents
  // A failed read counts as a request for the asset, so it is reported, unlike an existence check.
  EXPECT_TRUE(log.wasReportedMissing("missing.txt"));
}
