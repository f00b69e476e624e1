/*
 * Puts an AudioRecorder through the AudioEngine calls and compares the list of Call records it
 * keeps with what was asked. Each test builds its own recorder, so ids and volumes start afresh.
 * The list, the id counter and the volumes are separate state: clear() empties the list, yet ids
 * go on counting. A file check handed to the constructor decides which plays enter the list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/services/AudioRecorder.h"

using engine::AudioEngine;
using engine::AudioRecorder;
using Kind = AudioRecorder::Kind;
using Call = AudioRecorder::Call;

TEST(AudioRecorder, KeepsEveryCallInOrderWithItsFields) {
  AudioRecorder recorder;
  AudioEngine& audio = recorder;  // the game sees only the interface
  audio.playMusic("menu.mp3", true);
  const int id = audio.playEffect("tap.wav", false);
  audio.stopEffect(id);
  audio.pauseMusic();
  audio.resumeMusic();
  audio.setMusicVolume(0.5f);
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.stopAllEffects();
  audio.setEffectsVolume(0.25f);
  audio.stopMusic();

  // Fields not named here keep their defaults, so the comparison also fails if a call fills in a
  // field that does not belong to it, such as a file on PauseMusic.
  const std::vector<Call> expected{
      {.kind = Kind::PlayMusic, .file = "menu.mp3", .loop = true},
      {.kind = Kind::PlayEffect, .file = "tap.wav", .loop = false, .id = id},
      {.kind = Kind::StopEffect, .id = id},
      {.kind = Kind::PauseMusic},
      {.kind = Kind::ResumeMusic},
      {.kind = Kind::SetMusicVolume, .volume = 0.5f},
      {.kind = Kind::PauseAllEffects},
      {.kind = Kind::ResumeAllEffects},
      {.kind = Kind::StopAllEffects},
      {.kind = Kind::SetEffectsVolume, .volume = 0.25f},
      {.kind = Kind::StopMusic},
  };
  EXPECT_EQ(recorder.calls(), expected);
}

// clear() must not restart the counter. Otherwise an id the game still holds from before could
// stop a newer effect.
TEST(AudioRecorder, EffectIdsCountUpAndAreNeverReused) {
  AudioRecorder recorder;
  const int a = recorder.playEffect("a.wav", false);
  const int b = recorder.playEffect("b.wav", true);
  recorder.clear();
  const int c = recorder.playEffect("a.wav", false);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(recorder.calls().size(), 1u);
}

TEST(AudioRecorder, VolumesReadBackClampedWhileTheCallKeepsWhatWasAsked) {
  AudioRecorder recorder;
  EXPECT_EQ(recorder.musicVolume(), 1.0f);
  recorder.setMusicVolume(1.5f);
  EXPECT_EQ(recorder.musicVolume(), 1.0f);
  EXPECT_EQ(recorder.calls().back().volume, 1.5f);
  recorder.setEffectsVolume(-0.5f);
  EXPECT_EQ(recorder.effectsVolume(), 0.0f);
  // NaN compares false with every bound, so a plain clamp would let it through. It has to read
  // back as 0.
  recorder.setEffectsVolume(std::nanf(""));
  EXPECT_EQ(recorder.effectsVolume(), 0.0f);
  recorder.setEffectsVolume(0.3f);
  EXPECT_EQ(recorder.effectsVolume(), 0.3f);
}

// The music play sits between the effects to show that the queries filter by kind. Repeated files
// stay in the list, in play order.
TEST(AudioRecorder, Queries) {
  AudioRecorder recorder;
  recorder.playEffect("a.wav", false);
  recorder.playMusic("m.mp3", false);
  recorder.playEffect("b.wav", false);
  recorder.playEffect("a.wav", true);
  EXPECT_EQ(recorder.count(Kind::PlayEffect), 3u);
  EXPECT_EQ(recorder.filesPlayed(Kind::PlayEffect), (std::vector<std::string>{"a.wav", "b.wav", "a.wav"}));
  EXPECT_TRUE(recorder.played(Kind::PlayMusic, "m.mp3"));
  EXPECT_FALSE(recorder.played(Kind::PlayEffect, "m.mp3"));
  // Stops the test here if the count is wrong, because the next check indexes the third effect.
  ASSERT_EQ(recorder.calls(Kind::PlayEffect).size(), 3u);
  EXPECT_TRUE(recorder.calls(Kind::PlayEffect)[2].loop);
  recorder.clear();
  EXPECT_TRUE(recorder.calls().empty());
}

TEST(AudioRecorder, WithAFileCheckOnlyPlaysThatWouldBeHeardAreRecorded) {
  std::vector<std::string> asked;
  AudioRecorder recorder([&asked](std::string_view file) {
    // The view is copied into a string, as the text it points to need not outlive the call.
    asked.emplace_back(file);
    return file != "gone.mp3";
  });
  // The refused file is played as music and then as an effect but is asked about only once, so the
  // answer is remembered across both kinds.
  recorder.playMusic("gone.mp3", true);
  const int lost = recorder.playEffect("gone.mp3", false);
  const int heard = recorder.playEffect("tap.mp3", false);
  recorder.playEffect("tap.mp3", false);
  EXPECT_EQ(heard, lost + 1);  // a play nobody hears still takes its id
  EXPECT_FALSE(recorder.played(Kind::PlayMusic, "gone.mp3"));
  EXPECT_EQ(recorder.filesPlayed(Kind::PlayEffect), (std::vector<std::string>{"tap.mp3", "tap.mp3"}));
  EXPECT_EQ(asked, (std::vector<std::string>{"gone.mp3", "tap.mp3"}));  // once per file
}
