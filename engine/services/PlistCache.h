#pragma once
// Property-list assets parsed once: a file is read and parsed again only
// when its size or modification time changes. Missing and damaged files are
// not kept, so they are looked for and reported exactly as FileUtils does
// on every read.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/services/FileUtils.h"
#include "engine/services/PlistValue.h"

namespace engine {

class PlistCache {
 public:
  // What FileUtils::readPlist(name) answers.
  const PlistValue& read(const FileUtils& files, std::string_view name);
  std::size_t size() const { return parsed_.size(); }

 private:
  struct Parsed {
    std::uintmax_t fileSize = 0;
    std::filesystem::file_time_type modified{};
    PlistValue value;
  };
  std::map<std::string, Parsed, std::less<>> parsed_;
  PlistValue none_;
};

}  // namespace engine
