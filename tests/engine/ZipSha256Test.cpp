/*
 * Checks the SHA-256 helpers against two well-known digests, then checks that hashing a file gives
 * the same text as hashing its bytes in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "ServicesTestSupport.h"
#include "engine/services/Sha256.h"

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(engine::sha256Hex(std::string_view()), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(engine::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Sha256, AFileHashesLikeItsBytes) {
  testsupport::TempDir dir;
  std::string data;
  for (int i = 0; i < 300000; ++i) data += static_cast<char>(i * 7);  // spans several read chunks
  testsupport::writeFile(dir / "f.bin", data);
  EXPECT_EQ(engine::sha256HexOfFile(dir / "f.bin"), engine::sha256Hex(data));
  // A file that does not exist gives a result that tests false, not the digest of empty input.
  EXPECT_FALSE(engine::sha256HexOfFile(dir / "missing.bin"));
}
