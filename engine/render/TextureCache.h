#pragma once
// Textures made from pictures, one per picture name and renderer (textures
// belong to the renderer that made them). Pictures are found on the main
// thread and decoded by a PictureDecode job, by default the PNG files found
// through the engine's asset search paths.
//
// Rules:
// - a texture holds only the part of its picture that is not fully
//   transparent, with one pixel of the transparent margin kept round it so
//   smooth scaling blends the edges as before; the part is the texture's
//   TextureContent, which drawQuad honours. A full-screen overlay that draws
//   a lamp in one corner costs what the lamp costs, and an opaque
//   background is copied without blending.
// - the decoded pixels are dropped as soon as the texture exists: one copy
//   of each picture, and it is the texture.
// - prepare(): pictures about to be needed are decoded on background
//   threads; each frame (nextFrame) turns what has arrived into textures,
//   for at most kUploadBudgetMs of the frame. A texture asked for before its
//   picture arrived is made at once, as if it had not been prepared.
// - dropUnused(): textures neither drawn since one frame nor prepared since
//   another are released (the screen that used them has gone).
// - a picture that could not be loaded is tried again after kRetryFrames
//   drawn frames, so art that appears while the game runs (the content pack
//   is unpacked into the writable folder) shows without a restart, while a
//   missing one costs one look-up a second, not one a frame.
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/RgbaImage.h"
#include "engine/render/QuadDrawing.h"
#include "engine/render/SdlHandles.h"
#include "engine/services/WorkerPool.h"

namespace engine {

// Decodes one picture; may run on any thread.
using PictureDecode = std::function<std::optional<RgbaImage>()>;
// Finds a picture by name, on the main thread: the job that decodes it, or
// an empty function when there is no such picture.
using PictureFinder = std::function<PictureDecode(const std::string& name)>;
// A picture made on the spot by name; it must be safe to call from a
// background thread.
using PictureLoader = std::function<std::optional<RgbaImage>(const std::string& name)>;

// The PNG files of the engine's asset search paths.
PictureFinder enginePictureFinder();
// The same pictures decoded at once, on the main thread.
PictureLoader enginePictureLoader();
PictureFinder pictureFinderOf(PictureLoader loader);

class TextureCache {
 public:
  static constexpr std::uint64_t kRetryFrames = 60;
  static constexpr double kUploadBudgetMs = 2.0;
  static constexpr unsigned kMostDecodingThreads = 3;

  TextureCache(SDL_Renderer* renderer, PictureFinder finder);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture, or null when there is none.
  SDL_Texture* texture(const std::string& pictureName);
  // Starts decoding pictures not made into textures yet.
  void prepare(const std::vector<std::string>& pictureNames);
  // Counts drawn frames, and makes textures of the pictures that arrived.
  void nextFrame();
  std::uint64_t frame() const { return frame_; }
  // Releases the textures not drawn since `drawnSince` and not prepared
  // since `preparedSince` (frame numbers).
  void dropUnused(std::uint64_t drawnSince, std::uint64_t preparedSince);

  // A texture made straight from pixels (text, stand-in figures), whole.
  static TextureHandle fromImage(SDL_Renderer* renderer, const RgbaImage& image);
  // A picture's texture, trimmed of its transparent margin; `content` is set
  // to the part held (and whether it is opaque) and becomes the texture's
  // user data (it must outlive the texture).
  static TextureHandle fromPicture(SDL_Renderer* renderer, const RgbaImage& image, TextureContent& content);

  // Whether the picture's texture is made (nothing is made by asking).
  bool holds(const std::string& pictureName) const;
  // Pictures known (made, missing or on their way).
  std::size_t size() const { return textures_.size(); }
  // Bytes of pixels held by the textures made (4 a pixel).
  std::size_t textureBytes() const;
  // Prepared pictures still being decoded or waiting for their texture.
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  struct Entry {
    std::unique_ptr<TextureContent> content;  // the texture's user data: goes after it
    TextureHandle texture;
    bool tried = false;  // made, or found missing
    std::uint64_t triedInFrame = 0;
    std::uint64_t usedInFrame = 0;
    std::uint64_t preparedInFrame = 0;
    std::future<std::optional<RgbaImage>> decoding;  // valid while prepared and not made
  };
  void make(Entry& entry, std::optional<RgbaImage> image);
  bool missingForNow(const Entry& entry) const;

  SDL_Renderer* renderer_;
  PictureFinder finder_;
  std::uint64_t frame_ = 0;
  std::map<std::string, Entry, std::less<>> textures_;
  std::vector<std::string> pending_;  // names being decoded, in the order asked
  std::unique_ptr<WorkerPool> workers_;  // made on the first prepare
};

}  // namespace engine
