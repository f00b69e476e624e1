#pragma once
// The desktop host's test fixture: SDL's dummy video and audio drivers (a
// window with a memory framebuffer, no display needed) and a private folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "desktop/DesktopOptions.h"

namespace qbtest {

// Sets environment variables for one test and puts them back after.
class ScopedEnv {
 public:
  void set(const char* name, const char* value) {
    remember(name);
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

 private:
  void remember(const char* name) {
    for (const auto& entry : saved_) if (entry.first == name) return;
    const char* now = std::getenv(name);
    saved_.emplace_back(name, now ? std::optional<std::string>(now) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class DesktopHostFixture : public ::testing::Test {
 protected:
  DesktopHostFixture() {
    env_.set("SDL_VIDEODRIVER", "dummy");
    env_.set("SDL_AUDIODRIVER", "dummy");
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("qb-desktop-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(folder_);
  }
  ~DesktopHostFixture() override {
    SDL_Quit();
    std::filesystem::remove_all(folder_);
  }
  std::string writeScript(const std::string& text) {
    const std::filesystem::path path = folder_ / "script.txt";
    std::ofstream(path) << text;
    return path.string();
  }
  // The demo scene with its data in a folder of its own, run on a script
  // when one is given.
  desktop::DesktopOptions demoOptions(const std::string& dataFolder, const std::string& script = "") {
    desktop::DesktopOptions options;
    options.dataDir = (folder_ / dataFolder).string();
    options.scene = "Demo";
    if (!script.empty()) options.scriptPath = writeScript(script);
    return options;
  }
  ScopedEnv env_;
  std::filesystem::path folder_;
  std::ostringstream out_;
};

}  // namespace qbtest
