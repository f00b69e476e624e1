/*
 * Looks a name up under each root in turn and returns the first regular file found; file system
 * errors go to an error_code, so they count as not found instead of throwing.
 */
#include "engine/content/AssetPaths.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> AssetPaths::resolve(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  std::error_code ec;
  const fs::path asked(name);
  if (asked.is_absolute()) {
    if (fs::is_regular_file(asked, ec)) return asked.string();
    return std::nullopt;
  }
  for (const fs::path& root : roots_) {
    fs::path candidate = root / asked;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return std::nullopt;
}

}  // namespace engine
