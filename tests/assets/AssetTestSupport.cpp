/*
 * Gives the asset tests their shared tables and a small PNG reader. The name table and the
 * manifest are each read once, on first use, and later calls return a reference to the same
 * object, so the lookups by picture name and by kind run over cached rows. The PNG reader takes
 * the size from the file's first bytes and hands over to libpng only when pixels are asked for.
 */
#include "AssetTestSupport.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace qb::assettest {

const std::vector<assets::AssetName>& assetNames() {
  static const auto table = assets::readAssetNames(kSourceDir / "names.tsv");
  return table;
}

const std::vector<assets::Picture>& manifest() {
  static const auto table = assets::readManifest(kSourceDir / "manifest.tsv");
  return table;
}

const assets::Picture& picture(const std::string& name) {
  for (const auto& p : manifest()) {
    if (p.name == name) return p;
  }
  throw std::runtime_error("no manifest row for " + name);
}

std::vector<std::string> names(const std::string& kind) { return assets::namesOfKind(assetNames(), kind); }

fs::path folderOf(assets::AssetSet set) { return set == assets::AssetSet::Pack ? kPackDir : kAssetsDir; }

std::optional<PngInfo> readPng(const fs::path& path, bool decode) {
  std::ifstream in(path, std::ios::binary);
  // 8 signature bytes, 4 of chunk length, 4 of chunk type, then width at 16 and height at 20. A
  // missing or shorter file fails the read and gives nullopt.
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(header, signature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return std::nullopt;
  // PNG stores numbers high byte first: 00 00 01 2C is 256 + 44 = 300.
  const auto be32 = [&](int at) {
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
  };
  PngInfo info{be32(16), be32(20), {}};
  if (!decode) return info;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  // The size follows from the format set above: four bytes a pixel, so 80 x 120 takes 38400.
  info.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, info.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return info;
}

std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.insert(entry.path().filename().string());
  return files;
}

}  // namespace qb::assettest
