// Sound through SDL_mixer, on SDL's dummy audio driver (no sound card).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/SdlMixerAudio.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A mono 16-bit tone of that many seconds.
void writeWav(const fs::path& path, float seconds) {
  constexpr std::uint32_t rate = 22050;
  // The fraction is cut off: 0.05 s gives 1102 samples, 2 s gives 44100.
  const auto samples = std::uint32_t(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  // Copies the bytes as they lie in memory, which matches WAV's byte order on a little-endian
  // machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
  // then 2 per sample.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  // A 16-byte format body: PCM, one channel, the rate, bytes per second, 2 bytes per frame, 16
  // bits per sample.
  u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  out << "data";
  u32(samples * 2);
  // A step of 0.1 radian per sample is a tone of about 351 Hz. Going through the signed type first
  // keeps the bit pattern of negative samples.
  for (std::uint32_t i = 0; i < samples; ++i) u16(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.1))));
}

// Gives each test a folder with a long and a very short sound, and an engine whose list of missing
// assets the tests read. The tests make their own audio object as a local, so it is gone before
// the folder and the engine are.
class SdlMixerAudioTest : public ::testing::Test {
 protected:
  SdlMixerAudioTest() {
    // The final 0 keeps a driver already set in the environment. This has to happen before a test
    // opens the device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    folder_ = fs::temp_directory_path() / ("qb-audio-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    writeWav(folder_ / "long.wav", 2.0f);
    writeWav(folder_ / "blip.wav", 0.05f);
  }
  ~SdlMixerAudioTest() override { fs::remove_all(folder_); }
  // An empty string stands for "not found". The returned function holds the fixture's pointer, so
  // it must not outlive the fixture.
  SdlMixerAudio::PathResolver resolver() {
    return [this](std::string_view name) {
      const fs::path p = folder_ / name;
      return fs::exists(p) ? p.string() : std::string();
    };
  }
  fs::path folder_;
  Engine engine_;
};

TEST_F(SdlMixerAudioTest, VolumesAreClampedAndReadBack) {
  SdlMixerAudio audio(resolver());
  struct Case {
    float set, read;
  };
  // Values are held to 0..1 and NaN becomes 0. The expected values are exact in floating point, so
  // plain equality works.
  for (const Case c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f},
                       Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    audio.setMusicVolume(c.set);
    audio.setEffectsVolume(c.set);
    EXPECT_EQ(audio.musicVolume(), c.read);
    EXPECT_EQ(audio.effectsVolume(), c.read);
  }
}

TEST_F(SdlMixerAudioTest, WithoutADeviceEveryCallIsQuietlyAccepted) {
  // With open() not called, effects still get rising positive ids, so callers can keep and stop
  // them as usual, but nothing counts as playing.
  SdlMixerAudio audio(resolver());
  const int a = audio.playEffect("long.wav", true);
  const int b = audio.playEffect("long.wav", false);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  EXPECT_FALSE(audio.isEffectPlaying(a));
  audio.stopEffect(a);
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.playMusic("long.wav", true);
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.stopAllEffects();
}

TEST_F(SdlMixerAudioTest, EffectsPlayAndStopByTheirOwnId) {
  SdlMixerAudio audio(resolver());
  std::string error;
  ASSERT_TRUE(audio.open(&error)) << error;
  // A loop cannot run out by itself, so only the stop below can end it.
  const int loop = audio.playEffect("long.wav", true);
  EXPECT_TRUE(audio.isEffectPlaying(loop));
  const int other = audio.playEffect("long.wav", false);
  EXPECT_NE(other, loop);
  audio.stopEffect(loop);
  EXPECT_FALSE(audio.isEffectPlaying(loop));
  EXPECT_TRUE(audio.isEffectPlaying(other));
  audio.stopEffect(loop);  // again: nothing

  // A stale id never stops a later sound that reuses its channel.
  audio.stopAllEffects();
  // Stopping everything frees the channel for the next sound. The old id must then match nothing,
  // even though its channel may be busy again.
  const int stale = audio.playEffect("long.wav", true);
  audio.stopAllEffects();
  const int fresh = audio.playEffect("long.wav", true);
  audio.stopEffect(stale);
  EXPECT_TRUE(audio.isEffectPlaying(fresh));
  audio.stopAllEffects();
  EXPECT_FALSE(audio.isEffectPlaying(fresh));
}

TEST_F(SdlMixerAudioTest, MusicPlaysPausesResumesAndStops) {
  SdlMixerAudio audio(resolver());
  ASSERT_TRUE(audio.open());
  audio.playMusic("long.wav", true);
  EXPECT_TRUE(audio.isMusicPlaying());
  // Paused music counts as not playing, though it can be resumed.
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.playMusic("blip.wav", false);  // replaces the track
  audio.stopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(SdlMixerAudioTest, MusicIsLoadedByWhatTheFileHoldsNotByItsName) {
  // WAV data under an MP3 name, and below it MP3 data under an Ogg name: both must play, so the
  // extension cannot be what picks the decoder.
  writeWav(folder_ / "tune.mp3", 1.0f);
  fs::copy_file(std::string(QB_DEFAULT_ASSETS_DIR) + "25_6_19_VKT_MS_BGSound2.mp3", folder_ / "theme.ogg");
  std::ofstream(folder_ / "notes.mp3") << "not a sound at all";
  SdlMixerAudio audio(resolver());
  ASSERT_TRUE(audio.open());
  for (const char* name : {"tune.mp3", "theme.ogg"}) {
    audio.playMusic(name, true);
    EXPECT_TRUE(audio.isMusicPlaying()) << name;
  }
  audio.playMusic("notes.mp3", true);
  EXPECT_FALSE(audio.isMusicPlaying());
  // The caller gets a positive id even when the file cannot be decoded.
  EXPECT_EQ(audio.playEffect("notes.mp3", false) > 0, true);
  // Music and effect both failed on this file, yet it is listed once.
  EXPECT_EQ(engine_.missingAssets(), (std::vector<std::string>{"notes.mp3"}));
}

TEST_F(SdlMixerAudioTest, MissingSoundIsReportedOnceAndPlaysNothing) {
  SdlMixerAudio audio(resolver());
  ASSERT_TRUE(audio.open());
  const int id = audio.playEffect("nope.wav", false);
  EXPECT_GT(id, 0);
  EXPECT_FALSE(audio.isEffectPlaying(id));
  audio.playEffect("nope.wav", false);
  audio.playMusic("no-music.ogg", true);
  EXPECT_FALSE(audio.isMusicPlaying());
  // Names stand in the order they were first missed, and the second request for the same effect
  // adds nothing.
  EXPECT_EQ(engine_.missingAssets(), (std::vector<std::string>{"nope.wav", "no-music.ogg"}));
}

}  // namespace
