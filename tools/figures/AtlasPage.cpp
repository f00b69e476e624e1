/*
 * Packs part drawings onto one PNG page and returns the atlas text that describes it. Regions and
 * whole-picture names are gathered first; write then places the regions in rows, draws and saves
 * the page, and lists each region's position and size. Whole pictures are only named at the end of
 * the text, not drawn onto the page. Without regions no PNG is written.
 */
#include "figures/AtlasPage.h"

#include <algorithm>
#include <stdexcept>

#include "assetgen/PngWriter.h"

namespace qb::figures {
namespace {

constexpr int kPageWidth = 512;
constexpr int kGap = 2;  // clear pixels between regions, so that none samples its neighbour

int widthOf(const assetgen::Image& i) { return i.width(); }
int heightOf(const assetgen::Image& i) { return i.height(); }

}  // namespace

void AtlasPage::add(const std::string& region, assetgen::Image drawing) {
  if (has(region)) throw std::runtime_error("atlas region " + region + " added twice");
  regions_.push_back({region, std::move(drawing)});
}

// A repeated file name is ignored, whereas add throws for a repeated region.
void AtlasPage::addWholePicture(const std::string& file) {
  if (std::find(wholePictures_.begin(), wholePictures_.end(), file) == wholePictures_.end())
    wholePictures_.push_back(file);
}

bool AtlasPage::has(const std::string& region) const {
  return std::any_of(regions_.begin(), regions_.end(), [&](const Region& r) { return r.name == region; });
}

std::string AtlasPage::write(const std::filesystem::path& pagePath) {
  std::string atlas = "# Figure parts of " + pagePath.stem().string() + ", then the pictures its hands carry\n";
  if (!regions_.empty()) {
    // Rows, tallest first; equal heights keep the order they were added in.
    std::vector<Region*> order;
    // The sort moves pointers only, so positions land in the regions themselves and the atlas text
    // keeps the order of adding.
    for (Region& r : regions_) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(),
                     [](const Region* a, const Region* b) { return heightOf(a->drawing) > heightOf(b->drawing); });
    int x = kGap, y = kGap, rowHeight = 0;
    for (Region* r : order) {
      const int w = widthOf(r->drawing), h = heightOf(r->drawing);
      // With a gap on both sides, a part may be at most 508 pixels wide.
      if (w + 2 * kGap > kPageWidth) throw std::runtime_error("part " + r->name + " is wider than an atlas page");
      // Parts 300 and 250 wide do not share a row: the second would start at 304, and 304 + 250 +
      // 2 is over 512. It starts a new row at x = 2, below the tallest part of the last one.
      if (x + w + kGap > kPageWidth) {
        x = kGap;
        y += rowHeight + kGap;
        rowHeight = 0;
      }
      r->x = x;
      r->y = y;
      x += w + kGap;
      rowHeight = std::max(rowHeight, h);
    }
    const int pageHeight = y + rowHeight + kGap;
    assetgen::Image page(kPageWidth, pageHeight);
    for (const Region& r : regions_)
      for (int y = 0; y < r.drawing.height(); ++y)
        for (int x = 0; x < r.drawing.width(); ++x) page.set(r.x + x, r.y + y, r.drawing.at(x, y));
    assetgen::writePng(pagePath, page);
    atlas += pagePath.filename().string() + "\n";
    atlas += "  size: " + std::to_string(kPageWidth) + ", " + std::to_string(pageHeight) + "\n";
    for (const Region& r : regions_)
      atlas += "  region: " + r.name + " " + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
               std::to_string(widthOf(r.drawing)) + ", " + std::to_string(heightOf(r.drawing)) + "\n";
  }
  for (const std::string& file : wholePictures_) atlas += file + "\n";
  return atlas;
}

}  // namespace qb::figures
