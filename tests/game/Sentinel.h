#pragma once
// A node that tells when it is destroyed, so that a test sees a screen or a
// kitchen really go.
#include "engine/core/Node.h"

namespace testing_support {

class Sentinel : public engine::Node {
 public:
  explicit Sentinel(bool* gone) : gone_(gone) {}
  ~Sentinel() override { *gone_ = true; }

 private:
  bool* gone_;
};

}  // namespace testing_support
