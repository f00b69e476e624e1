#pragma once
// A scratch folder for benchmarks, on the same disk as the build tree (a
// tmpfs would make fsync free and the figures meaningless).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace benchsupport {

class ScratchDir {
 public:
  ScratchDir() {
    const auto base = std::filesystem::path(QB_BINARY_DIR) / "bench-scratch";
    std::filesystem::create_directories(base);
    std::string pattern = (base / "run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace benchsupport
