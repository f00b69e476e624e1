#pragma once
// The readability check's findings as host output: one line per failing
// label, naming the screen, the label (its node path) and the figures, then
// a summary line. The gallery script collects the "readability fail" lines.
#include <cstddef>
#include <iosfwd>
#include <string>

#include "engine/render/ReadabilityCheck.h"

namespace sim {

// Returns how many labels fail.
std::size_t printReadability(std::ostream& out, const std::string& screen, const engine::ReadabilityReport& report);

}  // namespace sim
