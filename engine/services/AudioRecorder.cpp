/*
 * Turns each audio command into a Call appended to one list, which the query methods filter by
 * kind. Plays pass through audible() first, so a refused file leaves no entry; the other commands
 * are recorded unconditionally. Volumes are kept twice, clamped for the getter and as asked in the
 * recorded call.
 */
#include "engine/services/AudioRecorder.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

bool AudioRecorder::audible(std::string_view file) {
  if (!check_) return true;
  // A refusal is remembered as well as an acceptance, so a file that turns up later still gets its
  // first answer. clear() does not reset this.
  if (const auto known = checked_.find(file); known != checked_.end()) return known->second;
  return checked_.emplace(std::string(file), check_(file)).first->second;
}

void AudioRecorder::playMusic(std::string_view file, bool loop) {
  if (audible(file)) record({.kind = Kind::PlayMusic, .file = std::string(file), .loop = loop});
}
void AudioRecorder::stopMusic() { record({.kind = Kind::StopMusic}); }
void AudioRecorder::pauseMusic() { record({.kind = Kind::PauseMusic}); }
void AudioRecorder::resumeMusic() { record({.kind = Kind::ResumeMusic}); }
void AudioRecorder::setMusicVolume(float volume) {
  // Asked for 1.5, the getter answers 1 while the recorded call holds 1.5.
  musicVolume_ = clampVolume(volume);
  record({.kind = Kind::SetMusicVolume, .volume = volume});
}

int AudioRecorder::playEffect(std::string_view file, bool loop) {
  // The id is taken before the check, so a refused effect uses one up: if the first play is
  // refused it returns 1 unrecorded, and the next is recorded with id 2.
  const int id = nextEffectId_++;
  if (audible(file)) record({.kind = Kind::PlayEffect, .file = std::string(file), .loop = loop, .id = id});
  return id;
}
void AudioRecorder::stopEffect(int id) { record({.kind = Kind::StopEffect, .id = id}); }
void AudioRecorder::stopAllEffects() { record({.kind = Kind::StopAllEffects}); }
void AudioRecorder::pauseAllEffects() { record({.kind = Kind::PauseAllEffects}); }
void AudioRecorder::resumeAllEffects() { record({.kind = Kind::ResumeAllEffects}); }
void AudioRecorder::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  record({.kind = Kind::SetEffectsVolume, .volume = volume});
}

std::vector<AudioRecorder::Call> AudioRecorder::calls(Kind kind) const {
  std::vector<Call> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [kind](const Call& c) { return c.kind == kind; });
  return out;
}

std::size_t AudioRecorder::count(Kind kind) const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [kind](const Call& c) { return c.kind == kind; }));
}

std::vector<std::string> AudioRecorder::filesPlayed(Kind kind) const {
  std::vector<std::string> out;
  for (const auto& c : calls_) {
    if (c.kind == kind) out.push_back(c.file);
  }
  return out;
}

bool AudioRecorder::played(Kind kind, std::string_view file) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.kind == kind && c.file == file; });
}

}  // namespace engine
