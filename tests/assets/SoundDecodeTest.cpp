// Every sound decoded as the desktop plays it: through SDL_mixer (on SDL's
// dummy audio driver), by content, at the device rate. Lengths are exact
// (the decoder honours the LAME tag), nothing is silent or clipped, the
// loops close without a click, and the levels are those the generator aims
// for: effects a little under the music.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "assetdata/SoundTable.h"
#include "soundgen/Loudness.h"
#include "soundgen/SoundCatalog.h"

namespace qb::assettest {
namespace {

// What the game plays looping.
const std::set<std::string> kLoops{"25_6_19_VKT_JS_Music1.mp3", "25_6_19_VKT_MS_BGSound2.mp3", "25_6_19_VKT_SpineSound.mp3"};

struct ChunkDeleter {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

class SoundDecodeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The decoded sound as the device's stereo float frames.
  static soundgen::Audio decode(const std::string& name) {
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV((kAssetsDir / name).c_str()));
    if (!chunk) return {};
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    return {2, std::vector<float>(samples, samples + chunk->alen / sizeof(float))};
  }

  std::map<std::string, assets::SoundSpec> rows_ = [] {
    std::map<std::string, assets::SoundSpec> rows;
    for (const auto& s : assets::readSoundTable(kSourceDir / "sounds.tsv")) rows[s.name] = s;
    return rows;
  }();
};

double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(std::max<std::size_t>(1, to - from)));
}

TEST_F(SoundDecodeTest, EverySoundDecodesToItsLengthNeitherSilentNorClipped) {
  for (const auto& name : names("sound")) {
    const soundgen::Audio audio = decode(name);
    ASSERT_FALSE(audio.samples.empty()) << name << ": " << Mix_GetError();
    EXPECT_EQ(audio.frames(), static_cast<std::size_t>(rows_.at(name).seconds * 44100 + 0.5)) << name;
    const double peak = soundgen::samplePeak(audio);
    EXPECT_GT(peak, 0.1) << name << " is all but silent";
    EXPECT_LT(peak, 0.99) << name << " clips";
    EXPECT_GT(rms(audio.samples, 0, audio.samples.size()), 0.01) << name;
  }
}

TEST_F(SoundDecodeTest, MusicLoadsAsMusicByItsContent) {
  for (const auto& name : names("sound")) {
    SDL_RWops* file = SDL_RWFromFile((kAssetsDir / name).c_str(), "rb");
    Mix_Music* music = Mix_LoadMUS_RW(file, SDL_TRUE);
    ASSERT_NE(music, nullptr) << name << ": " << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3) << name;
    EXPECT_NEAR(Mix_MusicDuration(music), rows_.at(name).seconds, 0.001) << name;
    Mix_FreeMusic(music);
  }
}

TEST_F(SoundDecodeTest, LoopsCloseWithoutAClickAndEffectsEndQuietly) {
  for (const auto& name : names("sound")) {
    const soundgen::Audio audio = decode(name);
    const std::size_t n = audio.frames();
    ASSERT_GT(n, 1000u) << name;
    if (kLoops.count(name)) {
      // The step across the seam is no bigger than the steps the sound
      // takes anywhere else, in both channels.
      for (std::size_t c = 0; c < 2; ++c) {
        std::vector<float> steps;
        for (std::size_t i = 1; i < n; ++i) steps.push_back(std::abs(audio.samples[2 * i + c] - audio.samples[2 * (i - 1) + c]));
        std::sort(steps.begin(), steps.end());
        const float seam = std::abs(audio.samples[c] - audio.samples[2 * (n - 1) + c]);
        EXPECT_LE(seam, steps[steps.size() * 999 / 1000]) << name << " clicks where it loops";
      }
    } else {
      const double tail = rms(audio.samples, 2 * (n - 44), 2 * n);  // the last millisecond
      EXPECT_LT(tail, 0.02 * soundgen::samplePeak(audio)) << name << " is cut off while it still sounds";
    }
  }
}

// The mixer playing music on a loop, as the game asks: what reaches the
// device across the loop point is the piece's end running straight into
// its start, not a gap or a jump.
TEST_F(SoundDecodeTest, MusicPlayedOnALoopRunsFromItsEndStraightIntoItsStart) {
  struct Heard {
    std::mutex lock;
    std::vector<float> samples;
  } heard;
  Mix_SetPostMix(
      [](void* into, Uint8* stream, int bytes) {
        auto* h = static_cast<Heard*>(into);
        const auto* s = reinterpret_cast<const float*>(stream);
        std::lock_guard guard(h->lock);
        h->samples.insert(h->samples.end(), s, s + bytes / sizeof(float));
      },
      &heard);
  for (const auto& name : kLoops) {
    if (!soundgen::isMusic(rows_.at(name).kind)) continue;
    const soundgen::Audio piece = decode(name);
    const std::size_t n = piece.frames(), tenth = 4410;
    std::vector<float> seam(piece.samples.end() - 2 * tenth, piece.samples.end());
    seam.insert(seam.end(), piece.samples.begin(), piece.samples.begin() + 2 * tenth);

    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromFile((kAssetsDir / name).c_str(), "rb"), SDL_TRUE);
    ASSERT_NE(music, nullptr) << name;
    {
      std::lock_guard guard(heard.lock);
      heard.samples.clear();
    }
    Mix_PlayMusic(music, -1);
    Mix_SetMusicPosition(static_cast<double>(n) / 44100 - 0.3);
    for (int wait = 0; wait < 300; ++wait) {
      SDL_Delay(10);
      std::lock_guard guard(heard.lock);
      if (heard.samples.size() > 2 * 44100 * 0.7) break;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    std::lock_guard guard(heard.lock);
    bool found = false;
    for (std::size_t at = 0; at + seam.size() <= heard.samples.size() && !found; at += 2) {
      found = true;
      for (std::size_t i = 0; i < seam.size() && found; ++i) found = std::abs(heard.samples[at + i] - seam[i]) < 1e-3f;
    }
    EXPECT_TRUE(found) << name << ": the loop point does not sound as the piece's end followed by its start";
  }
  Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(SoundDecodeTest, EffectsSitUnderTheMusic) {
  for (const auto& name : names("sound")) {
    const soundgen::Audio audio = decode(name);
    if (soundgen::isMusic(rows_.at(name).kind)) {
      EXPECT_NEAR(soundgen::integratedLoudness(audio), soundgen::kMusicLufs, 0.5) << name;
    } else {
      const double loudest = soundgen::maxMomentaryLoudness(audio);
      EXPECT_LE(loudest, soundgen::kEffectLufs + 0.5) << name;
      EXPECT_GE(loudest, soundgen::kEffectLufs - 12) << name << " is too quiet to hear over the music";
    }
  }
}

}  // namespace
}  // namespace qb::assettest
