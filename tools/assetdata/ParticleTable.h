#pragma once
// assets/particles.tsv: the stand-in particle systems, one row per file.
#include <filesystem>
#include <string>
#include <vector>

namespace qb::assets {

struct ParticleSpec {
  std::string name;
  double duration = 0;  // seconds; -1 = for ever
  int maxParticles = 0;
  double particleLifespan = 0;
  double startParticleSize = 0, finishParticleSize = 0;
  double startColor[4] = {1, 1, 1, 1};  // red, green, blue, alpha in 0..1
  double speed = 0, angle = 0, angleVariance = 0;
  double gravityx = 0, gravityy = 0;
  std::string textureFileName;
};

std::vector<ParticleSpec> readParticleTable(const std::filesystem::path& path);

}  // namespace qb::assets
