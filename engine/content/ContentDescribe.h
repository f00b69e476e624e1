#pragma once
// Text views of the content nodes for dumps and the headless host: a few
// indented lines per node kind (label text, bar percentage, skeleton tracks
// and shown slots, particle state, scroll position, button state), and
// single named fields for scripts to check.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;

// Writes the lines for a content node (sprites included: the picture they
// were last set to); nothing for any other node.
void describeContentNode(const Node& node, std::ostream& out);

// Fields: label "text", "font", "fontSize", "lines"; progress bar
// "percentage"; skeleton "track<N>" (animation on track N, "" when empty),
// "track<N>.time", "track<N>.loop", "track<N>.ended", "slotsShown"
// (space-separated; "slotsShown:PREFIX" only those starting with PREFIX);
// particles "particles" (count), "active"; scroll view "scrollPercent",
// "enabled"; button "enabled"; every sprite (buttons included) "picture",
// the name it was last set to ("" when none). Nothing for a field the node
// does not have.
std::optional<std::string> contentNodeField(const Node& node, const std::string& field);
std::vector<std::string> contentFieldNames();

}  // namespace engine
