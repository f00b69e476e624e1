#include "assetgen/PictureRenderer.h"

#include <algorithm>
#include <cmath>

#include "assetdata/Tsv.h"

namespace qb::assetgen {
namespace {

using assets::Picture;
using assets::ShapeKind;

constexpr float kPi = 3.14159265358979f;

int captionSize(const Rect& box) { return std::clamp(box.height * 45 / 100, 7, 56); }

Rect inset(const Rect& r, int by) {
  return {r.x + by, r.y + by, std::max(0, r.width - 2 * by), std::max(0, r.height - 2 * by)};
}

Rect centred(const Rect& r, float fraction) {
  const int w = static_cast<int>(r.width * fraction), h = static_cast<int>(r.height * fraction);
  return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

void panel(Image& image, const Rect& r, Colour c, CaptionFont& font, const std::string& caption) {
  const int small = std::min(r.width, r.height);
  const int border = std::clamp(small / 40, 1, 4);
  image.roundedPanel(r, c, shade(c, 0.6f), std::min(14, small / 8), border);
  // Screen-sized pieces name themselves in a corner, out of the way of what
  // is drawn over them.
  const Rect box = r.width >= 1000 ? Rect{r.x + 16, r.y + 8, 480, 40} : inset(r, border + 2);
  font.drawFitted(image, box, caption, captionInk(c), captionSize(box));
}

// Segment k (from 0) is centred k steps clockwise from the top; its label
// reads upright when the segment is at the top.
void wheel(Image& image, const Rect& r, Colour c, CaptionFont& font, const std::string& caption) {
  const auto labels = assets::splitOn(caption, '|');
  const int n = static_cast<int>(labels.size());
  const float step = 360.0f / n;
  image.ellipse(r, shade(c, 0.6f), shade(c, 0.6f), 0);
  const Rect inner = inset(r, std::max(2, r.width / 60));
  for (int k = 0; k < n; ++k) {
    // With an odd count the last slice would match its neighbour, the first.
    const float factor = k % 2 ? 0.85f : (n % 2 && k == n - 1 && n > 1) ? 0.92f : 1.0f;
    image.pieSlice(inner, k * step - step / 2, k * step + step / 2, shade(c, factor));
  }
  const float radius = std::min(r.width, r.height) / 2.0f;
  const float labelRadius = radius * 0.68f;
  const int boxWidth = static_cast<int>(2 * kPi * labelRadius / n * 0.92f);
  const int boxHeight = static_cast<int>(radius * 0.26f);
  // One size for all labels, the largest at which every one fits.
  const Rect labelBox{0, 0, std::max(1, boxWidth), std::max(1, boxHeight)};
  int size = captionSize(labelBox);
  for (const auto& text : labels) {
    if (const int fitted = font.fittedSize(labelBox, text, size); fitted > 0) size = fitted;
  }
  for (int k = 0; k < n; ++k) {
    Image label(labelBox.width, labelBox.height);
    font.drawFitted(label, labelBox, labels[k], captionInk(c), size);
    const float a = k * step * kPi / 180.0f;
    image.drawRotated(label, r.x + r.width / 2.0f + labelRadius * std::sin(a),
                      r.y + r.height / 2.0f - labelRadius * std::cos(a), k * step);
  }
}

}  // namespace

Image renderPicture(const Picture& p, CaptionFont& font) {
  Image image(p.width, p.height);
  const Rect whole{0, 0, p.width, p.height};
  const Colour c = p.colour;
  switch (p.shape.kind) {
    case ShapeKind::Panel:
      panel(image, whole, c, font, p.caption);
      break;
    case ShapeKind::Round: {
      const int border = std::clamp(std::min(p.width, p.height) / 30, 1, 4);
      image.ellipse(whole, c, shade(c, 0.6f), border);
      const Rect box = centred(whole, 0.7f);
      font.drawFitted(image, box, p.caption, captionInk(c), captionSize(box));
      break;
    }
    case ShapeKind::Ring: {
      image.ring(whole, c, 0.78f);
      const Rect box = centred(whole, 0.6f);
      font.drawFitted(image, box, p.caption, captionInk({0, 0, 0, 0}), captionSize(box));
      break;
    }
    case ShapeKind::Glow: {
      image.glow(whole, c);
      const Rect box = centred(whole, 0.6f);
      font.drawFitted(image, box, p.caption, captionInk(c), captionSize(box));
      break;
    }
    case ShapeKind::Wheel:
      wheel(image, whole, c, font, p.caption);
      break;
    case ShapeKind::Overlay: {
      // The first part in the colour, later ones darker, so that things
      // drawn on a counter stand out from it.
      const auto captions = assets::splitOn(p.caption, '|');
      for (std::size_t k = 0; k < p.shape.rects.size(); ++k) {
        panel(image, p.shape.rects[k], k == 0 ? c : shade(c, 0.75f), font, k < captions.size() ? captions[k] : "");
      }
      break;
    }
    case ShapeKind::Hole:
      panel(image, whole, c, font, "");
      image.clearRect(p.shape.rects.front());
      {
        // The caption goes above the window, or below when there is more room there.
        const Rect& h = p.shape.rects.front();
        const bool above = h.y >= p.height - (h.y + h.height);
        const Rect box = above ? Rect{0, 0, p.width, h.y} : Rect{0, h.y + h.height, p.width, p.height - h.y - h.height};
        const Rect text = centred(box, 0.5f);
        font.drawFitted(image, text, p.caption, captionInk(c), captionSize(text));
      }
      break;
  }
  return image;
}

}  // namespace qb::assetgen
