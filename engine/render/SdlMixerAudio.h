#pragma once
// Sound on the desktop through SDL_mixer: one music track at a time and any
// number of effects, each play answering an id for stopping it later.
//
// Rules: volumes are 0..1 (outside clamped, NaN reads 0) and read back
// clamped; every play answers a fresh positive id, even when nothing can be
// heard (no device, missing file), so the caller's bookkeeping never
// depends on the machine; stopping an id that is not playing does nothing
// (an id never stops a later sound that reused its mixer channel). A
// missing sound file is reported to the engine once per name. Without an
// audio device every call still succeeds, silently.
#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SdlMixerAudio {
 public:
  // Turns a sound's name into a file path (the asset search path).
  using PathResolver = std::function<std::string(std::string_view)>;

  explicit SdlMixerAudio(PathResolver resolve);
  ~SdlMixerAudio();
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // Opens the audio device; false (and the reason) when there is none.
  bool open(std::string* error = nullptr);
  bool isOpen() const { return open_; }

  void playMusic(std::string_view file, bool loop);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  bool isMusicPlaying() const;

  int playEffect(std::string_view file, bool loop);
  void stopEffect(int id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  bool isEffectPlaying(int id) const;

  static float clampVolume(float volume) { return volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f; }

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
  bool open_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  int nextId_ = 1;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> chunks_;
  std::map<int, Playing> effects_;
  std::unique_ptr<Mix_Music, MusicDeleter> music_;
};

}  // namespace engine
