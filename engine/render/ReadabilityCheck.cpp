/*
 * Measures, for one drawn frame, how far each label stands out from its background and how much of
 * it later pictures hide. The observer is told of a node just before it is drawn, so the canvas
 * then holds exactly what lies under a label; the label's fill is blended over those pixels by
 * arithmetic. Sprites met in the same pass are kept as possible covers, and one running draw
 * number orders both lists. Cover and backdrop depend on what comes later, so report() settles
 * them and must run after the frame is finished.
 */
#include "engine/render/ReadabilityCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/content/Label.h"
#include "engine/render/Contrast.h"
#include "engine/render/DrawObserver.h"

namespace engine {

namespace {

constexpr double kOpaque = 0.9;
// A sprite over the whole output counts as a backdrop only with alpha in this range: below it
// hardly changes the picture, above it hides what is behind and is handled as an ordinary cover.
constexpr double kBackdropLeast = 0.05, kBackdropMost = 0.95;
constexpr int kInk = 128;            // bitmap alpha of a glyph's core
constexpr int kFillTolerance = 24;   // bitmap colour still counted as the fill
constexpr int kCoverSamples = 48;    // grid points along a label's longer side

// Averages colours in linear light, where the luminance formula works. A mean of 0.5 comes back
// from colour() as byte 188, not 128.
struct LinearSum {
  double r = 0, g = 0, b = 0;
  long count = 0;
  // Channels must lie in 0..255, because the cast to a byte would wrap anything larger.
  void add(double sr, double sg, double sb) {
    r += linearChannel(std::uint8_t(std::lround(sr)));
    g += linearChannel(std::uint8_t(std::lround(sg)));
    b += linearChannel(std::uint8_t(std::lround(sb)));
    ++count;
  }
  double luminance() const { return count ? relativeLuminance(r / count, g / count, b / count) : 0; }
  Rgba colour() const {
    auto back = [this](double linear) {
      const double v = count ? linear / count : 0;
      const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
      return std::uint8_t(std::lround(std::clamp(s, 0.0, 1.0) * 255));
    };
    return {back(r), back(g), back(b), 255};
  }
};

bool hasInk(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

// Walks up from the node and puts each name in front. The root, having no parent, is left out and
// an unnamed node shows as "-", as in "menu/-/title".
std::string pathOf(const Node& node) {
  std::string path;
  for (const Node* n = &node; n && n->parent(); n = n->parent())
    path = (n->name().empty() ? std::string("-") : n->name()) + (path.empty() ? "" : "/" + path);
  return path;
}

// Pixel rectangle of a box, within the output and the clip.
std::optional<SDL_Rect> visiblePart(const Rect& box, int width, int height, const std::optional<SDL_Rect>& clip) {
  // Infinite or NaN edges must be turned away here, since converting them to int below is
  // undefined.
  if (!std::isfinite(box.minX()) || !std::isfinite(box.maxX()) || !std::isfinite(box.minY()) ||
      !std::isfinite(box.maxY()))
    return std::nullopt;
  SDL_Rect bounds{0, 0, width, height};
  if (clip && !SDL_IntersectRect(&bounds, &*clip, &bounds)) return std::nullopt;
  // Rounds outwards so that partly touched pixels count: edges 10.2 and 12.5 give x 10 and width
  // 3. Limiting to the bounds while still in double keeps a huge box from overflowing int.
  const double x0 = std::max<double>(std::floor(box.minX()), bounds.x);
  const double y0 = std::max<double>(std::floor(box.minY()), bounds.y);
  const double x1 = std::min<double>(std::ceil(box.maxX()), bounds.x + bounds.w);
  const double y1 = std::min<double>(std::ceil(box.maxY()), bounds.y + bounds.h);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

bool contains(const SDL_Rect& r, double x, double y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// Something drawn after a label that may hide it: a picture or a panel.
struct Cover {
  int order = 0;
  Affine fromPixels;
  Size size;
  double alpha = 1;
  std::shared_ptr<const RgbaImage> picture;  // null: a flat panel
  bool flipped = false;
  SDL_Rect area{};  // its visible pixels
  std::optional<SDL_Rect> clip;

  // Tells whether this cover alone hides the given output point. The rectangle tests come first
  // because they are cheap; the inverse transform then settles rotated sprites, whose area is only
  // a bounding box.
  bool opaqueAt(double x, double y) const {
    if (!contains(area, x, y) || (clip && !contains(*clip, x, y))) return false;
    const Vec2 p = fromPixels.apply({float(x), float(y)});
    // Written as a negated "inside" test so that NaN coordinates, which fail every comparison, are
    // refused too.
    if (!(p.x >= 0 && p.y >= 0 && p.x < size.width && p.y < size.height)) return false;
    double a = alpha;
    if (picture) {
      // At p.x = 0 a flipped sprite computes column picture->width, one past the end, which the
      // clamp brings back to the last column. Rows are counted from the top while node space goes
      // up, hence size.height - p.y.
      const int px = std::clamp(int((flipped ? size.width - p.x : p.x) * picture->width / size.width), 0, picture->width - 1);
      const int py = std::clamp(int((size.height - p.y) * picture->height / size.height), 0, picture->height - 1);
      a *= picture->at(px, py)[3] / 255.0;
    }
    return a >= kOpaque;
  }
};

struct ReadLabel {
  int order = 0;
  LabelReading reading;
  Affine fromPixels;
  Size box;
  SDL_Rect area{};
};

class FrameReader final : public DrawObserver {
 public:
  FrameReader(SDL_Renderer* renderer, const PictureLoader& pictures) : renderer_(renderer), pictures_(pictures) {
    SDL_GetRendererOutputSize(renderer, &width_, &height_);
  }

  void willDraw(const DrawnNode& drawn) override {
    // Counts every node, drawn content or not, and starts at 1, so backdrop_ at 0 means that no
    // backdrop was seen.
    ++order_;
    if (auto* label = dynamic_cast<Label*>(&drawn.node)) readLabel(*label, drawn);
    else if (auto* sprite = dynamic_cast<Sprite*>(&drawn.node)) noteSprite(*sprite, drawn);
  }
  void didDraw(const DrawnNode&) override {}

  ReadabilityReport report() const {
    ReadabilityReport result;
    for (const ReadLabel& label : labels_) {
      // With a backdrop at order 40, labels 1 to 39 are dropped whatever their contrast.
      if (label.order < backdrop_) continue;
      LabelReading reading = label.reading;
      reading.covered = coveredShare(label);
      if (reading.covered >= LabelReading::kHidden) continue;
      result.labels.push_back(std::move(reading));
    }
    return result;
  }

 private:
  // Failed loads are cached as null too, so the loader is asked once per name. Null makes the
  // cover a flat panel, just as the renderer fills a sprite that has no texture.
  std::shared_ptr<const RgbaImage> picture(const std::string& name) {
    auto it = pictureCache_.find(name);
    if (it != pictureCache_.end()) return it->second;
    std::optional<RgbaImage> image = pictures_ ? pictures_(name) : std::nullopt;
    auto shared = image && !image->empty() ? std::make_shared<const RgbaImage>(std::move(*image)) : nullptr;
    pictureCache_.emplace(name, shared);
    return shared;
  }

  void noteSprite(Sprite& sprite, const DrawnNode& drawn) {
    const Size size = sprite.contentSize();
    if (size.width <= 0 || size.height <= 0) return;
    Cover cover;
    cover.order = order_;
    cover.fromPixels = drawn.toPixels.inverse();
    cover.size = size;
    // drawn.alpha holds the ancestors' share only, so the sprite's own opacity is multiplied in
    // here.
    cover.alpha = drawn.alpha * sprite.opacity() / 255.0;
    cover.picture = sprite.hasPicture() ? picture(sprite.pictureName()) : nullptr;
    cover.flipped = sprite.isFlippedX();
    cover.clip = drawn.clip;
    const Rect box = drawn.toPixels.applyToRect({{0, 0}, size});
    const std::optional<SDL_Rect> area = visiblePart(box, width_, height_, drawn.clip);
    if (!area) return;
    cover.area = *area;
    // A picture is judged by its centre pixel. A flat panel at opacity 153 gives 0.6 and becomes
    // the backdrop; at 255 it gives 1.0 and does not. A later match replaces an earlier one.
    if (coversOutput(box)) {
      double centre = cover.alpha;
      if (cover.picture) centre *= cover.picture->at(cover.picture->width / 2, cover.picture->height / 2)[3] / 255.0;
      if (centre >= kBackdropLeast && centre <= kBackdropMost) backdrop_ = order_;
    }
    covers_.push_back(std::move(cover));
  }

  bool coversOutput(const Rect& box) const {
    // One pixel of slack on each side absorbs rounding in the transform.
    return box.minX() <= 1 && box.minY() <= 1 && box.maxX() >= width_ - 1 && box.maxY() >= height_ - 1;
  }

  void readLabel(Label& label, const DrawnNode& drawn) {
    const double alpha = drawn.alpha * label.opacity() / 255.0;
    if (alpha < 0.05 || !hasInk(label.string())) return;
    const TextBitmap bitmap = label.rasterize();
    if (bitmap.image.empty()) return;
    // Places the bitmap as SceneRenderer::drawText does, with the content box's top-left corner at
    // (0, content height). The bitmap can reach beyond that box, so the ink region is wider than
    // the label's own size.
    const float left = -float(bitmap.contentLeft);
    const float top = label.contentSize().height + float(bitmap.contentTop);
    const Rect quad{{left, top - float(bitmap.image.height)}, {float(bitmap.image.width), float(bitmap.image.height)}};
    const std::optional<SDL_Rect> region = visiblePart(drawn.toPixels.applyToRect(quad), width_, height_, drawn.clip);
    if (!region) return;
    RgbaImage under(region->w, region->h);
    // Has to happen before the label is drawn, or its own glyphs would count as background. RGBA32
    // fixes the byte order as r, g, b, a on any platform.
    if (SDL_RenderReadPixels(renderer_, &*region, SDL_PIXELFORMAT_RGBA32, under.pixels.data(), region->w * 4) != 0)
      return;

    const Color3 fill = label.color();
    const double fr = fill.r * drawn.red, fg = fill.g * drawn.green, fb = fill.b * drawn.blue;
    const Color4 outline = label.outlineColor();
    const bool outlined = label.outlineWidth() >= 1 && outline.a >= kInk;
    const double oa = outline.a / 255.0 * alpha;
    const Affine fromPixels = drawn.toPixels.inverse();
    // An outline rings each glyph: the text reads against the ring or the
    // background, whichever stands apart from the fill more (a ring in the
    // fill's own colour, a bolder stroke, leaves it to the background).
    LinearSum drawnFill, drawnUnder, plainFill, plainUnder;
    for (int y = 0; y < region->h; ++y) {
      for (int x = 0; x < region->w; ++x) {
        // Samples at the pixel's centre and maps it back through node space to a bitmap cell, so
        // rotation and scale need no special case.
        const Vec2 p = fromPixels.apply({float(region->x + x) + 0.5f, float(region->y + y) + 0.5f});
        const int bx = int(std::floor(p.x - left)), by = int(std::floor(top - p.y));
        if (bx < 0 || by < 0 || bx >= bitmap.image.width || by >= bitmap.image.height) continue;
        const std::uint8_t* ink = bitmap.image.at(bx, by);
        // Keeps glyph cores only: soft edges fail the alpha test, and outline or shadow the colour
        // test. The comparison uses the untinted fill because the bitmap is made before any tint;
        // a red of 200 accepts 176 to 224.
        if (ink[3] < kInk || std::abs(ink[0] - fill.r) > kFillTolerance || std::abs(ink[1] - fill.g) > kFillTolerance ||
            std::abs(ink[2] - fill.b) > kFillTolerance)
          continue;
        const std::uint8_t* bg = under.at(x, y);
        double ur = bg[0], ug = bg[1], ub = bg[2];
        plainUnder.add(ur, ug, ub);
        // Ordinary blending: fill 255 at alpha 0.5 over a background of 55 gives 155.
        plainFill.add(fr * alpha + ur * (1 - alpha), fg * alpha + ug * (1 - alpha), fb * alpha + ub * (1 - alpha));
        if (outlined) {
          // The ring is laid over the background first and the fill over the ring. Without an
          // outline both pairs of sums stay equal.
          ur = outline.r * drawn.red * oa + ur * (1 - oa);
          ug = outline.g * drawn.green * oa + ug * (1 - oa);
          ub = outline.b * drawn.blue * oa + ub * (1 - oa);
        }
        drawnUnder.add(ur, ug, ub);
        drawnFill.add(fr * alpha + ur * (1 - alpha), fg * alpha + ug * (1 - alpha), fb * alpha + ub * (1 - alpha));
      }
    }
    if (drawnFill.count == 0) return;

    ReadLabel read;
    read.order = order_;
    read.fromPixels = fromPixels;
    read.box = label.contentSize();
    const std::optional<SDL_Rect> area =
        visiblePart(drawn.toPixels.applyToRect({{0, 0}, read.box}), width_, height_, drawn.clip);
    // Ink can show while the content box itself is off the output; the ink region then stands in.
    read.area = area.value_or(*region);
    LabelReading& r = read.reading;
    r.path = pathOf(label);
    r.text = label.string();
    const double pixelsPerUnit = height_ / double(kDesignSize.height);
    // The hypot is the length in pixels of one node unit upwards. With an output twice the design
    // height and a node scale of 1.5 it is 3, so a font size of 20 reads as 20 * 3 / 2 = 30 and
    // needs only 3:1.
    r.size = label.fontSize() * std::hypot(drawn.toPixels.c, drawn.toPixels.d) / pixelsPerUnit;
    r.needed = r.size >= LabelReading::kLargeText ? LabelReading::kNeededLarge : LabelReading::kNeeded;
    const double ringed = contrastRatio(drawnFill.luminance(), drawnUnder.luminance());
    const double plain = contrastRatio(plainFill.luminance(), plainUnder.luminance());
    const bool byRing = ringed >= plain;
    r.fill = (byRing ? drawnFill : plainFill).colour();
    r.under = (byRing ? drawnUnder : plainUnder).colour();
    r.contrast = std::max(ringed, plain);
    labels_.push_back(std::move(read));
  }

  // Lays a grid over the label's area and returns the part of its points that some later cover
  // hides.
  double coveredShare(const ReadLabel& label) const {
    std::vector<const Cover*> later;
    for (const Cover& cover : covers_) {
      SDL_Rect overlap;
      if (cover.order > label.order && SDL_IntersectRect(&cover.area, &label.area, &overlap)) later.push_back(&cover);
    }
    if (later.empty()) return 0;
    // An area of 480 by 60 gets a step of 10, so 48 by 6 points; one of 48 pixels or less is
    // tested at every pixel.
    const double step = std::max(1.0, std::max(label.area.w, label.area.h) / double(kCoverSamples));
    long inside = 0, covered = 0;
    for (double y = label.area.y + step / 2; y < label.area.y + label.area.h; y += step) {
      for (double x = label.area.x + step / 2; x < label.area.x + label.area.w; x += step) {
        const Vec2 p = label.fromPixels.apply({float(x), float(y)});
        // The area is a bounding box, so the corners around a rotated label are left out of both
        // counts.
        if (!(p.x >= 0 && p.y >= 0 && p.x <= label.box.width && p.y <= label.box.height)) continue;
        ++inside;
        // A point under several covers counts once.
        if (std::any_of(later.begin(), later.end(), [&](const Cover* c) { return c->opaqueAt(x, y); })) ++covered;
      }
    }
    return inside ? double(covered) / double(inside) : 0;
  }

  SDL_Renderer* renderer_;
  // Held by reference: the loader must outlive the reader.
  const PictureLoader& pictures_;
  int width_ = 0, height_ = 0;
  int order_ = 0;
  int backdrop_ = 0;
  std::vector<ReadLabel> labels_;
  std::vector<Cover> covers_;
  std::map<std::string, std::shared_ptr<const RgbaImage>> pictureCache_;
};

}  // namespace

std::vector<LabelReading> ReadabilityReport::failing() const {
  std::vector<LabelReading> out;
  for (const LabelReading& label : labels)
    if (label.fails()) out.push_back(label);
  return out;
}

ReadabilityReport readFrame(SceneRenderer& renderer, const Director& director, const PictureLoader& pictures) {
  FrameReader reader(renderer.sdlRenderer(), pictures);
  renderer.setObserver(&reader);
  renderer.drawFrame(director);
  // The reader is a local, so the renderer must let go of it before this function returns.
  renderer.setObserver(nullptr);
  return reader.report();
}

}  // namespace engine
