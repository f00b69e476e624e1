#pragma once
// Asset folders searched in order for a relative asset name. An absolute
// name is taken as it stands (the content pack lives in the writable
// directory and is named by full path). Nothing else is searched, so a
// build never picks up a file that merely happens to lie in the working
// directory.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

class AssetPaths {
 public:
  AssetPaths() = default;
  explicit AssetPaths(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

  void addRoot(std::filesystem::path root) { roots_.push_back(std::move(root)); }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // Full path of an existing regular file, or nothing.
  std::optional<std::string> resolve(const std::string& name) const;

 private:
  std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
