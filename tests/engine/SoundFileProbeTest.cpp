// Telling sound files from other files by their bytes, as the headless
// audio does before it counts a play as heard.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/services/AudioRecorder.h"
#include "engine/services/SoundFileProbe.h"

using engine::SoundFormat;
using Bytes = std::vector<std::uint8_t>;

namespace {

// MPEG-1 layer III frames: 128 kbit/s at 44.1 kHz, 417 bytes each (no padding).
Bytes mpegFrames(int count, std::uint8_t layerBits = 0xFB) {
  Bytes out;
  for (int i = 0; i < count; ++i) {
    // The length follows from the header: 144 * 128000 / 44100 is 417.9, cut to 417 without
    // padding. The next header must begin exactly there. The filler holds no 0xFF, so it cannot
    // pass for a sync.
    Bytes frame(417, 0x55);
    frame[0] = 0xFF;
    frame[1] = layerBits;  // sync, MPEG-1, layer bits, no CRC
    frame[2] = 0x90;       // 128 kbit/s, 44.1 kHz, no padding
    frame[3] = 0xC4;       // mono
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return out;
}

// Takes the left side by value and appends to that copy, so shared pieces such as oneFrame stay
// unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

SoundFormat probe(const Bytes& b) { return engine::soundFormatOf(b, b.size()); }

TEST(SoundFileProbe, KnowsEachFormatTheMixerDecodesAndNothingElse) {
  struct Case {
    const char* what;
    Bytes bytes;
    SoundFormat expected;
  };
  // The explicit length of 16 is needed because the literal contains zero bytes; without it the
  // string would end after the fifth character and lose the WAVE mark.
  const Bytes riff = text(std::string("RIFF\x24\0\0\0WAVEfmt ", 16)) + Bytes(20, 0);
  const Bytes oneFrame = mpegFrames(1);
  // A frame counts only if it is whole and is followed by another frame or the end of the data. So
  // one complete frame passes, while two frames and then text do not. 0xFD differs from 0xFB only
  // in the layer bits.
  const std::vector<Case> cases{
      {"frames in a row", mpegFrames(5), SoundFormat::Mp3},
      {"a file of one whole frame", oneFrame, SoundFormat::Mp3},
      {"frames then garbage", mpegFrames(2) + text("garbage, not a third frame"), SoundFormat::None},
      {"a frame cut short", Bytes(oneFrame.begin(), oneFrame.begin() + 300), SoundFormat::None},
      {"layer II frames", mpegFrames(5, 0xFD), SoundFormat::None},
      {"a WAVE file", riff, SoundFormat::Wave},
      {"an Ogg stream", text("OggS") + Bytes(40, 0), SoundFormat::Ogg},
      {"text", text("this is not a sound, only a placeholder"), SoundFormat::None},
      {"nothing", Bytes{}, SoundFormat::None},
  };
  for (const Case& c : cases) EXPECT_EQ(probe(c.bytes), c.expected) << c.what;
}

TEST(SoundFileProbe, ReadsPastAnId3TagInTheFile) {
  testsupport::TempDir dir;
  // The tag size is stored with seven bits to a byte, so 0x02 0x00 means 2 * 128 + 0 = 256. With
  // the ten-byte header, the first frame starts at offset 266.
  Bytes tagged = text("ID3\x04") + Bytes{0, 0, 0, 0, 0x02, 0x00} + Bytes(256, 0) + mpegFrames(3);  // 256-byte tag
  testsupport::writeFile(dir / "tagged.mp3", std::string(tagged.begin(), tagged.end()));
  testsupport::writeFile(dir / "empty.mp3", "");
  EXPECT_EQ(engine::soundFormatOfFile((dir / "tagged.mp3").string()), SoundFormat::Mp3);
  EXPECT_EQ(engine::soundFormatOfFile((dir / "empty.mp3").string()), SoundFormat::None);
  EXPECT_EQ(engine::soundFormatOfFile((dir / "absent.mp3").string()), SoundFormat::None);
}

TEST(EngineAudio, TheHeadlessRecorderCountsOnlySoundsADeviceWouldPlay) {
  testsupport::TempDir dir;
  const Bytes sound = mpegFrames(4);
  testsupport::writeFile(dir / "tune.mp3", std::string(sound.begin(), sound.end()));
  testsupport::writeFile(dir / "fake.mp3", "RIFF? no: a text file under a sound's name");
  engine::Engine e(engine::EngineOptions{.echoLog = false});
  e.files().setSearchPaths({dir.path().string()});
  // The reference cast throws if the engine's audio is not the recorder, which fails the test at
  // once.
  auto& recorder = dynamic_cast<engine::AudioRecorder&>(e.audio());
  using Kind = engine::AudioRecorder::Kind;
  recorder.playMusic("tune.mp3", true);
  recorder.playMusic("fake.mp3", true);
  recorder.playEffect("gone.mp3", false);
  recorder.playEffect("tune.mp3", false);
  EXPECT_EQ(recorder.filesPlayed(Kind::PlayMusic), (std::vector<std::string>{"tune.mp3"}));
  EXPECT_EQ(recorder.filesPlayed(Kind::PlayEffect), (std::vector<std::string>{"tune.mp3"}));
  // A file with the wrong content and a file that is absent are reported alike, in the order they
  // were asked for, and neither appears among the plays.
  EXPECT_EQ(e.missingAssets(), (std::vector<std::string>{"fake.mp3", "gone.mp3"}));
}

}  // namespace
