/*
 * Queues an object in one shared pool when it is constructed and again when its last reference
 * goes; drain deletes those whose count is zero.
 */
#include "engine/core/Ref.h"

namespace engine {

RefCounted::RefCounted() { ReleasePool::shared().add(this); }
RefCounted::~RefCounted() = default;

void RefCounted::release() {
  if (count_ > 0) --count_;
  if (count_ == 0) ReleasePool::shared().add(this);
}

ReleasePool& ReleasePool::shared() {
  static ReleasePool pool;
  return pool;
}

void ReleasePool::add(RefCounted* object) {
  // One slot per object at a time, so a batch cannot delete it twice.
  if (object->inPool_) return;
  object->inPool_ = true;
  pending_.push_back(object);
}

void ReleasePool::drain() {
  while (!pending_.empty()) {
    std::vector<RefCounted*> batch;
    batch.swap(pending_);
    for (RefCounted* object : batch) {
      object->inPool_ = false;
      if (object->count_ == 0) delete object;  // the only delete: the counting owns it
    }
  }
}

}  // namespace engine
