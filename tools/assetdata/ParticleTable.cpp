/*
 * Turns the particle table into specs, in file order. readTsv guarantees that a row has as many
 * cells as the header, so the column indexes looked up once before the loop are valid in each row.
 * Cells are converted and range-checked row by row, and the first bad one ends the whole read.
 */
#include "assetdata/ParticleTable.h"

#include <stdexcept>

#include "assetdata/Tsv.h"

namespace qb::assets {

std::vector<ParticleSpec> readParticleTable(const std::filesystem::path& path) {
  const TsvTable table = readTsv(path);
  const auto col = [&](const char* name) { return table.column(name); };
  const std::size_t name = col("name"), duration = col("duration"), maxParticles = col("maxParticles"),
                    lifespan = col("particleLifespan"), startSize = col("startParticleSize"),
                    finishSize = col("finishParticleSize"), colour = col("startColor"), speed = col("speed"),
                    angle = col("angle"), angleVariance = col("angleVariance"), gx = col("gravityx"),
                    gy = col("gravityy"), texture = col("textureFileName");
  std::vector<ParticleSpec> specs;
  for (const auto& row : table.rows) {
    // std::stod and std::stoi throw messages without a place, so conversion runs inside this try
    // and the handler puts path and line in front.
    try {
      const auto& c = row.cells;
      ParticleSpec p;
      p.name = c[name];
      p.duration = std::stod(c[duration]);
      p.maxParticles = std::stoi(c[maxParticles]);
      p.particleLifespan = std::stod(c[lifespan]);
      p.startParticleSize = std::stod(c[startSize]);
      p.finishParticleSize = std::stod(c[finishSize]);
      const auto rgba = splitOn(c[colour], ',');
      // splitOn keeps empty parts: "1,1,1," passes this count of four and then fails in std::stod
      // on the empty one.
      if (rgba.size() != 4) throw std::runtime_error("startColor needs r,g,b,a");
      for (int i = 0; i < 4; ++i) {
        p.startColor[i] = std::stod(rgba[i]);
        if (p.startColor[i] < 0 || p.startColor[i] > 1) throw std::runtime_error("colour outside 0..1");
      }
      p.speed = std::stod(c[speed]);
      p.angle = std::stod(c[angle]);
      p.angleVariance = std::stod(c[angleVariance]);
      p.gravityx = std::stod(c[gx]);
      p.gravityy = std::stod(c[gy]);
      p.textureFileName = c[texture];
      // duration is left out here because -1 is a legal value.
      if (p.maxParticles < 1 || p.particleLifespan <= 0 || p.textureFileName.empty()) {
        throw std::runtime_error("particle count, lifespan or texture missing");
      }
      specs.push_back(std::move(p));
    } catch (const std::exception& e) {
      throw std::runtime_error(path.string() + ":" + std::to_string(row.line) + ": " + e.what());
    }
  }
  return specs;
}

}  // namespace qb::assets
