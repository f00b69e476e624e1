#pragma once
// The content nodes' lines and fields in the headless host's node dumps.
#include "simlib/NodeDump.h"

namespace sim {

void addContentDescribers(NodeDump& dump);

}  // namespace sim
