#pragma once
// Writing generated files: whole contents at once, folders made as needed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qb::assetgen {

void writeFile(const std::filesystem::path& path, const std::string& contents);
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& contents);
// Empties the folder (or makes it), so that no file of an earlier run stays.
void resetFolder(const std::filesystem::path& folder);

}  // namespace qb::assetgen
