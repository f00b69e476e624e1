#pragma once
// The kitchens' random draws: a uniform integer over a closed range, taken
// from the engine's shared generator in play and from a script in tests.
#include <functional>

namespace kitchen {

using DrawInt = std::function<int(int lo, int hi)>;

}  // namespace kitchen
