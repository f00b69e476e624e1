#pragma once
// The engine's AudioEngine on the desktop, through SDL_mixer.
//
// Beyond AudioEngine's rules: every play answers a fresh positive id, even
// when nothing can be heard (no device, missing file), so the caller's
// bookkeeping never depends on the machine; stopping an id that is not playing does nothing
// (an id never stops a later sound that reused its mixer channel). Music
// and effects are decoded by what the file holds, whatever its name says. A
// sound file that is missing or does not decode is reported to the engine
// once per name. Without an audio device every call still succeeds,
// silently; the failed start costs no wait on the way (SDL's audio is only
// shut down with this object).
#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/AlsaMessages.h"
#include "engine/services/AudioEngine.h"

namespace engine {

class SdlMixerAudio final : public AudioEngine {
 public:
  // Turns a sound's name into a file path (the asset search path).
  using PathResolver = std::function<std::string(std::string_view)>;

  explicit SdlMixerAudio(PathResolver resolve);
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // Opens the audio device; false (and the reason) when there is none.
  bool open(std::string* error = nullptr);
  bool isOpen() const { return open_; }

  void playMusic(std::string_view file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_; }
  bool isMusicPlaying() const;

  int playEffect(std::string_view file, bool loop) override;
  void stopEffect(int id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_; }
  bool isEffectPlaying(int id) const;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
  };
  struct Playing {
    int channel = -1;
    const Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunk(std::string_view file);
  std::string pathOf(std::string_view file);

  PathResolver resolve_;
  QuietAlsaMessages quietAlsa_;
  bool subsystemStarted_ = false;
  bool open_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  int nextId_ = 1;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> chunks_;
  std::map<int, Playing> effects_;
  std::unique_ptr<Mix_Music, MusicDeleter> music_;
};

}  // namespace engine
