/*
 * Plays one piece of music and up to 32 effects at a time through SDL_mixer. Until open succeeds,
 * volumes are only stored and effects still get ids, but nothing sounds. Names become paths
 * through pathOf; effects are then cached as chunks by name, while music is loaded again for each
 * play. Each id that got a channel is tied in effects_ to that channel and its chunk, which is how
 * later calls tell whether it still owns the channel.
 */
#include "engine/render/SdlMixerAudio.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
// Maps 0 to 1 onto the mixer's integer steps, up to MIX_MAX_VOLUME (128): 0.3 gives 38.4, rounded
// to 38.
int mixerVolume(float unit) { return static_cast<int>(std::lround(unit * MIX_MAX_VOLUME)); }
}  // namespace

SdlMixerAudio::SdlMixerAudio(PathResolver resolve) : resolve_(std::move(resolve)) {}

SdlMixerAudio::~SdlMixerAudio() {
  if (open_) {
    // Playback stops first so that nothing still sounds from a chunk being freed. Chunks and music
    // go before Mix_CloseAudio; left to the members' own destruction, they would be freed after
    // the mixer had closed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    effects_.clear();
    chunks_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::open(std::string* error) {
  if (open_) return true;
  if (!subsystemStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (error) *error = SDL_GetError();
      return false;
    }
    subsystemStarted_ = true;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // WAV needs no decoder; the others are optional
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = Mix_GetError();
    Mix_Quit();
    // The subsystem stays up until this object goes: shutting it down now
    // waits for SDL's device watcher thread, about 0.1 s of the launch.
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  // Volumes set before opening were only stored. They reach the mixer here, which needs open_
  // already true and the channels already allocated.
  setMusicVolume(musicVolume_);
  setEffectsVolume(effectsVolume_);
  return true;
}

std::string SdlMixerAudio::pathOf(std::string_view file) {
  std::string path = resolve_ ? resolve_(file) : std::string(file);
  if (path.empty() && Engine::exists()) Engine::get().reportMissingAsset(std::string(file));
  return path;
}

// --- music ---

void SdlMixerAudio::playMusic(std::string_view file, bool loop) {
  stopMusic();
  if (!open_) return;
  const std::string path = pathOf(file);
  if (path.empty()) return;
  // By content: Mix_LoadMUS would pick the decoder from the file's name.
  music_.reset(Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE));
  if (!music_) {
    if (Engine::exists()) Engine::get().reportMissingAsset(std::string(file));
    return;
  }
  // For music 1 means one play, whereas effects count the extra repeats, so 0 there.
  Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void SdlMixerAudio::stopMusic() {
  if (open_) Mix_HaltMusic();
  music_.reset();
}

void SdlMixerAudio::pauseMusic() { if (open_) Mix_PauseMusic(); }
void SdlMixerAudio::resumeMusic() { if (open_) Mix_ResumeMusic(); }

void SdlMixerAudio::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

bool SdlMixerAudio::isMusicPlaying() const { return open_ && music_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

// --- effects ---

Mix_Chunk* SdlMixerAudio::chunk(std::string_view file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
  std::unique_ptr<Mix_Chunk, ChunkDeleter> loaded;
  if (const std::string path = pathOf(file); !path.empty()) {
    loaded.reset(Mix_LoadWAV(path.c_str()));
    if (!loaded && Engine::exists()) Engine::get().reportMissingAsset(std::string(file));
  }
  // A file that failed stays remembered (as null) so it is tried once.
  return chunks_.emplace(std::string(file), std::move(loaded)).first->second.get();
}

int SdlMixerAudio::playEffect(std::string_view file, bool loop) {
  const int id = nextId_++;
  if (!open_) return id;
  Mix_Chunk* sound = chunk(file);
  if (!sound) return id;
  const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  // With all channels busy the sound is dropped, and its id, having no entry, reads as not
  // playing.
  if (channel < 0) return id;
  // Whatever id held this channel before has finished or was cut off.
  std::erase_if(effects_, [channel](const auto& entry) { return entry.second.channel == channel; });
  effects_[id] = {channel, sound};
  return id;
}

bool SdlMixerAudio::isEffectPlaying(int id) const {
  auto it = effects_.find(id);
  if (it == effects_.end() || !open_) return false;
  const Playing& p = it->second;
  // The channel may have moved on to another chunk. Reuse with the same chunk is settled earlier,
  // as playEffect erases the old id's entry. Paused effects still count as playing.
  return Mix_Playing(p.channel) && Mix_GetChunk(p.channel) == p.chunk;
}

void SdlMixerAudio::stopEffect(int id) {
  if (isEffectPlaying(id)) Mix_HaltChannel(effects_[id].channel);
  effects_.erase(id);
}

void SdlMixerAudio::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
  effects_.clear();
}

void SdlMixerAudio::pauseAllEffects() { if (open_) Mix_Pause(-1); }
void SdlMixerAudio::resumeAllEffects() { if (open_) Mix_Resume(-1); }

void SdlMixerAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  if (open_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace engine
