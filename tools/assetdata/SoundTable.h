#pragma once
// assets/sounds.tsv: the stand-in sounds, one row per sound name.
#include <filesystem>
#include <string>
#include <vector>

namespace qb::assets {

struct SoundSpec {
  std::string name;
  std::string kind;  // see SoundSynth in the generator
  double pitch = 0;  // Hz
  double seconds = 0;
};

std::vector<SoundSpec> readSoundTable(const std::filesystem::path& path);

}  // namespace qb::assets
