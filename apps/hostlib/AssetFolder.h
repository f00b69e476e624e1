#pragma once
// Where a host finds the build's generated stand-in assets when no --assets
// is given: the "assets" folder beside the running executable or up to two
// folders above it (where the build tree keeps it), so that a copied build
// folder reads its own assets; else the folder the build wrote them into.
#include <filesystem>
#include <string>

namespace sim {

// "<folder>/assets/" for the nearest generated asset folder around
// `executable`, or "" when there is none.
std::string assetsBesideExecutable(const std::filesystem::path& executable);

// For the running executable, then the built-in default ("" without one).
std::string defaultAssetsDir();

}  // namespace sim
