/*
 * Splits the text at its first 'x' and reads each half as a whole number within the allowed range.
 */
#include "hostlib/FrameSize.h"

#include "hostlib/NumberArgs.h"

namespace sim {

bool parseFrameSize(const std::string& text, engine::Size& size) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  std::string why;
  const auto w = readInt(std::string_view(text).substr(0, x), kFrameSide, why);
  const auto h = readInt(std::string_view(text).substr(x + 1), kFrameSide, why);
  // On failure the caller's size is left as it was.
  if (!w || !h) return false;
  size = {float(*w), float(*h)};
  return true;
}

}  // namespace sim
