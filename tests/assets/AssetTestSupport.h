#pragma once
// Shared helpers of the asset tests: where things are, and small readers.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assetdata/AssetNames.h"
#include "assetdata/Manifest.h"

namespace qb::assettest {

namespace fs = std::filesystem;

inline const fs::path kSourceDir = QB_ASSET_SOURCE_DIR;
inline const fs::path kAssetsDir = QB_ASSETS_DIR;
inline const fs::path kPackDir = QB_PACK_DIR;
inline const fs::path kPackZip = QB_PACK_ZIP;

const std::vector<assets::AssetName>& assetNames();      // assets/names.tsv
const std::vector<assets::Picture>& manifest();           // assets/manifest.tsv
const assets::Picture& picture(const std::string& name);  // throws when absent
std::vector<std::string> names(const std::string& kind);  // expanded

// The folder a picture or skeleton of the set is generated into.
fs::path folderOf(assets::AssetSet set);

struct PngInfo {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // empty unless decoded
};
// Reads the size from the header; with decode, the pixels too (libpng).
std::optional<PngInfo> readPng(const fs::path& path, bool decode);

std::set<std::string> filesIn(const fs::path& folder);

}  // namespace qb::assettest
