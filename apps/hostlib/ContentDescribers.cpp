/*
 * Connects the engine's content-node describer and field reader to a NodeDump, which asks such
 * readers before its built-in fields.
 */
#include "hostlib/ContentDescribers.h"

#include "engine/content/ContentDescribe.h"

namespace sim {

void addContentDescribers(NodeDump& dump) {
  dump.addDescriber([](engine::Node& node, std::ostream& out) { engine::describeContentNode(node, out); });
  dump.addFieldReader([](engine::Node& node, const std::string& field) { return engine::contentNodeField(node, field); });
}

}  // namespace sim
