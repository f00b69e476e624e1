#include "hostlib/FrameSize.h"

#include "hostlib/ScriptRunner.h"

namespace sim {

bool parseFrameSize(const std::string& text, engine::Size& size) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  double w = 0, h = 0;
  if (!ScriptRunner::parseNumber(text.substr(0, x), w) || !ScriptRunner::parseNumber(text.substr(x + 1), h))
    return false;
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  size = {float(w), float(h)};
  return true;
}

}  // namespace sim
