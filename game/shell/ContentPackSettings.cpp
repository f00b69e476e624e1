/*
 * Holds the process's one settings object, made on first use, and joins a server address, stripped
 * of trailing slashes, to the pack path.
 */
#include "game/shell/ContentPackSettings.h"

namespace game {

ContentPackSettings& PackSettings() {
  static ContentPackSettings settings;
  return settings;
}

std::string PackUrl(const ContentPackSettings& settings) {
  std::string address = settings.serverAddress;
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address + std::string(kPackPath);
}

}  // namespace game
