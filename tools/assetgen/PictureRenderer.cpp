#include "assetgen/PictureRenderer.h"

#include "assetdata/Palette.h"
#include "assetdata/SvgTemplate.h"
#include "assetgen/DevCaptions.h"
#include "assetgen/StandIn.h"
#include "assetgen/SvgComposer.h"
#include "assetgen/SvgRender.h"

namespace qb::assetgen {
namespace {

std::vector<FilledLayer> familyLayers(const assets::Picture& p, const assets::ArtPicture& art, const RenderSources& s) {
  std::vector<FilledLayer> layers;
  for (const auto& layer : art.layers) {
    // Every template may also use the picture's own size, caption and colour.
    auto params = assets::layerParams(art, layer);
    // emplace leaves an existing key alone, so a value layerParams has set under one of these
    // names wins over the picture's own.
    params.emplace("width", std::to_string(p.width));
    params.emplace("height", std::to_string(p.height));
    params.emplace("caption", p.caption);
    params.emplace("colour", assets::toHex(p.colour));
    const assets::TemplateValues values{params, s.art.palette, s.fontFamilies};
    const std::string where = art.where + " (" + layer.file + " for " + p.name + ")";
    layers.push_back({assets::fillTemplate(s.art.templates.at(layer.file), values, where), layer.place, where, layer.turn});
  }
  return layers;
}

}  // namespace

RenderedPicture renderPicture(const assets::Picture& p, const RenderSources& sources, CaptionFont* devCaptions) {
  const auto* art = sources.art.find(p.name);
  const auto layers = art ? familyLayers(p, *art, sources)
                          : std::vector<FilledLayer>{{standInSvg(p, sources.fontFamilies), std::nullopt, p.name + " (stand-in)"}};
  // Image has no default constructor, so a transparent one fills the field until the rendered one
  // replaces it.
  RenderedPicture out{composePicture(layers, p.width, p.height), Image(p.width, p.height)};
  // Renders the same text that is returned, so document and pixels agree.
  out.image = SvgDocument(out.svg, p.name).render(p.width, p.height);
  if (devCaptions) drawDevCaption(out.image, p, *devCaptions);
  return out;
}

}  // namespace qb::assetgen
