#pragma once
// Builds test archives with libzip itself. Names ending in "/" become
// folder entries. Names libzip cannot take (a NUL inside) are written with
// a stand-in byte and patched afterwards, in both the local and the central
// headers.
#include <zip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ServicesTestSupport.h"

namespace testsupport {

struct ZipItem {
  std::string name;
  std::string data;  // ignored for folders
};

enum class Compression { Deflate, Store };

inline void buildZip(const std::filesystem::path& path, const std::vector<ZipItem>& items,
                     Compression compression = Compression::Deflate) {
  constexpr char kNulStandIn = '\x01';
  std::vector<std::pair<std::string, std::string>> patches;  // stand-in name, real name
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr) << "zip_open " << error;
  for (const auto& item : items) {
    std::string name = item.name;
    if (name.find('\0') != std::string::npos) {
      std::replace(name.begin(), name.end(), '\0', kNulStandIn);
      patches.emplace_back(name, item.name);
    }
    zip_int64_t index = -1;
    if (!name.empty() && name.back() == '/') {
      index = zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_RAW);
    } else {
      zip_source_t* source = zip_source_buffer(archive, item.data.data(), item.data.size(), 0);
      ASSERT_NE(source, nullptr);
      index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
      if (index < 0) zip_source_free(source);
    }
    ASSERT_GE(index, 0) << "cannot add " << name << ": " << zip_strerror(archive);
    if (compression == Compression::Store) {
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
  }
  ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
  if (patches.empty()) return;
  std::string bytes = readFile(path);
  for (const auto& [standIn, real] : patches) {
    for (auto at = bytes.find(standIn); at != std::string::npos; at = bytes.find(standIn, at + 1)) {
      bytes.replace(at, real.size(), real);
    }
  }
  writeFile(path, bytes);
}

}  // namespace testsupport
