#pragma once
// The audio back end of headless runs and tests: plays nothing and keeps
// every command it was given, in order (getters are not recorded). Effect
// ids count up from 1 and are never reused, so tests can match a stop to its
// play. A volume call records the volume as asked; the getter answers it
// clamped.
//
// With a file check (the engine's recorder has one), a play is recorded
// only when a device would be heard playing it: a file the check refuses
// (missing, or not a sound) is not recorded as played (the check reports
// it); an effect still answers its id. Each file is checked once.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/AudioEngine.h"

namespace engine {

class AudioRecorder final : public AudioEngine {
 public:
  enum class Kind {
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    SetMusicVolume,
    PlayEffect,
    StopEffect,
    StopAllEffects,
    PauseAllEffects,
    ResumeAllEffects,
    SetEffectsVolume,
  };
  // Fields a call does not carry stay at their defaults (file "", loop
  // false, id 0, volume 0).
  struct Call {
    Kind kind = Kind::PlayMusic;
    std::string file = {};
    bool loop = false;
    int id = 0;
    float volume = 0.0f;
    bool operator==(const Call&) const = default;
  };

  using FileCheck = std::function<bool(std::string_view file)>;
  explicit AudioRecorder(FileCheck check = {}) : check_(std::move(check)) {}

  void playMusic(std::string_view file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_; }

  int playEffect(std::string_view file, bool loop) override;
  void stopEffect(int id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_; }

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> calls(Kind kind) const;
  std::size_t count(Kind kind) const;
  // Files played by calls of `kind` (PlayMusic or PlayEffect), in order.
  std::vector<std::string> filesPlayed(Kind kind) const;
  bool played(Kind kind, std::string_view file) const;
  // Forgets the calls; volumes and the id counter carry on.
  void clear() { calls_.clear(); }

 private:
  void record(Call call) { calls_.push_back(std::move(call)); }
  bool audible(std::string_view file);

  FileCheck check_;
  std::map<std::string, bool, std::less<>> checked_;
  std::vector<Call> calls_;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  int nextEffectId_ = 1;
};

}  // namespace engine
