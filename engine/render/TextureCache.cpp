#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "engine/content/ContentSetup.h"
#include "engine/content/PictureCache.h"
#include "engine/content/PngCodec.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Trimming a picture that is nearly all drawn saves too little to be worth
// the bookkeeping.
constexpr double kWorthTrimming = 0.9;

// Pixel rows and columns [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
};

bool drawn(const RgbaImage& image, int x, int y) { return image.at(x, y)[3] != 0; }

// The smallest box holding every pixel that is not fully transparent.
PixelBox drawnPart(const RgbaImage& image) {
  auto rowDrawn = [&](int y) {
    for (int x = 0; x < image.width; ++x)
      if (drawn(image, x, y)) return true;
    return false;
  };
  PixelBox box{image.width, 0, 0, image.height};
  while (box.y0 < image.height && !rowDrawn(box.y0)) ++box.y0;
  if (box.y0 == image.height) return {};
  while (box.y1 > box.y0 && !rowDrawn(box.y1 - 1)) --box.y1;
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = 0; x < box.x0; ++x)
      if (drawn(image, x, y)) {
        box.x0 = x;
        break;
      }
    for (int x = image.width - 1; x >= box.x1; --x)
      if (drawn(image, x, y)) {
        box.x1 = x + 1;
        break;
      }
  }
  return box;
}

// The one colour of a picture whose every pixel has it.
std::optional<SDL_Color> uniformColour(const RgbaImage& image) {
  const std::uint8_t* first = image.at(0, 0);
  for (std::size_t i = 4; i < image.pixels.size(); i += 4)
    if (std::memcmp(image.pixels.data() + i, first, 4) != 0) return std::nullopt;
  return SDL_Color{first[0], first[1], first[2], first[3]};
}

bool fullyOpaque(const RgbaImage& image, const PixelBox& box) {
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x)
      if (image.at(x, y)[3] != 255) return false;
  return true;
}

// ARGB8888 is the layout SDL's software blitters have fast paths for. An
// opaque picture drawn by software into a window without alpha (X11's
// XRGB) is kept in the window's own layout, so that copying it is a plain
// copy of rows.
Uint32 textureFormat(SDL_Renderer* renderer, bool opaque) {
  SDL_RendererInfo info{};
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (!opaque || !window || SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
    return SDL_PIXELFORMAT_ARGB8888;
  const Uint32 output = SDL_GetWindowPixelFormat(window);
  return output == SDL_PIXELFORMAT_RGB888 ? output : Uint32(SDL_PIXELFORMAT_ARGB8888);
}

TextureHandle argbTexture(SDL_Renderer* renderer, const RgbaImage& image, const PixelBox& box,
                          Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  const int width = box.x1 - box.x0, height = box.y1 - box.y0;
  TextureHandle texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) return {};
  std::vector<std::uint8_t> converted(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, image.at(box.x0, box.y0), image.width * 4, format,
                    converted.data(), width * 4);
  SDL_UpdateTexture(texture.get(), nullptr, converted.data(), width * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

std::optional<RgbaImage> decodeSafely(const PictureDecode& decode) {
  try {
    return decode ? decode() : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;  // out of memory: as if the picture were missing
  }
}

}  // namespace

PictureFinder enginePictureFinder() {
  return [](const std::string& name) -> PictureDecode {
    std::optional<std::string> path = findAssetFile(name);
    if (!path) return {};
    // Decoded a moment ago for its size: no need to decode it again.
    if (std::optional<RgbaImage> kept = Engine::get().component<PictureCache>().takeDecodedPixels(*path)) {
      auto image = std::make_shared<std::optional<RgbaImage>>(std::move(kept));
      return [image] { return std::move(*image); };
    }
    return [file = std::move(*path)] { return readPng(file); };
  };
}

PictureLoader enginePictureLoader() {
  return [](const std::string& name) { return Engine::get().component<PictureCache>().pixels(name); };
}

PictureFinder pictureFinderOf(PictureLoader loader) {
  return [loader = std::move(loader)](const std::string& name) -> PictureDecode {
    return [loader, name] { return loader(name); };
  };
}

TextureCache::TextureCache(SDL_Renderer* renderer, PictureFinder finder)
    : renderer_(renderer), finder_(std::move(finder)) {}

TextureCache::~TextureCache() = default;

TextureHandle TextureCache::fromImage(SDL_Renderer* renderer, const RgbaImage& image) {
  if (image.empty()) return {};
  return argbTexture(renderer, image, {0, 0, image.width, image.height});
}

TextureHandle TextureCache::fromPicture(SDL_Renderer* renderer, const RgbaImage& image, TextureContent& content) {
  content = {};
  if (image.empty()) return {};
  content.pictureWidth = image.width;
  content.pictureHeight = image.height;
  const PixelBox whole{0, 0, image.width, image.height};
  PixelBox box = drawnPart(image);
  if (box.empty()) {
    // Nothing to draw, but the picture exists: one transparent pixel.
    content.part = {0, 0, 0, 0};
    TextureHandle texture = argbTexture(renderer, image, {0, 0, 1, 1});
    if (texture) SDL_SetTextureUserData(texture.get(), &content);
    return texture;
  }
  box = {std::max(0, box.x0 - 1), std::max(0, box.y0 - 1), std::min(image.width, box.x1 + 1),
         std::min(image.height, box.y1 + 1)};
  if (double(box.area()) >= kWorthTrimming * double(whole.area())) box = whole;
  content.opaque = fullyOpaque(image, box);
  content.uniform = uniformColour(image);
  // A picture of one colour (a screen-wide veil) looks the same from one
  // texel at any size and filtering, and uploading all of it took a long
  // frame; it stands for its whole drawn part all the same.
  const PixelBox held = content.uniform ? PixelBox{box.x0, box.y0, box.x0 + 1, box.y0 + 1} : box;
  TextureHandle texture = argbTexture(renderer, image, held, textureFormat(renderer, content.opaque));
  const float w = float(image.width), h = float(image.height);
  content.part = {float(box.x0) / w, float(box.y0) / h, float(box.x1) / w, float(box.y1) / h};
  if (texture) SDL_SetTextureUserData(texture.get(), &content);
  return texture;
}

bool TextureCache::missingForNow(const Entry& entry) const {
  return entry.tried && !entry.texture && !entry.decoding.valid() && frame_ < entry.triedInFrame + kRetryFrames;
}

void TextureCache::make(Entry& entry, std::optional<RgbaImage> image) {
  entry.decoding = {};
  entry.texture.reset();
  entry.content.reset();
  entry.tried = true;
  entry.triedInFrame = frame_;
  if (!image) return;
  auto content = std::make_unique<TextureContent>();
  entry.texture = fromPicture(renderer_, *image, *content);
  if (!entry.texture) return;
  entry.content = std::move(content);
}

SDL_Texture* TextureCache::texture(const std::string& pictureName) {
  auto it = textures_.find(pictureName);
  if (it == textures_.end()) it = textures_.emplace(pictureName, Entry{}).first;
  Entry& entry = it->second;
  entry.usedInFrame = frame_;
  if (entry.texture || missingForNow(entry)) return entry.texture.get();
  if (entry.decoding.valid() &&
      entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    make(entry, decodeSafely([&entry] { return entry.decoding.get(); }));
  } else {
    // Not prepared, or still on its way: decoding it here is quicker than
    // waiting behind the pictures queued before it.
    make(entry, decodeSafely(finder_ ? finder_(pictureName) : PictureDecode{}));
  }
  return entry.texture.get();
}

void TextureCache::prepare(const std::vector<std::string>& pictureNames) {
  for (const std::string& name : pictureNames) {
    Entry& entry = textures_[name];
    entry.preparedInFrame = frame_;
    if (entry.texture || entry.decoding.valid() || missingForNow(entry)) continue;
    PictureDecode decode = finder_ ? finder_(name) : PictureDecode{};
    if (!decode) {
      entry.tried = true;
      entry.triedInFrame = frame_;
      continue;
    }
    if (!workers_) workers_ = std::make_unique<WorkerPool>(WorkerPool::sparedThreads(kMostDecodingThreads));
    entry.decoding = workers_->submit([decode = std::move(decode)] { return decodeSafely(decode); });
    pending_.push_back(name);
  }
}

void TextureCache::nextFrame() {
  ++frame_;
  if (pending_.empty()) return;
  const auto start = std::chrono::steady_clock::now();
  auto spentMs = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); };
  std::vector<std::string> waiting;
  for (const std::string& name : pending_) {
    auto it = textures_.find(name);
    if (it == textures_.end() || !it->second.decoding.valid()) continue;  // made meanwhile, or dropped
    Entry& entry = it->second;
    if (spentMs() >= kUploadBudgetMs ||
        entry.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      waiting.push_back(name);
      continue;
    }
    make(entry, decodeSafely([&entry] { return entry.decoding.get(); }));
  }
  pending_ = std::move(waiting);
}

void TextureCache::dropUnused(std::uint64_t drawnSince, std::uint64_t preparedSince) {
  std::erase_if(textures_, [&](const auto& item) {
    const Entry& entry = item.second;
    return entry.usedInFrame < drawnSince && entry.preparedInFrame < preparedSince;
  });
}

bool TextureCache::holds(const std::string& pictureName) const {
  auto it = textures_.find(pictureName);
  return it != textures_.end() && it->second.texture;
}

std::size_t TextureCache::textureBytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, entry] : textures_) {
    int width = 0, height = 0;
    if (entry.texture && SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &width, &height) == 0)
      bytes += std::size_t(width) * std::size_t(height) * 4;
  }
  return bytes;
}

}  // namespace engine
