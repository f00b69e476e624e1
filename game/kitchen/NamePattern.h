#pragma once
// Asset names and saved keys written as patterns with "%d" (or "%i") for
// numbers, filled in order. No printf: a pattern is data, never a format
// string handed to the C library.
#include <initializer_list>
#include <string>
#include <string_view>

namespace kitchen {

// Each "%d" or "%i" takes the next number; placeholders left over stay as
// they are, numbers left over are ignored.
std::string fillNumbers(std::string_view pattern, std::initializer_list<int> numbers);

}  // namespace kitchen
