// The sounds: one MP3 file under every name the game plays, in the form
// its name says, gapless, small. (tests/assets/SoundDecodeTest.cpp decodes
// them through SDL_mixer.)
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "Mp3Stream.h"
#include "assetdata/SoundTable.h"

namespace qb::assettest {
namespace {

// The limit is in decimal bytes and the check against it is strict, so a total of exactly
// 10,000,000 already fails.
constexpr std::uintmax_t kSoundBudgetBytes = 10'000'000;
// These names must play in stereo and last 30 to 60 seconds. Each needs a row in sounds.tsv,
// because rows.at() throws for a missing key.
const std::set<std::string> kMusic{"25_6_19_VKT_JS_Music1.mp3", "25_6_19_VKT_MS_BGSound2.mp3"};

// A file that cannot be opened gives an empty vector and no error here.
std::vector<std::uint8_t> bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Rows are keyed by name, so a name listed twice in the table keeps only its later row.
std::map<std::string, assets::SoundSpec> soundRows() {
  std::map<std::string, assets::SoundSpec> rows;
  for (const auto& s : assets::readSoundTable(kSourceDir / "sounds.tsv")) rows[s.name] = s;
  return rows;
}

// Once each played name has a row, equal counts leave no room for an extra one. The set folds
// repeated names so they are not counted twice.
TEST(Sounds, TheTableHasARowForEverySoundTheGamePlaysAndNoOther) {
  const auto rows = soundRows();
  const auto played = names("sound");
  for (const auto& name : played) EXPECT_TRUE(rows.count(name)) << name << " has no row in sounds.tsv";
  EXPECT_EQ(rows.size(), std::set<std::string>(played.begin(), played.end()).size()) << "sounds.tsv has rows the game never plays";
}

TEST(Sounds, EverySoundIsAGaplessMpegLayerThreeStreamOfItsLength) {
  const auto rows = soundRows();
  for (const auto& name : names("sound")) {
    std::string why;
    const auto mp3 = readMp3(bytesOf(kAssetsDir / name), why);
    ASSERT_TRUE(mp3) << name << ": " << why;
    EXPECT_EQ(mp3->sampleRate, 44100) << name;
    EXPECT_EQ(mp3->channels, kMusic.count(name) ? 2 : 1) << name << ": music is stereo, effects mono";
    EXPECT_EQ(mp3->frames, mp3->taggedFrames + 1) << name << ": the tag counts every frame after its own";
    // Adding 0.5 makes the cast round to the nearest sample: a product of 66149.9999 still gives
    // 66150 for 1.5 s.
    EXPECT_EQ(mp3->decodedFrames(), static_cast<std::size_t>(rows.at(name).seconds * 44100 + 0.5)) << name;
  }
}

TEST(Sounds, EachNameHasASoundOfItsOwn) {
  std::map<std::vector<std::uint8_t>, std::string> seen;
  for (const auto& name : names("sound")) {
    // emplace leaves an existing entry alone and returns it, so a repeat can name the earlier file
    // with the same bytes.
    const auto [other, fresh] = seen.emplace(bytesOf(kAssetsDir / name), name);
    EXPECT_TRUE(fresh) << name << " is the same file as " << other->second;
  }
}

TEST(Sounds, MusicLoopsForHalfAMinuteToAMinute) {
  const auto rows = soundRows();
  for (const auto& music : kMusic) {
    EXPECT_GE(rows.at(music).seconds, 30) << music;
    EXPECT_LE(rows.at(music).seconds, 60) << music;
  }
}

TEST(Sounds, AllTogetherStayUnderTheirBudget) {
  std::uintmax_t total = 0;
  for (const auto& name : names("sound")) total += fs::file_size(kAssetsDir / name);
  EXPECT_LT(total, kSoundBudgetBytes);
}

}  // namespace
}  // namespace qb::assettest
