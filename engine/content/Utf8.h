#pragma once
// UTF-8 to code points. A malformed or overlong sequence, a surrogate or a
// value above U+10FFFF becomes U+FFFD, one per bad byte, so any byte string
// decodes.
#include <string>
#include <string_view>

namespace engine {

std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
