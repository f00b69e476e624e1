/*
 * Picks, by the shape of a picture, the box its caption goes into, and has the CaptionFont draw it
 * there. Each box passes through write, which takes the ink from the fill under the text and the
 * size limit from the box height. Overlays carry one caption per rectangle, separated by bars.
 */
#include "assetgen/DevCaptions.h"

#include <algorithm>

#include "assetdata/Tsv.h"

namespace qb::assetgen {
namespace {

using assets::Rect;

// 45 percent of the box height, held to 7..56 pixels: a height of 40 gives 18, and heights from
// 125 on give 56.
int captionSize(const Rect& box) { return std::clamp(box.height * 45 / 100, 7, 56); }

Rect inset(const Rect& r, int by) {
  return {r.x + by, r.y + by, std::max(0, r.width - 2 * by), std::max(0, r.height - 2 * by)};
}

// The size rounds down and the rest is split: 101 wide at 0.5 gives 50, starting 25 pixels in.
Rect centred(const Rect& r, float fraction) {
  const int w = static_cast<int>(r.width * fraction), h = static_cast<int>(r.height * fraction);
  return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

void write(Image& image, const Rect& box, const std::string& caption, assets::Colour under, CaptionFont& font) {
  font.drawFitted(image, box, caption, captionInk(under), captionSize(box));
}

// Screen-sized pieces name themselves in a corner, out of the way of what
// is drawn over them.
Rect panelBox(const Rect& r) { return r.width >= 1000 ? Rect{r.x + 16, r.y + 8, 480, 40} : inset(r, 4); }

}  // namespace

void drawDevCaption(Image& image, const assets::Picture& p, CaptionFont& font) {
  const Rect whole{0, 0, p.width, p.height};
  switch (p.shape.kind) {
    case assets::ShapeKind::Panel: write(image, panelBox(whole), p.caption, p.colour, font); break;
    case assets::ShapeKind::Round:
    case assets::ShapeKind::Glow: write(image, centred(whole, 0.7f), p.caption, p.colour, font); break;
    // Alpha 0 makes captionInk return white, whatever colour the picture has.
    case assets::ShapeKind::Ring: write(image, centred(whole, 0.6f), p.caption, {0, 0, 0, 0}, font); break;
    case assets::ShapeKind::Wheel: break;  // its labels are part of the picture
    case assets::ShapeKind::Overlay: {
      const auto captions = assets::splitOn(p.caption, '|');
      // Stops at the shorter list: a rectangle without a caption stays bare, and a surplus caption
      // is dropped.
      for (std::size_t k = 0; k < p.shape.rects.size() && k < captions.size(); ++k) {
        write(image, panelBox(p.shape.rects[k]), captions[k], p.colour, font);
      }
      break;
    }
    case assets::ShapeKind::Hole: {
      // Above the window, or below when there is more room there.
      const Rect& h = p.shape.rects.front();
      // In a picture 600 high, a hole at y 100 with height 200 leaves 100 above and 300 below, so
      // the caption goes below. A tie goes above.
      const bool above = h.y >= p.height - (h.y + h.height);
      const Rect box = above ? Rect{0, 0, p.width, h.y} : Rect{0, h.y + h.height, p.width, p.height - h.y - h.height};
      write(image, centred(box, 0.5f), p.caption, p.colour, font);
      break;
    }
  }
}

}  // namespace qb::assetgen
