#pragma once
#include <iosfwd>

namespace sim {
// The headless host's command line; returns the exit status.
int simMain(int argc, char** argv, std::ostream& out, std::istream& in);
}  // namespace sim
