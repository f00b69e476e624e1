#pragma once
// A scratch folder for benchmarks in the temporary folder ($TMPDIR, else
// /tmp), never in the source or build tree. Point TMPDIR at a real disk for
// the store figures: a tmpfs makes fsync free and those figures meaningless.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace benchsupport {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qb-bench-XXXXXX").string();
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
