// Sprites take their size from the PNG files found in the asset folders.
#include <filesystem>
#include <fstream>

#include "ContentFixture.h"
#include "engine/content/PictureCache.h"

using namespace engine;

TEST_F(ContentTest, SpriteTakesThePngSizeAndFollowsPictureChanges) {
  writePicture("Panel.png", 300, 120);
  writePicture("ui/Button.png", 64, 32);
  Sprite* sprite = Sprite::create("Panel.png");
  EXPECT_TRUE(sprite->hasPicture());
  EXPECT_EQ(sprite->contentSize(), (Size{300, 120}));

  sprite->setPicture("ui/Button.png");
  EXPECT_EQ(sprite->contentSize(), (Size{64, 32}));
  EXPECT_EQ(sprite->pictureName(), "ui/Button.png");

  // An empty name means "no picture". The size drops to zero, and nothing is reported missing.
  sprite->setPicture("");
  EXPECT_EQ(sprite->contentSize(), (Size{0, 0}));
  EXPECT_TRUE(engine_->missingAssets().empty());
}

TEST_F(ContentTest, AbsoluteNamesAreTakenAsTheyStand) {
  // The content pack is named by full path in the writable directory.
  writePicture("pack/Prison2/Wall.png", 40, 50);
  Sprite* sprite = Sprite::create(pathOf("pack/Prison2/Wall.png"));
  EXPECT_EQ(sprite->contentSize(), (Size{40, 50}));
}

TEST_F(ContentTest, MissingPictureIsEmptyAndReportedOnce) {
  // Capturing has to start before the first sprite is made, because the report is written to
  // stderr while the picture is looked up.
  testing::internal::CaptureStderr();
  Sprite* first = Sprite::create("Nowhere.png");
  Sprite* second = Sprite::create("Nowhere.png");
  first->setPicture("Nowhere.png");
  const std::string log = testing::internal::GetCapturedStderr();

  for (Sprite* s : {first, second}) {
    EXPECT_FALSE(s->hasPicture());
    EXPECT_EQ(s->contentSize(), (Size{0, 0}));
  }
  EXPECT_TRUE(reportedMissing("Nowhere.png"));
  std::size_t mentions = 0;
  // Counts how often the name occurs in the captured text. Three requests for the same missing
  // file, two creations and one setPicture, may produce a single mention.
  for (auto at = log.find("Nowhere.png"); at != std::string::npos; at = log.find("Nowhere.png", at + 1)) ++mentions;
  EXPECT_EQ(mentions, 1u) << log;
}

// A PNG must be readable as a whole to count as a picture. Damaged files end like absent ones,
// with no size, no pixels and a report under their name.
TEST_F(ContentTest, DamagedPngsCountAsMissing) {
  writePicture("Whole.png", 30, 20);
  std::ifstream in(pathOf("Whole.png"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case { const char* name; std::string content; };
  // The first 33 bytes of a PNG are its signature and the header chunk that holds width and
  // height. HeaderOnly.png therefore still states 30 by 20, and a size taken from the header alone
  // would be wrongly accepted.
  const Case cases[] = {
      {"Truncated.png", bytes.substr(0, bytes.size() / 2)},
      {"HeaderOnly.png", bytes.substr(0, 33)},
      {"NotAPicture.png", "this is text"},
      {"Empty.png", ""},
  };
  for (const Case& c : cases) {
    writeFile(c.name, c.content);
    Sprite* sprite = Sprite::create(c.name);
    EXPECT_FALSE(sprite->hasPicture()) << c.name;
    EXPECT_EQ(sprite->contentSize(), (Size{0, 0})) << c.name;
    EXPECT_TRUE(reportedMissing(c.name)) << c.name;
    EXPECT_FALSE(engine_->component<PictureCache>().pixels(c.name)) << c.name;
  }
}

// The first sprite puts the size of Swap.png in the cache. The second, made after the file and its
// time stamp have changed, must get the new size and not the remembered one.
TEST_F(ContentTest, AFileReplacedOnDiskIsReadAgain) {
  writePicture("Swap.png", 10, 10);
  EXPECT_EQ(Sprite::create("Swap.png")->contentSize(), (Size{10, 10}));
  writePicture("Swap.png", 25, 12);
  // Make sure the stamp differs even on a coarse-grained file system.
  std::filesystem::last_write_time(pathOf("Swap.png"),
                                   std::filesystem::last_write_time(pathOf("Swap.png")) + std::chrono::seconds(2));
  EXPECT_EQ(Sprite::create("Swap.png")->contentSize(), (Size{25, 12}));
}

TEST_F(ContentTest, PixelsRoundTripThroughTheCodec) {
  writePicture("Gradient.png", 7, 5, 99);
  const auto image = engine_->component<PictureCache>().pixels("Gradient.png");
  ASSERT_TRUE(image);
  // The dimensions are asserted before a pixel is read, since at(6, 4) is the last pixel of a 7 by
  // 5 picture and would lie outside a smaller one.
  ASSERT_EQ(image->width, 7);
  ASSERT_EQ(image->height, 5);
  const std::uint8_t* p = image->at(6, 4);
  EXPECT_EQ(p[0], 99);
  EXPECT_EQ(p[1], 6);
  EXPECT_EQ(p[2], 4);
  EXPECT_EQ(p[3], 255);
}

TEST_F(ContentTest, FolderOrderDecidesWhichFileWins) {
  const std::filesystem::path second = root_ / "second";
  writePicture("second/Same.png", 5, 5);
  writePicture("Same.png", 9, 9);
  // Same.png exists in both folders with different sizes, so the size tells which was used.
  // Installing again with the subfolder first must put it ahead of the root given by the fixture.
  installContent(*engine_, {second.string(), root_.string()});
  EXPECT_EQ(Sprite::create("Same.png")->contentSize(), (Size{5, 5}));
}

TEST_F(ContentTest, WarmUpReadsEverySizeAheadAsTheMainThreadWould) {
  writePicture("Panel.png", 300, 120);
  writePicture("ui/Button.png", 64, 32);
  writeFile("Broken.png", "not a picture");
  writeFile("notes.txt", "not a picture either");
  PictureCache& cache = engine_->component<PictureCache>();
  cache.warmUp(engine_->files().searchPaths());
  // The reading runs on its own thread, so the count below is settled only after this wait.
  cache.waitUntilWarm();
  EXPECT_EQ(cache.cachedCount(), 3u);  // the PNG files, the damaged one too

  // The answers are the ones reading on the spot gives, and nothing more is read.
  EXPECT_EQ(Sprite::create("Panel.png")->contentSize(), (Size{300, 120}));
  EXPECT_EQ(Sprite::create("ui/Button.png")->contentSize(), (Size{64, 32}));
  EXPECT_FALSE(Sprite::create("Broken.png")->hasPicture());
  EXPECT_TRUE(reportedMissing("Broken.png"));
  // Still three entries: the sprites above, the broken one included, were answered from what the
  // warm-up had stored.
  EXPECT_EQ(cache.cachedCount(), 3u);

  // A file changed since is read again.
  writePicture("Panel.png", 30, 12);
  // The stamp is moved on by two seconds, so that the change shows even if both writes fall within
  // one tick of the file system's clock.
  std::filesystem::last_write_time(pathOf("Panel.png"),
                                   std::filesystem::last_write_time(pathOf("Panel.png")) + std::chrono::seconds(2));
  EXPECT_EQ(Sprite::create("Panel.png")->contentSize(), (Size{30, 12}));
}

// Fifty pictures give the thread enough work that it is probably still reading when the engine
// goes. Reaching the end is the whole check; the fixture's destructor then resets a pointer that
// is already empty.
TEST_F(ContentTest, WarmUpStopsWithTheEngine) {
  for (int i = 0; i < 50; ++i) writePicture("many/P" + std::to_string(i) + ".png", 200, 200);
  engine_->component<PictureCache>().warmUp(engine_->files().searchPaths());
  engine_.reset();  // must not wait for, or crash in, the reading thread
  SUCCEED();
}
