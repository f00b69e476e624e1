#pragma once
#include <string>

#include "assetdata/ParticleTable.h"

namespace qb::assetgen {

// The particle system as an XML property list (fields in assets/README.md).
std::string particlePlist(const assets::ParticleSpec& spec);

}  // namespace qb::assetgen
