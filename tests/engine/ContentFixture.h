/*
 * Gives each test its own folder of content. The constructor makes the folder and passes it to
 * installContent as the place to search; the destructor drops the engine and then deletes the
 * folder. In between, a test writes files by relative name, creates nodes that look those names
 * up, and asks the engine's log which lookups failed.
 */
#pragma once
// An engine with a running scene whose asset folder is a fresh temporary
// directory; tests write the small files they need into it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "engine/content/ContentSetup.h"
#include "engine/content/PngCodec.h"

class ContentTest : public EngineTest {
 protected:
  ContentTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qb-content-XXXXXX").string();
    // mkdtemp fills in the six X's inside the string itself, so root_ may be taken from pattern
    // only after this call.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary directory";
    root_ = pattern;
    engine::installContent(*engine_, {root_.string()});
  }
  // The engine goes first so that nothing it owns still reads the folder during removal. With the
  // error_code overload a failed removal does not throw out of the destructor.
  ~ContentTest() override {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  std::string pathOf(const std::string& name) const { return (root_ / name).string(); }

  void writeFile(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((root_ / name).parent_path());
    std::ofstream(pathOf(name), std::ios::binary) << text;
  }

  // A PNG of one colour, written with libpng.
  void writePicture(const std::string& name, int width, int height, std::uint8_t red = 200) {
    std::filesystem::create_directories((root_ / name).parent_path());
    engine::RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint8_t* p = image.at(x, y);
        // Green holds the column and blue the row, so a reader can tell which pixel it got: (6, 4)
        // is {red, 6, 4, 255}. Both wrap around above 255.
        p[0] = red; p[1] = static_cast<std::uint8_t>(x); p[2] = static_cast<std::uint8_t>(y); p[3] = 255;
      }
    ASSERT_TRUE(engine::writePng(pathOf(name), image));
  }

  bool reportedMissing(const std::string& name) const { return engine_->log().wasReportedMissing(name); }

  std::filesystem::path root_;
};
