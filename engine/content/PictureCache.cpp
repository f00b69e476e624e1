/*
 * Answers how big a picture is by resolving its name to a path, stamping the file with its length
 * and modification time, and decoding it only when no size is held for that path under an equal
 * stamp. The mutex covers the map lookups and stores but not the decoding, so the warm-up thread
 * and a caller can read files side by side. The kept pixels have no lock, so the warm-up must stay
 * away from them.
 */
#include "engine/content/PictureCache.h"

#include <algorithm>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/content/ContentSetup.h"
#include "engine/content/PngCodec.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The warm-up yields to the game's own threads.
void lowerThisThreadsPriority() {
#ifdef __linux__
  constexpr int kNice = 10;
  // Linux holds the nice value per thread, so passing the thread id slows this one alone. A failed
  // call is ignored and the warm-up runs at its normal priority.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNice);
#endif
}

}  // namespace

PictureCache::~PictureCache() {
  // The thread uses the map and the mutex, so it must end before they are destroyed. It looks for
  // the stop request between directory entries, so the join may wait for one decode.
  warmUp_.request_stop();
  if (warmUp_.joinable()) warmUp_.join();
}

std::optional<PictureCache::Stamp> PictureCache::stampOf(const std::string& path) {
  std::error_code ec;
  const auto fileSize = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  const auto modified = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  return Stamp{fileSize, modified};
}

std::optional<Size> PictureCache::sizeOf(const std::optional<RgbaImage>& image) {
  if (!image) return std::nullopt;
  return Size{static_cast<float>(image->width), static_cast<float>(image->height)};
}

// The outer optional says whether an answer is known, the inner one whether the picture decoded. A
// damaged file is therefore remembered too, and not decoded again until its stamp changes.
std::optional<std::optional<Size>> PictureCache::remembered(const std::string& path, const Stamp& stamp) const {
  std::lock_guard lock(mutex_);
  auto it = sizes_.find(path);
  if (it == sizes_.end() || !(it->second.stamp == stamp)) return std::nullopt;
  return it->second.size;
}

void PictureCache::remember(const std::string& path, const Stamp& stamp, std::optional<Size> size) {
  std::lock_guard lock(mutex_);
  sizes_[path] = Entry{stamp, size};
}

std::optional<Size> PictureCache::size(const std::string& name) {
  const std::optional<std::string> path = findAssetFile(name);
  if (!path) return std::nullopt;
  const std::optional<Stamp> stamp = stampOf(*path);
  if (!stamp) return std::nullopt;
  if (auto known = remembered(*path, *stamp)) return *known;
  std::optional<RgbaImage> image = readPng(*path);
  const std::optional<Size> size = sizeOf(image);
  // The stamp dates from before the read, so if the file is rewritten meanwhile, the next call
  // finds a mismatch and decodes again.
  remember(*path, *stamp, size);
  if (image && keepPixels_) keep(*path, *stamp, std::move(*image));
  return size;
}

void PictureCache::keepDecodedPixels(bool keep) {
  keepPixels_ = keep;
  if (!keep) dropUntakenPixels();
}

void PictureCache::keep(const std::string& path, const Stamp& stamp, RgbaImage image) {
  std::erase_if(kept_, [&](const Kept& k) { return k.path == path; });
  keptBytes_ += image.pixels.size();
  kept_.push_back({path, stamp, std::move(image)});
  // The oldest go first. Starting empty, three different 2048 x 2048 pictures (16 MiB each) fill
  // the 48 MiB exactly and stay; a fourth pushes out the first. A picture over the limit by itself
  // is not kept.
  while (keptBytes_ > kKeptBytes && !kept_.empty()) {
    keptBytes_ -= kept_.front().image.pixels.size();
    kept_.erase(kept_.begin());
  }
}

std::optional<RgbaImage> PictureCache::takeDecodedPixels(const std::string& path) {
  auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.path == path; });
  if (it == kept_.end()) return std::nullopt;
  Kept taken = std::move(*it);
  kept_.erase(it);
  keptBytes_ -= taken.image.pixels.size();
  // The entry has already left the list, so outdated pixels are dropped here rather than offered
  // again. A file that has vanished has no stamp and counts as changed.
  if (stampOf(path) != taken.stamp) return std::nullopt;
  return std::move(taken.image);
}

void PictureCache::dropUntakenPixels() {
  kept_.clear();
  keptBytes_ = 0;
}

std::optional<RgbaImage> PictureCache::pixels(const std::string& name) {
  const std::optional<std::string> path = findAssetFile(name);
  if (!path) return std::nullopt;
  return readPng(*path);
}

void PictureCache::clear() {
  std::lock_guard lock(mutex_);
  sizes_.clear();
}

std::size_t PictureCache::cachedCount() const {
  std::lock_guard lock(mutex_);
  return sizes_.size();
}

void PictureCache::warmUp(std::vector<std::string> folders) {
  // The thread stays joinable after its work is done, until waitUntilWarm() joins it.
  if (warmUp_.joinable()) return;
  warmUp_ = std::jthread([this, folders = std::move(folders)](std::stop_token stop) {
    lowerThisThreadsPriority();
    readFolders(folders, stop);
  });
}

void PictureCache::waitUntilWarm() {
  if (warmUp_.joinable()) warmUp_.join();
}

void PictureCache::readFolders(const std::vector<std::string>& folders, std::stop_token stop) {
  for (const std::string& folder : folders) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (stop.stop_requested()) return;
      if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
      // The name the main thread looks it up by: search path + relative name.
      const std::string path = folder + it->path().lexically_relative(folder).generic_string();
      const std::optional<Stamp> before = stampOf(path);
      if (!before || remembered(path, *before)) continue;
      const std::optional<Size> size = sizeOf(readPng(path));
      // A file that changed while it was read is left for the main thread.
      if (stampOf(path) == before) remember(path, *before, size);
    }
  }
}

}  // namespace engine
