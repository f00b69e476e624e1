/*
 * Writes small archives with buildZip, cuts or patches the bytes of some, and checks what
 * ZipReader makes of them. An archive is opened first, then its entries are listed and read by
 * index. Failures come back as a false or empty result, with the reason in error().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "ZipTestArchives.h"
#include "engine/services/ZipReader.h"

using engine::ZipReader;
using testsupport::TempDir;
using namespace std::string_literals;

TEST(ZipReader, ListsEntriesInArchiveOrderAndReadsThem) {
  TempDir dir;
  // Larger than 64 KiB, so a reader that stopped after one buffer of that size would return too
  // little.
  const std::string picture(70000, 'p');
  testsupport::buildZip(dir / "a.zip", {{"Prison2/", ""}, {"Prison2/a.png", picture}, {"Prison2/b.txt", "bee"}});
  ZipReader reader;
  ASSERT_TRUE(reader.open(dir / "a.zip")) << reader.error();
  ASSERT_EQ(reader.entries().size(), 3u);
  EXPECT_EQ(reader.entries()[0].name, "Prison2/");
  EXPECT_TRUE(reader.entries()[0].isDirectory);
  EXPECT_EQ(reader.entries()[1].name, "Prison2/a.png");
  EXPECT_EQ(reader.entries()[1].size, picture.size());
  EXPECT_FALSE(reader.entries()[1].isDirectory);

  const auto bytes = reader.read(1);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), picture);
  // The result is an optional index, so a missing name cannot be mistaken for entry 0.
  EXPECT_EQ(reader.find("Prison2/b.txt"), 2u);
  EXPECT_FALSE(reader.find("missing"));
  // Index 3 is one past the last entry and must give an empty result.
  EXPECT_FALSE(reader.read(3));
}

TEST(ZipReader, KeepsANulInsideANameThatLibzipWouldHide) {
  TempDir dir;
  // The `s` suffix keeps the full length; a plain literal would end at the NUL and test just
  // "a.png".
  testsupport::buildZip(dir / "a.zip", {{"a.png\0../x"s, "data"}});
  ZipReader reader;
  ASSERT_TRUE(reader.open(dir / "a.zip")) << reader.error();
  EXPECT_EQ(reader.entries()[0].name, "a.png\0../x"s);
}

TEST(ZipReader, RefusesTruncatedAndForeignFiles) {
  TempDir dir;
  testsupport::buildZip(dir / "a.zip", {{"one.png", std::string(5000, 'x')}, {"two.png", "two"}});
  const std::string whole = testsupport::readFile(dir / "a.zip");
  // Both cuts lose the end record, which closes a zip file and leads to its directory.
  // "absent.zip" is never written.
  testsupport::writeFile(dir / "half.zip", whole.substr(0, whole.size() / 2));
  testsupport::writeFile(dir / "tail.zip", whole.substr(0, whole.size() - 10));
  testsupport::writeFile(dir / "text.zip", "just some text, no archive here");
  for (const char* name : {"half.zip", "tail.zip", "text.zip", "absent.zip"}) {
    ZipReader reader;
    EXPECT_FALSE(reader.open(dir / name)) << name;
    EXPECT_FALSE(reader.error().empty());
    EXPECT_FALSE(reader.isOpen());
    EXPECT_TRUE(reader.entries().empty());
  }
}

TEST(ZipReader, ADamagedEntryFailsItsCrcCheckInsteadOfGivingWrongBytes) {
  TempDir dir;
  const std::string payload(4000, 'Q');
  testsupport::buildZip(dir / "a.zip", {{"good.txt", "fine"}, {"bad.png", payload}},
                        testsupport::Compression::Store);
  std::string bytes = testsupport::readFile(dir / "a.zip");
  bytes[bytes.find(payload) + 1000] = 'R';  // the headers stay consistent
  testsupport::writeFile(dir / "a.zip", bytes);

  ZipReader reader;
  ASSERT_TRUE(reader.open(dir / "a.zip")) << reader.error();
  // Damage in one entry neither stops the archive from opening nor spoils its neighbour; it shows
  // when that entry is read.
  EXPECT_TRUE(reader.read(0));
  EXPECT_FALSE(reader.read(1));
  EXPECT_NE(reader.error().find("CRC"), std::string::npos) << reader.error();
}

TEST(ZipReader, StreamingStopsAtTheByteLimitOrWhenTheSinkSaysSo) {
  TempDir dir;
  testsupport::buildZip(dir / "a.zip", {{"big.bin", std::string(1 << 20, 'b')}});
  ZipReader reader;
  ASSERT_TRUE(reader.open(dir / "a.zip"));
  std::size_t seen = 0;
  auto count = [&](std::span<const std::uint8_t> chunk) {
    seen += chunk.size();
    return true;
  };
  EXPECT_FALSE(reader.readTo(0, count, 1000));
  // The same reader must still work after a read that was broken off at the limit.
  EXPECT_TRUE(reader.readTo(0, count));
  EXPECT_FALSE(reader.readTo(0, [](std::span<const std::uint8_t>) { return false; }));
}
