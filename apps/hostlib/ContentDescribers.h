#pragma once
// The content nodes' lines and fields in the headless host's node dumps.
#include "hostlib/NodeDump.h"

namespace sim {

void addContentDescribers(NodeDump& dump);

}  // namespace sim
