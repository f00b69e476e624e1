// The stand-in sounds: one WAV file under every name the game plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "assetdata/SoundTable.h"

namespace qb::assettest {
namespace {

struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
};

// A strict reader of the one form the generator writes: RIFF, "fmt " PCM,
// then "data".
std::optional<Wav> readWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVEfmt ", 8)) return std::nullopt;
  const auto u16 = [&](std::size_t at) { return static_cast<int>(b[at] | (b[at + 1] << 8)); };
  const auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24)); };
  if (u32(4) != b.size() - 8 || u16(20) != 1 || std::memcmp(b.data() + 36, "data", 4) || u32(40) != b.size() - 44) return std::nullopt;
  Wav w{u16(22), static_cast<int>(u32(24)), u16(34), {}};
  for (std::size_t at = 44; at + 1 < b.size(); at += 2) w.samples.push_back(static_cast<std::int16_t>(u16(at)));
  return w;
}

TEST(Sounds, EverySoundTheGamePlaysIsAGeneratedWav) {
  const auto table = assets::readSoundTable(kSourceDir / "sounds.tsv");
  std::map<std::string, assets::SoundSpec> specs;
  for (const auto& s : table) specs[s.name] = s;
  for (const auto& name : names("sound")) {
    ASSERT_TRUE(specs.count(name)) << name << " has no row in sounds.tsv";
    const auto wav = readWav(kAssetsDir / name);
    ASSERT_TRUE(wav) << name << " is missing or not a PCM WAV";
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->rate, 22050);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_NEAR(wav->samples.size() / 22050.0, specs[name].seconds, 0.01) << name;
    int peak = 0;
    for (auto s : wav->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 16000) << name << " is silent";
    EXPECT_LT(peak, 32767) << name << " clips";
  }
  EXPECT_EQ(specs.size(), names("sound").size()) << "sounds.tsv has rows the game never plays";
}

TEST(Sounds, EachNameSoundsDifferentAndMusicLoopsForSeconds) {
  std::set<std::vector<std::int16_t>> seen;
  for (const auto& name : names("sound")) {
    auto wav = readWav(kAssetsDir / name);
    ASSERT_TRUE(wav) << name;
    EXPECT_TRUE(seen.insert(wav->samples).second) << name << " sounds the same as another";
  }
  for (const char* music : {"25_6_19_VKT_JS_Music1.mp3", "25_6_19_VKT_MS_BGSound2.mp3"}) {
    EXPECT_GE(readWav(kAssetsDir / music)->samples.size(), 4u * 22050) << music;
  }
}

}  // namespace
}  // namespace qb::assettest
