// Every kind of the sounds table, played from its row: the requested
// length, something to hear, the same samples every time; and the rules
// for rows the generator cannot make.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "assetdata/SoundTable.h"
#include "soundgen/Dsp.h"
#include "soundgen/Loudness.h"
#include "soundgen/SoundCatalog.h"

namespace qb::soundgen {
namespace {

// Renders sound-table rows through the generator and checks length, loudness, peak and
// repeatability, then the rows it must refuse and the helpers that fold and fade a tail.
TEST(Recipes, EveryKindOfTheTableMakesItsLengthTheSameWayTwice) {
  std::map<std::string, assets::SoundSpec> onePerKind;
  for (const auto& row : assets::readSoundTable(QB_SOUND_TABLE)) {
    // Inserting keeps the first row of a kind and ignores later ones.
    if (!isMusic(row.kind)) onePerKind.emplace(row.kind, row);
  }
  // Guards against a nearly empty table, with which the loop below would pass without testing
  // much.
  ASSERT_GE(onePerKind.size(), 20u);
  for (const auto& [kind, row] : onePerKind) {
    const Audio first = renderSound(row, QB_SOUNDFONT);
    EXPECT_EQ(first.channels, 1) << kind;
    EXPECT_EQ(first.frames(), framesFor(row.seconds)) << kind;
    EXPECT_NEAR(maxMomentaryLoudness(first), kEffectLufs, 0.2) << kind;
    EXPECT_LE(samplePeak(first), kPeakCeiling + 1e-6) << kind;
    EXPECT_EQ(renderSound(row, QB_SOUNDFONT).samples, first.samples) << kind;
  }
}

TEST(Recipes, NoiseDiffersFromOneNameToTheNext) {
  // Only the names differ between these rows, so the name must feed the noise.
  const Audio a = renderSound({"a.mp3", "confetti", 0, 1.0}, QB_SOUNDFONT);
  const Audio b = renderSound({"b.mp3", "confetti", 0, 1.0}, QB_SOUNDFONT);
  EXPECT_NE(a.samples, b.samples);
}

TEST(Recipes, UnknownKindsAndMusicOfTheWrongLengthAreRefused) {
  EXPECT_FALSE(isKnownKind("kazoo"));
  EXPECT_THROW(renderSound({"x.mp3", "kazoo", 440, 1.0}, QB_SOUNDFONT), std::runtime_error);
  EXPECT_THROW(renderSound({"m.mp3", "main-theme", 0, 30.0}, QB_SOUNDFONT), std::runtime_error);
}

TEST(Recipes, ALoopFoldsWhatRingsPastItsEndOntoItsStart) {
  Mono ring{0, 0, 0, 0, 1, 2, 3};
  // Samples 4 to 6 are added onto 0 to 2 and the buffer is cut to 4.
  foldTail(ring, 4);
  EXPECT_EQ(ring, (Mono{1, 2, 3, 0}));
  Mono fading(100, 1.0f);
  // Fades the last 50 of 100 samples: 49 is untouched, 75 about half, 99 silent.
  fadeOut(fading, 50.0 / kRate);
  EXPECT_EQ(fading[49], 1.0f);
  EXPECT_EQ(fading[99], 0.0f);
  EXPECT_NEAR(fading[75], 0.5f, 0.03f);
}

}  // namespace
}  // namespace qb::soundgen
