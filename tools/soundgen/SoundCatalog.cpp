/*
 * Turns a row of the sounds table into finished audio or an MP3 file. The row's kind picks either
 * a piece, rendered as a loop, or an effect recipe, fed with the row's pitch, length and a seed
 * made from its name. Both paths end in normalise, with separate loudness targets, and
 * makeSoundFile then encodes the result. A new kind needs an entry in one of the two tables here.
 */
#include "soundgen/SoundCatalog.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "soundgen/Dsp.h"
#include "soundgen/Loudness.h"
#include "soundgen/Mp3Writer.h"
#include "soundgen/MusicRenderer.h"
#include "soundgen/Pieces.h"
#include "soundgen/Recipes.h"

namespace qb::soundgen {
namespace {

constexpr int kMusicQuality = 2;   // about 190 kbit/s stereo
constexpr int kEffectQuality = 4;  // about 100 kbit/s mono

struct Effect {
  Recipe make;
  bool loops = false;  // the game plays it looping: its end runs into its start
};

const std::map<std::string, Effect, std::less<>>& effects() {
  static const std::map<std::string, Effect, std::less<>> table{
      {"tap", {tap}},           {"click", {click}},         {"sweepup", {sweepUp}},   {"sweepdown", {sweepDown}},
      {"blip", {blip}},         {"ready", {readyBell}},     {"coin", {coin}},         {"star", {star}},
      {"confetti", {confetti}}, {"pop", {bubblePop}},       {"siren", {carSiren}},    {"ticker", {spinTicker, true}},
      {"ratchet", {wheelRatchet}}, {"cheer", {cheer}},      {"ooh", {ooh}},           {"hum", {hum}},
      {"giggle", {giggle}},     {"grumble", {grumble}},     {"fanfare", {fanfare}},   {"loss", {lossCue}},
      {"arpeggio", {arpeggio}},
  };
  return table;
}

const std::map<std::string, Piece (*)(), std::less<>>& music() {
  static const std::map<std::string, Piece (*)(), std::less<>> table{{"story-theme", storyTheme}, {"main-theme", mainTheme}};
  return table;
}

// The seed depends on the name alone, so a sound keeps its noise from run to run, and renaming it
// changes the seed. The cast to an unsigned byte gives the same hash whether char is signed or
// not.
std::uint32_t seedOf(const std::string& name) {  // FNV-1a
  std::uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return h;
}

}  // namespace

bool isKnownKind(const std::string& kind) { return effects().count(kind) || music().count(kind); }
bool isMusic(const std::string& kind) { return music().count(kind) > 0; }

Audio renderSound(const assets::SoundSpec& row, const std::string& soundfont) {
  // Music is looked up first, so a kind present in both tables would play as music.
  if (const auto piece = music().find(row.kind); piece != music().end()) {
    const Piece score = piece->second();
    const double loopSeconds = static_cast<double>(loopFrames(score)) / kRate;
    // The 1 ms tolerance allows for rounded table entries. 24 bars at 126 beats a minute last
    // 45.7143 s, so 45.714 passes and 45.71 is refused.
    if (std::abs(loopSeconds - row.seconds) > 0.001)
      throw std::runtime_error(row.name + ": the " + std::string(score.name) + " loops in " + std::to_string(loopSeconds) +
                               " s, the table says " + std::to_string(row.seconds));
    Audio audio = renderPiece(score, soundfont);
    normalise(audio, {kMusicLufs, kPeakCeiling, true});
    return audio;
  }
  const auto recipe = effects().find(row.kind);
  if (recipe == effects().end()) throw std::runtime_error(row.name + ": unknown sound kind '" + row.kind + "'");
  // The values fill Cue by position, so their order must follow its fields.
  Mono samples = recipe->second.make({row.pitch, row.seconds, seedOf(row.name), soundfont});
  // A fade would leave an audible dip at the seam of a looping sound. For others it takes 15 % of
  // the length up to 0.04: a 0.1 s sound gets 0.015.
  if (!recipe->second.loops) fadeOut(samples, std::min(0.04, row.seconds * 0.15));
  Audio audio = monoAudio(std::move(samples));
  normalise(audio, {kEffectLufs, kPeakCeiling, false});
  return audio;
}

std::vector<std::uint8_t> makeSoundFile(const assets::SoundSpec& row, const std::string& soundfont) {
  const Audio audio = renderSound(row, soundfont);
  // renderSound has already thrown for an unknown kind, so whatever is not music here is an
  // effect.
  return encodeMp3(audio, isMusic(row.kind) ? kMusicQuality : kEffectQuality);
}

}  // namespace qb::soundgen
