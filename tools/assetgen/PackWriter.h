#pragma once
#include <filesystem>
#include <string>

namespace qb::assetgen {

// Zips every file of the folder under the entry prefix "<prefix>/": the
// folder entry first, then the files in name order (the unpacking makes
// folders only from folder entries, so each one comes before its files).
// Fixed time stamps keep the archive the same on every build. Throws
// std::runtime_error; a failed run leaves no archive behind.
void writePack(const std::filesystem::path& folder, const std::string& prefix, const std::filesystem::path& zipPath);

}  // namespace qb::assetgen
