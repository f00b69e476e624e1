#pragma once
// XML property lists <-> PlistValue.
//
// Reading understands dict, array, string, integer, real, true and false;
// <date> and <data> are kept as their text (trimmed), as strings. Anything
// damaged (not XML, an unknown element, a key without a value, an integer
// that is not one, nesting deeper than kMaxPlistDepth) yields a none value,
// never a partial tree or a crash. In a dict, a repeated key keeps its last
// value. A root without the <plist> wrapper is accepted.
//
// Writing produces a standard XML plist (UTF-8, DOCTYPE, tab indent). Reals
// are written in their shortest exact form so they read back bit for bit.
// None values have no plist form: inside a dict or array they are left
// out, and a none root writes an empty <plist/>.
#include <string>
#include <string_view>

#include "engine/services/PlistValue.h"

namespace engine {

inline constexpr int kMaxPlistDepth = 256;

PlistValue parsePlistXml(std::string_view xml);
std::string writePlistXml(const PlistValue& root);

}  // namespace engine
