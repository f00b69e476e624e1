#pragma once
// Intrusive reference counting for scene-graph objects.
//
// A freshly made object has no owner yet and sits in the release pool; if
// nothing retains it by the end of the frame, it is destroyed then. An object
// whose last reference goes away is likewise handed to the pool, never
// destroyed on the spot, so a node is never deleted inside a callback that
// runs on it: releases are settled when the frame ends.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class RefCounted {
 public:
  RefCounted();
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;
  virtual ~RefCounted();

  void retain() { ++count_; }
  void release();
  std::uint32_t referenceCount() const { return count_; }

 private:
  friend class ReleasePool;
  std::uint32_t count_ = 0;
  bool inPool_ = false;
};

// Objects waiting for the end of the frame to see whether anyone kept them.
class ReleasePool {
 public:
  static ReleasePool& shared();
  void add(RefCounted* object);
  // Destroys every pooled object still unreferenced; repeats until destroying
  // one no longer frees others (a parent frees its children).
  void drain();
  std::size_t pending() const { return pending_.size(); }

 private:
  std::vector<RefCounted*> pending_;
};

// Makes a reference-counted object; it belongs to the release pool until
// something retains it (a parent, a Ref, a running action).
template <class T, class... Args>
T* make(Args&&... args) {
  return new T(std::forward<Args>(args)...);  // the pool owns it until retained
}

// An owning handle: retains on copy, releases on destruction.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit on purpose
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(o.get()) {}
  ~Ref() { if (p_) p_->release(); }
  Ref& operator=(Ref o) noexcept { std::swap(p_, o.p_); return *this; }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const Ref& o) const { return p_ == o.p_; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

}  // namespace engine
