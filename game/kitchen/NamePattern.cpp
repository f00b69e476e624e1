/*
 * Copies a pattern character by character, swapping placeholders for numbers on the way.
 */
#include "game/kitchen/NamePattern.h"

namespace kitchen {

std::string fillNumbers(std::string_view pattern, std::initializer_list<int> numbers) {
  std::string out;
  out.reserve(pattern.size() + 8);
  auto next = numbers.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool placeholder =
        pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 'd' || pattern[i + 1] == 'i');
    if (placeholder && next != numbers.end()) {
      out += std::to_string(*next++);
      // Skips the placeholder's letter too: "a%d.png" with 3 becomes "a3.png".
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace kitchen
