// Labels: the content layer's FreeType bitmap, kept as a texture until the
// label's text or looks change.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/content/Label.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {

// Everything that shapes a label's pixels.
std::string labelSignature(const Label& l) {
  std::ostringstream s;
  const Color3 c = l.color();
  const Color4 o = l.outlineColor(), sh = l.shadowColor();
  s << l.string() << '\x1f' << l.fontName() << '|' << l.isSystemFont() << '|' << l.fontSize() << '|' << l.isBold()
    << l.isItalic() << '|' << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << '|' << l.outlineWidth() << ','
    << int(o.r) << ',' << int(o.g) << ',' << int(o.b) << ',' << int(o.a) << '|' << l.hasShadow() << ',' << int(sh.r)
    << ',' << int(sh.g) << ',' << int(sh.b) << ',' << int(sh.a) << ',' << l.shadowOffset().x << ','
    << l.shadowOffset().y << '|' << int(l.horizontalAlignment()) << int(l.verticalAlignment()) << '|'
    << l.dimensions().width << 'x' << l.dimensions().height << '|' << l.lineSpacing();
  return s.str();
}

}  // namespace

void SceneRenderer::drawLabel(Label& label, const Inherited& here) {
  if (label.string().empty() || here.alpha * label.opacity() < 0.5f) return;
  // A parked label is not rasterised; the margin holds its outline and
  // shadow, which reach past its box.
  const float margin = std::max(label.fontSize(), 0.0f) + label.outlineWidth() +
                       std::fabs(label.shadowOffset().x) + std::fabs(label.shadowOffset().y);
  const Size box = label.contentSize();
  if (!onOutput(here.toPixels, {{-margin, -margin}, {box.width + 2 * margin, box.height + 2 * margin}})) return;
  const TextTextures::Text* text =
      texts_.get(TextTextures::keyFor(&label, "label"), labelSignature(label), [&label] { return label.rasterize(); });
  if (!text) return;
  // The text colour is in the bitmap: only the ancestors' tint and the
  // label's opacity apply here.
  const SDL_Color color{std::uint8_t(std::lround(here.red * 255)), std::uint8_t(std::lround(here.green * 255)),
                        std::uint8_t(std::lround(here.blue * 255)),
                        std::uint8_t(std::lround(here.alpha * label.opacity()))};
  drawText(*text, {0, label.contentSize().height}, here.toPixels, color);
}

}  // namespace engine
