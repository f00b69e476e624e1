// PNG files and the picture search path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/PngFile.h"
#include "engine/render/PngPictureFiles.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks PNG writing and reading, and the folder search of PngPictureFiles, on real files. Each
// test works in a temporary folder of its own, named after the process and the test so that
// parallel runs do not meet, and removed with its contents afterwards. The pictures come from
// gradient, whose colours tell each pixel's position, so swapped axes or shifted rows show.
class PngTest : public ::testing::Test {
 protected:
  PngTest() {
    folder_ = fs::temp_directory_path() /
              ("qb-png-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  ~PngTest() override { fs::remove_all(folder_); }
  static Picture gradient(int w, int h) {
    Picture p{w, h, {}};
    // Rows go on the outside because the pixels are appended in row order. Red wraps past 255 from
    // x = 26 on (260 becomes 4), so wider pictures would repeat colours.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        p.rgba.insert(p.rgba.end(), {std::uint8_t(x * 10), std::uint8_t(y * 10), 7, std::uint8_t(255 - x)});
    return p;
  }
  fs::path folder_;
};

TEST_F(PngTest, WrittenPixelsReadBackExactly) {
  const Picture p = gradient(13, 7);
  const std::string path = (folder_ / "sub" / "g.png").string();  // the folder is made
  ASSERT_TRUE(writePng(path, p));
  std::optional<Picture> back = readPng(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 13);
  EXPECT_EQ(back->height, 7);
  // Alpha is below 255 from column 1 on, so this also catches colours multiplied by alpha on the
  // way.
  EXPECT_EQ(back->rgba, p.rgba);
  EXPECT_EQ(readPngSize(path), (Size{13, 7}));
  EXPECT_EQ(pixelAt(*back, 2, 3), (Rgba{20, 30, 7, 253}));
  EXPECT_EQ(pixelAt(*back, 13, 0), Rgba{});  // outside
}

TEST_F(PngTest, UnreadableFilesAreReportedNotFatal) {
  std::ofstream(folder_ / "junk.png") << "not a png";
  for (const fs::path& path : {folder_ / "missing.png", folder_ / "junk.png"}) {
    // Fresh for each file, so the first message cannot pass for the second.
    std::string error;
    EXPECT_FALSE(readPng(path.string(), &error)) << path;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_FALSE(readPngSize(path.string()));
  }
  EXPECT_FALSE(writePng((folder_ / "empty.png").string(), 0, 0, nullptr));
}

TEST_F(PngTest, SearchPathIsTriedInOrderAndMissesAreRemembered) {
  fs::create_directories(folder_ / "a");
  fs::create_directories(folder_ / "b");
  ASSERT_TRUE(writePng((folder_ / "b" / "x.png").string(), gradient(3, 2)));
  ASSERT_TRUE(writePng((folder_ / "b" / "y.png").string(), gradient(5, 4)));
  ASSERT_TRUE(writePng((folder_ / "a" / "y.png").string(), gradient(2, 2)));
  PngPictureFiles files({(folder_ / "a").string(), (folder_ / "b").string()});
  // x.png lies only in the second folder, so the search must go on past the first.
  EXPECT_EQ(files.size("x.png"), (Size{3, 2}));
  EXPECT_EQ(files.size("y.png"), (Size{2, 2}));  // the first folder wins
  const Picture* y = files.find("y.png");
  ASSERT_TRUE(y);
  EXPECT_EQ(files.find("y.png"), y);  // decoded once
  EXPECT_FALSE(files.find("z.png"));
  // Put in the folder searched first, so only the remembered miss can explain the next two
  // results.
  ASSERT_TRUE(writePng((folder_ / "a" / "z.png").string(), gradient(1, 1)));
  EXPECT_FALSE(files.find("z.png"));  // a miss is not looked for again
  EXPECT_FALSE(files.size("z.png"));
  EXPECT_EQ(files.resolve((folder_ / "b" / "x.png").string()), (folder_ / "b" / "x.png").string());
  EXPECT_EQ(files.resolve(""), "");
}

}  // namespace
