/*
 * Turns nodes into text for dumps and for checks by field name, and compares such text with what a
 * script expects. Coordinates, scales and sizes go through formatNumber, which rounds them, and
 * valuesMatch allows for that rounding and for different spellings of the same value.
 */
#include "hostlib/NodeDump.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "hostlib/NumberArgs.h"
#include "hostlib/ScriptRunner.h"

namespace sim {

std::string formatNumber(double value) {
  // Values within 0.0001 of a whole number lose their decimals, which hides float noise: 2.00004
  // prints as "2", 0.5 as "0.500". A tiny negative value prints as "0", not "-0.000".
  if (std::fabs(value - std::round(value)) < 1e-4) return std::to_string(static_cast<long long>(std::llround(value)));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  return buffer;
}

namespace {

using engine::Node;
using Getter = std::string (*)(Node&);

// The table is built on the first call and shared afterwards. "scale" gives the horizontal scale
// alone, so a node scaled unevenly needs scaleX and scaleY.
const std::map<std::string, Getter>& builtinFields() {
  static const std::map<std::string, Getter> fields = {
      {"name", [](Node& n) { return n.name(); }},
      {"class", [](Node& n) { return n.className(); }},
      {"x", [](Node& n) { return formatNumber(n.position().x); }},
      {"y", [](Node& n) { return formatNumber(n.position().y); }},
      {"position", [](Node& n) { return formatNumber(n.position().x) + "," + formatNumber(n.position().y); }},
      {"scale", [](Node& n) { return formatNumber(n.scaleX()); }},
      {"scaleX", [](Node& n) { return formatNumber(n.scaleX()); }},
      {"scaleY", [](Node& n) { return formatNumber(n.scaleY()); }},
      {"rotation", [](Node& n) { return formatNumber(n.rotation()); }},
      {"opacity", [](Node& n) { return std::to_string(int(n.opacity())); }},
      {"visible", [](Node& n) { return std::string(n.isVisible() ? "true" : "false"); }},
      {"tag", [](Node& n) { return std::to_string(n.tag()); }},
      {"depth", [](Node& n) { return std::to_string(n.localDepth()); }},
      {"width", [](Node& n) { return formatNumber(n.contentSize().width); }},
      {"height", [](Node& n) { return formatNumber(n.contentSize().height); }},
      {"actions", [](Node& n) { return std::to_string(n.runningActionCount()); }},
      {"children", [](Node& n) { return std::to_string(n.childCount()); }},
      {"paused", [](Node& n) { return std::string(n.isPaused() ? "true" : "false"); }},
  };
  return fields;
}

}  // namespace

// Ends without a newline so that printNode can append to the line. A nameless node prints "-",
// which keeps a word in the name's place.
void NodeDump::printLine(Node& n, std::ostream& out) const {
  out << (n.name().empty() ? "-" : n.name()) << " " << n.className() << " pos=(" << formatNumber(n.position().x)
      << "," << formatNumber(n.position().y) << ") scale=(" << formatNumber(n.scaleX()) << ","
      << formatNumber(n.scaleY()) << ") opacity=" << int(n.opacity()) << " visible=" << (n.isVisible() ? 1 : 0)
      << " tag=" << n.tag() << " depth=" << n.localDepth();
}

void NodeDump::printNode(Node& n, std::ostream& out) const {
  printLine(n, out);
  out << " size=(" << formatNumber(n.contentSize().width) << "," << formatNumber(n.contentSize().height)
      << ") actions=" << n.runningActionCount() << "\n";
  // Describers run after the node's own line is finished, so their output starts on a fresh line.
  for (const auto& d : describers_) d(n, out);
}

void NodeDump::printTree(Node& root, std::ostream& out, int indent) const {
  out << std::string(static_cast<std::size_t>(indent) * 2, ' ');
  printLine(root, out);
  out << "\n";
  // Depth first, two spaces per level; sizes, action counts and describer output appear only in
  // printNode.
  for (const auto& child : root.children()) printTree(*child, out, indent + 1);
}

std::optional<std::string> NodeDump::field(Node& n, const std::string& name) const {
  // The first reader that returns a value wins, so a reader can override a built-in field of the
  // same name.
  for (const auto& r : readers_)
    if (auto v = r(n, name)) return v;
  const auto& fields = builtinFields();
  auto it = fields.find(name);
  if (it == fields.end()) return std::nullopt;
  return it->second(n);
}

// Lists the built-in fields alone, in the map's alphabetical order; a reader answers for one given
// name and cannot list what it knows.
std::vector<std::string> NodeDump::fieldNames() const {
  std::vector<std::string> names;
  for (const auto& [name, getter] : builtinFields()) names.push_back(name);
  return names;
}

// The order of the tests matters: truth values first, then comma pairs, numbers, and last plain
// text.
bool valuesMatch(const std::string& seen, const std::string& expected) {
  auto truth = [](const std::string& s) -> int {
    if (s == "true") return 1;
    if (s == "false") return 0;
    return -1;
  };
  // One side spelled as a word is enough to compare as truth values, so "true" matches "1". A "2"
  // is neither true nor false and matches neither word.
  if (truth(seen) >= 0 || truth(expected) >= 0) {
    auto asBool = [&](const std::string& s) { return truth(s) >= 0 ? truth(s) : (s == "0" ? 0 : s == "1" ? 1 : -1); };
    return asBool(seen) >= 0 && asBool(seen) == asBool(expected);
  }
  const auto comma = expected.find(',');
  if (comma != std::string::npos && seen.find(',') != std::string::npos) {
    const auto seenComma = seen.find(',');
    // Each part is compared by the full rules, so "512,384" matches "512.0,384". Splitting at the
    // first comma leaves longer lists to the recursion.
    return valuesMatch(seen.substr(0, seenComma), expected.substr(0, comma)) &&
           valuesMatch(seen.substr(seenComma + 1), expected.substr(comma + 1));
  }
  std::string notNumber;
  const auto a = readNumber(seen, kAnyNumber, notNumber);
  const auto b = readNumber(expected, kAnyNumber, notNumber);
  // The tolerance covers the three decimals of formatNumber: a field shown as "0.333" matches an
  // expected 0.3333.
  if (a && b) return std::fabs(*a - *b) <= 1e-3;
  return seen == expected;
}

}  // namespace sim
