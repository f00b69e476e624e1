/*
 * Writes a particle description as property list XML: a fixed header, then one key and one value
 * element per field in a fixed order, collected in a single string stream. Numbers go through
 * real, apart from the particle count, which needs an integer element.
 */
#include "assetgen/ParticleWriter.h"

#include <sstream>

namespace qb::assetgen {
namespace {

// The stream's default format gives six significant digits: 0.25 stays 0.25, and 1234567 becomes
// 1.23457e+06.
void real(std::ostringstream& out, const char* key, double value) {
  out << "\t<key>" << key << "</key>\n\t<real>" << value << "</real>\n";
}

}  // namespace

std::string particlePlist(const assets::ParticleSpec& p) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
  real(out, "duration", p.duration);
  out << "\t<key>maxParticles</key>\n\t<integer>" << p.maxParticles << "</integer>\n";
  real(out, "particleLifespan", p.particleLifespan);
  real(out, "startParticleSize", p.startParticleSize);
  real(out, "finishParticleSize", p.finishParticleSize);
  // The colour array is read as red, green, blue, alpha and split into four separate keys.
  real(out, "startColorRed", p.startColor[0]);
  real(out, "startColorGreen", p.startColor[1]);
  real(out, "startColorBlue", p.startColor[2]);
  real(out, "startColorAlpha", p.startColor[3]);
  real(out, "speed", p.speed);
  real(out, "angle", p.angle);
  real(out, "angleVariance", p.angleVariance);
  real(out, "gravityx", p.gravityx);
  real(out, "gravityy", p.gravityy);
  out << "\t<key>textureFileName</key>\n\t<string>" << p.textureFileName << "</string>\n";
  out << "</dict>\n</plist>\n";
  return out.str();
}

}  // namespace qb::assetgen
