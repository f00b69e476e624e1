#pragma once
// The nodes a kitchen scene keeps, by field name and index, as the layout
// made them. The scene graph owns the nodes; these are observer pointers
// that stay valid while the kitchen layer lives.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Node.h"

namespace kitchen {

class KitchenNodes {
 public:
  void add(std::string_view field, int index, int sub, engine::Node* node);
  // nullptr for a node the layout did not make (a lock made only while its
  // dish is locked, a field of the other kitchen).
  engine::Node* find(std::string_view field, int index = 0, int sub = 0) const;
  template <class T>
  T* get(std::string_view field, int index = 0, int sub = 0) const {
    return dynamic_cast<T*>(find(field, index, sub));
  }
  std::size_t size() const { return nodes_.size(); }

 private:
  using Key = std::tuple<std::string, int, int>;
  std::map<Key, engine::Node*, std::less<>> nodes_;
};

}  // namespace kitchen
