/*
 * Files node pointers in one map under field name, index and sub-index; adding under a key already
 * used replaces the earlier pointer.
 */
#include "game/kitchen/scene/KitchenNodes.h"

namespace kitchen {

void KitchenNodes::add(std::string_view field, int index, int sub, engine::Node* node) {
  nodes_[Key{std::string(field), index, sub}] = node;
}

engine::Node* KitchenNodes::find(std::string_view field, int index, int sub) const {
  const auto it = nodes_.find(Key{std::string(field), index, sub});
  return it == nodes_.end() ? nullptr : it->second;
}

}  // namespace kitchen
