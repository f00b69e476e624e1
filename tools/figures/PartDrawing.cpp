/*
 * Prepares a look's colours and draws a part with them: the palette fills the SVG's placeholders,
 * and the result is rendered at the asked size.
 */
#include "figures/PartDrawing.h"

#include "assetdata/SvgTemplate.h"
#include "assetgen/SvgRender.h"

namespace qb::figures {

assets::Palette lookPalette(const assets::Palette& house, const std::map<std::string, std::string>& colours,
                            double shade) {
  assets::Palette palette = house;
  for (const auto& [name, value] : colours) {
    // "$name" is looked up in the house palette, not in the one being built, so look colours
    // cannot refer to each other.
    const assets::Colour base = value.rfind('$', 0) == 0 ? house.resolve(value.substr(1)) : assets::parseColour(value);
    // A shade of 0.7 mixes in black by 0.3; the black takes the colour's own alpha so that
    // transparency stays.
    palette.colours[name] = shade < 1 ? assets::mix(base, {0, 0, 0, base.a}, static_cast<float>(1 - shade)) : base;
  }
  return palette;
}

assetgen::Image drawPart(const std::string& svg, const assets::Palette& palette, int width, int height, bool flipX,
                         const std::string& where) {
  static const std::map<std::string, std::string> kNoParameters, kNoFonts;
  const std::string filled = assets::fillTemplate(svg, {kNoParameters, palette, kNoFonts}, where);
  assetgen::Image drawn = assetgen::SvgDocument(filled, where).render(width, height);
  if (!flipX) return drawn;
  assetgen::Image mirrored(width, height);
  // Column 0 of a drawing 4 wide goes to column 3.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) mirrored.set(width - 1 - x, y, drawn.at(x, y));
  return mirrored;
}

}  // namespace qb::figures
