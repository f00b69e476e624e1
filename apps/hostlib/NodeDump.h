#pragma once
// Text views of nodes for the headless host: one-line descriptions, whole
// trees, and single fields that scripts can expect.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace sim {

class NodeDump {
 public:
  // Extra lines for a node kind (skeleton tracks, label text, ...).
  using Describer = std::function<void(engine::Node&, std::ostream&)>;
  // Extra fields: answers a value when it knows the field for this node.
  using FieldReader = std::function<std::optional<std::string>(engine::Node&, const std::string&)>;

  void addDescriber(Describer d) { describers_.push_back(std::move(d)); }
  void addFieldReader(FieldReader r) { readers_.push_back(std::move(r)); }

  void printLine(engine::Node& node, std::ostream& out) const;
  void printNode(engine::Node& node, std::ostream& out) const;
  void printTree(engine::Node& root, std::ostream& out, int indent = 0) const;
  std::optional<std::string> field(engine::Node& node, const std::string& name) const;
  std::vector<std::string> fieldNames() const;

 private:
  std::vector<Describer> describers_;
  std::vector<FieldReader> readers_;
};

// Numbers within 1e-3, booleans as true/false/1/0, otherwise exact text.
bool valuesMatch(const std::string& seen, const std::string& expected);
std::string formatNumber(double value);

}  // namespace sim
