// Property lists parsed once and read again only when the file changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ServicesTestSupport.h"
#include "engine/services/AssetLog.h"
#include "engine/services/FileUtils.h"
#include "engine/services/PlistCache.h"

using engine::PlistValue;
namespace fs = std::filesystem;

namespace {

// The smallest list these tests need: the text is read back as ["Play"][0].
std::string plistWith(const std::string& text) {
  return "<plist><dict><key>Play</key><array><string>" + text + "</string></array></dict></plist>";
}

class PlistCacheTest : public testing::Test {
 protected:
  // Only the temporary directory is searched, so plain names resolve to the files each test
  // writes.
  PlistCacheTest() : files(log) { files.setSearchPaths({root.path().string()}); }
  void write(const std::string& name, const std::string& text) {
    testsupport::writeFile(root.path() / name, text);
  }
  testsupport::TempDir root;
  engine::AssetLog log{false};
  engine::FileUtils files;
  engine::PlistCache cache;
};

TEST_F(PlistCacheTest, AnswersWhatTheFileHoldsAndParsesItOnce) {
  write("Language.plist", plistWith("Play"));
  EXPECT_EQ(cache.read(files, "Language.plist"), files.readPlist("Language.plist"));
  // Keeps the address of the answer; an equal address on the next read shows that the tree was
  // reused, which comparing values could not prove.
  const PlistValue* first = &cache.read(files, "Language.plist");
  EXPECT_EQ(&cache.read(files, "Language.plist"), first);  // the same parsed tree
  EXPECT_EQ(cache.read(files, "Language.plist")["Play"][0].asString(), "Play");
}

TEST_F(PlistCacheTest, ChangedFileIsReadAgain) {
  write("Language.plist", plistWith("Play"));
  EXPECT_EQ(cache.read(files, "Language.plist")["Play"][0].asString(), "Play");
  // The new text is also longer, so the file size differs even if both writes get the same
  // timestamp.
  write("Language.plist", plistWith("Jouer, plus long"));
  EXPECT_EQ(cache.read(files, "Language.plist")["Play"][0].asString(), "Jouer, plus long");
}

TEST_F(PlistCacheTest, MissingAndDamagedFilesReadAsNothingAndAreNotKept) {
  EXPECT_TRUE(cache.read(files, "missing.plist").isNone());
  EXPECT_EQ(log.missingAssets(), std::vector<std::string>{"missing.plist"});
  // Cut off inside the dict, so the file exists but does not parse.
  write("broken.plist", "<plist><dict><key>");
  EXPECT_TRUE(cache.read(files, "broken.plist").isNone());
  // Neither failure takes a place in the cache. That is why missing.plist can be read below once
  // it has been written, instead of staying empty.
  EXPECT_EQ(cache.size(), 0u);
  write("missing.plist", plistWith("late"));  // arrives later
  EXPECT_EQ(cache.read(files, "missing.plist")["Play"][0].asString(), "late");
}

}  // namespace
