/*
 * Decodes UTF-8 in one forward pass, taking the sequence length from the lead byte and checking
 * the bytes after it before a code point is kept.
 */
#include "engine/content/Utf8.h"

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) { out.push_back(lead); ++i; continue; }
    if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; }
    else { out.push_back(kReplacement); ++i; continue; }
    if (i + static_cast<std::size_t>(length) > text.size()) { out.push_back(kReplacement); ++i; continue; }
    bool good = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) { good = false; break; }
      cp = (cp << 6) | (next & 0x3F);
    }
    // Smallest value that needs each length, indexed by length. C0 80 yields 0, below 0x80, so it
    // is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!good || cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Skipping just the lead byte lets good text behind it survive: E2 41 42 gives U+FFFD, then
      // A and B.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace engine
