#pragma once
// The game's int and bool globals by name, for the headless host's scripts
// and for tests: "LanNo", "LvlStar[3]", "ALLLvlStar[2][11]". Bools read as
// 0 or 1 and are set by value != 0.
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// Nothing for an unknown name, a wrong number of indices or an index
// outside the array.
std::optional<int> ReadGlobal(std::string_view expression);
// False (and nothing changed) in the same cases.
bool WriteGlobal(std::string_view expression, int value);

std::vector<std::string_view> GlobalNames();

}  // namespace game
