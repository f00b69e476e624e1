/*
 * Walks upward from the executable to the first "assets" folder that holds the marker file, and
 * otherwise uses the folder set at compile time.
 */
#include "hostlib/AssetFolder.h"

#include <system_error>

namespace sim {
namespace {

namespace fs = std::filesystem;

constexpr int kFoldersUp = 2;
// The generator writes the text table next to the pictures.
constexpr const char* kMarker = "Language.plist";

}  // namespace

std::string assetsBesideExecutable(const fs::path& executable) {
  std::error_code ec;
  fs::path folder = executable.parent_path();
  // The executable's own folder counts as step 0, so /b/apps/x/run tries /b/apps/x/assets,
  // /b/apps/assets and /b/assets.
  for (int up = 0; up <= kFoldersUp && !folder.empty(); ++up, folder = folder.parent_path()) {
    const fs::path candidate = folder / "assets";
    if (fs::is_regular_file(candidate / kMarker, ec)) return candidate.string() + "/";
    // The root is its own parent, so going on would test it again.
    if (folder == folder.root_path()) break;
  }
  return {};
}

std::string defaultAssetsDir() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    if (std::string found = assetsBesideExecutable(self); !found.empty()) return found;
  }
#ifdef QB_DEFAULT_ASSETS_DIR
  return QB_DEFAULT_ASSETS_DIR;
#else
  return {};
#endif
}

}  // namespace sim
