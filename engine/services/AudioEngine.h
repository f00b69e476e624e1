#pragma once
// What the game may ask of sound. One music track at a time; any number of
// effects, each play answering an id for stopping it later. Volumes are
// 0..1: values outside are clamped (NaN reads as 0) and the getters read back
// the clamped value. Stopping an id that is not playing does nothing.
// The desktop host plays through SDL_mixer; headless runs use AudioRecorder.
#include <string_view>

namespace engine {

class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  // Music: playing a track replaces the one playing.
  virtual void playMusic(std::string_view file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual float musicVolume() const = 0;

  // Effects.
  virtual int playEffect(std::string_view file, bool loop) = 0;
  virtual void stopEffect(int id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual float effectsVolume() const = 0;

  // The clamping rule every back end shares.
  static float clampVolume(float volume) { return volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f; }
};

}  // namespace engine
