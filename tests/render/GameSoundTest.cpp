// What the player hears: the desktop host launches the game on SDL's dummy
// audio device and the test listens to the mixer's finished output. The
// first launch must sound the story's music, a later one the main music:
// their decoded first moments must be in what the device was given, not
// only asked for. Without a device the game runs silently, with one line.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopHostFixture.h"
#include "desktop/DesktopHost.h"

namespace {

using desktop::DesktopHost;
using desktop::DesktopOptions;

constexpr const char* kStoryMusic = "25_6_19_VKT_JS_Music1.mp3";
constexpr const char* kMainMusic = "25_6_19_VKT_MS_BGSound2.mp3";

// Everything the mixer hands the device, as 16-bit stereo samples (the
// format the back end opens).
class MixCapture {
 public:
  MixCapture() { Mix_SetPostMix(&MixCapture::take, this); }
  ~MixCapture() { Mix_SetPostMix(nullptr, nullptr); }
  MixCapture(const MixCapture&) = delete;
  MixCapture& operator=(const MixCapture&) = delete;

  std::vector<std::int16_t> samples() {
    std::lock_guard lock(mutex_);
    return samples_;
  }

 private:
  static void take(void* self, Uint8* stream, int bytes) {
    auto* capture = static_cast<MixCapture*>(self);
    const auto* s = reinterpret_cast<const std::int16_t*>(stream);
    std::lock_guard lock(capture->mutex_);
    capture->samples_.insert(capture->samples_.end(), s, s + bytes / 2);
  }
  std::mutex mutex_;
  std::vector<std::int16_t> samples_;
};

// The file as the mixer decodes it for this device.
std::vector<std::int16_t> decoded(const std::string& name) {
  Mix_Chunk* chunk = Mix_LoadWAV((std::string(QB_DEFAULT_ASSETS_DIR) + name).c_str());
  if (!chunk) return {};
  const auto* s = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  std::vector<std::int16_t> out(s, s + chunk->alen / 2);
  Mix_FreeChunk(chunk);
  return out;
}

// Whether `heard` holds the first `frames` of `sound` from some frame on:
// sample for sample, give or take a rounding step.
bool contains(const std::vector<std::int16_t>& heard, const std::vector<std::int16_t>& sound, std::size_t frames) {
  const std::size_t n = 2 * frames;
  if (sound.size() < n) return false;
  for (std::size_t at = 0; at + n <= heard.size(); at += 2) {
    bool same = true;
    for (std::size_t i = 0; i < n && same; ++i) same = std::abs(heard[at + i] - sound[i]) <= 2;
    if (same) return true;
  }
  return false;
}

class GameSoundTest : public qbtest::DesktopHostFixture {
 protected:
  DesktopOptions gameOptions() {
    DesktopOptions options;
    options.dataDir = (folder_ / "data").string();
    return options;
  }
  // Launches the game and runs it on real time until the device has been
  // given `seconds` of sound (or a generous limit passes).
  std::vector<std::int16_t> launchAndListen(double seconds) {
    DesktopHost host(gameOptions(), out_);
    std::string error;
    EXPECT_TRUE(host.open(error)) << error;
    Mix_Volume(-1, 0);  // effects silent: what is heard is the music
    MixCapture capture;
    host.hooks().startup();
    const Uint64 limit = SDL_GetTicks64() + 10000;
    while (capture.samples().size() < static_cast<std::size_t>(seconds * 44100 * 2) && SDL_GetTicks64() < limit) {
      host.stepFrame(DesktopHost::kFrameSeconds);
      SDL_Delay(10);
    }
    return capture.samples();
  }
};

TEST_F(GameSoundTest, TheFirstLaunchSoundsTheStorysMusicALaterOneTheMainMusic) {
  const std::vector<std::int16_t> first = launchAndListen(0.6);
  const std::vector<std::int16_t> later = launchAndListen(0.6);
  // The reference decodes with the device open, as the game's own files do.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  const auto story = decoded(kStoryMusic), main = decoded(kMainMusic);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  constexpr std::size_t kTenthOfASecond = 4410;
  EXPECT_TRUE(contains(first, story, kTenthOfASecond)) << "the story's music was not heard";
  EXPECT_FALSE(contains(first, main, kTenthOfASecond));
  EXPECT_TRUE(contains(later, main, kTenthOfASecond)) << "the main music was not heard";
}

TEST_F(GameSoundTest, WithoutAnAudioDeviceTheGameRunsSilentlyWithOneLine) {
  env_.set("SDL_AUDIODRIVER", "disk");
  env_.set("SDL_DISKAUDIOFILE", (folder_ / "no-such-folder" / "out.raw").c_str());
  DesktopHost host(gameOptions(), out_);
  std::string error;
  ASSERT_TRUE(host.open(error)) << error;
  host.hooks().startup();
  for (int i = 0; i < 30; ++i) host.stepFrame(DesktopHost::kFrameSeconds);
  EXPECT_GT(host.engine().audio().playEffect("Tap Button.mp3", false), 0);
  const std::string said = out_.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("quillbarrow: no sound"), std::string::npos) << said;
  EXPECT_TRUE(host.engine().missingAssets().empty());
}

}  // namespace
