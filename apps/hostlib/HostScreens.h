#pragma once
// What --scene can open in either host: the game's registered screens and
// "Demo".
#include <string>
#include <vector>

namespace sim {

void registerHostScreens();
bool isOpenableScene(const std::string& name);
std::vector<std::string> openableScenes();

}  // namespace sim
