#pragma once
// Sizes of the pictures named by sprites, read from the PNG files found
// through the engine's asset search paths, and their pixels for a renderer.
//
// A picture counts as present only when its file decodes to the end: a
// damaged PNG is treated as missing. Sizes are remembered per file and
// re-read when the file changes on disk (the content pack is unpacked while
// the game runs). Pixels are decoded on each request; a renderer keeps its
// own textures.
//
// Checking that a file decodes costs the whole decode, which a screen of a
// hundred pictures cannot afford on the main thread while it is built. A
// host with time to spare calls warmUp(): one background thread reads
// every PNG in the asset folders once and remembers the answers, as size()
// would; a size asked for before the thread got there is read on the spot.
//
// A renderer about to draw what is being built asks for the pixels decoded
// on the spot to be kept for it (keepDecodedPixels), so that a picture is
// not decoded twice in a row: each is kept until the renderer takes it or
// drops what it did not take (at the end of its frame), and never more
// than kKeptBytes at once.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/content/RgbaImage.h"

namespace engine {

class PictureCache {
 public:
  PictureCache() = default;
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Size in pixels (= design units), or nothing when missing or damaged.
  std::optional<Size> size(const std::string& name);
  // The decoded picture, or nothing when missing or damaged.
  std::optional<RgbaImage> pixels(const std::string& name);
  std::size_t cachedCount() const;
  // Forgets every size (a benchmark of first uses).
  void clear();

  static constexpr std::size_t kKeptBytes = 48u << 20;
  void keepDecodedPixels(bool keep);
  // The pixels of the file at `path` decoded for its size and kept, if the
  // file is still as it was then.
  std::optional<RgbaImage> takeDecodedPixels(const std::string& path);
  void dropUntakenPixels();
  std::size_t keptBytes() const { return keptBytes_; }

  // Reads the sizes of every ".png" under the folders (search paths, ending
  // with a separator) on a background thread; a second call while one runs
  // does nothing. The thread is stopped when the cache goes.
  void warmUp(std::vector<std::string> folders);
  // Waits for the background reading to end (tests).
  void waitUntilWarm();

 private:
  struct Stamp {
    std::uintmax_t fileSize = 0;
    std::filesystem::file_time_type modified{};
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    Stamp stamp;
    std::optional<Size> size;
  };
  static std::optional<Stamp> stampOf(const std::string& path);
  struct Kept {
    std::string path;
    Stamp stamp;
    RgbaImage image;
  };
  static std::optional<Size> sizeOf(const std::optional<RgbaImage>& image);
  void keep(const std::string& path, const Stamp& stamp, RgbaImage image);
  // The remembered size when the file is still as it was read.
  std::optional<std::optional<Size>> remembered(const std::string& path, const Stamp& stamp) const;
  void remember(const std::string& path, const Stamp& stamp, std::optional<Size> size);
  void readFolders(const std::vector<std::string>& folders, std::stop_token stop);

  mutable std::mutex mutex_;  // sizes_ is shared with the warm-up thread
  std::map<std::string, Entry, std::less<>> sizes_;
  bool keepPixels_ = false;
  std::vector<Kept> kept_;  // oldest first; main thread only
  std::size_t keptBytes_ = 0;
  std::jthread warmUp_;
};

}  // namespace engine
