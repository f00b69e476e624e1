#pragma once
// How readable the labels of one drawn frame are.
//
// Rules:
// - a label is read when it is drawn (visible, opacity above 0, some ink in
//   its text) and some of its ink lies on the output, inside the scroll-view
//   clip it is drawn in;
// - the backdrop is the last translucent picture or panel drawn over the
//   whole output (an open popup's); labels drawn before it are covered on
//   purpose and are not read;
// - contrast: the label's fill colour as drawn (its opacity and its
//   ancestors' tint applied) against what was drawn under its glyphs before
//   it, or against its own outline when it has one; the ratio of the web's
//   accessibility guidelines, from the mean linear colour of each side;
// - a label needs 4.5:1, or 3:1 when its text is 24 design units or larger
//   (font size times the label's drawn vertical scale);
// - cover: the share of a label's box under opaque pictures or panels drawn
//   after it (opaque: 90 % or more of the pixel's alpha after opacity); more
//   than a tenth fails. A label hidden whole is not visible and not read
//   (the story lays each page's strip over the last page's sentence).
#include <string>
#include <vector>

#include "engine/content/RgbaImage.h"
#include "engine/core/Director.h"
#include "engine/render/Pixels.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

struct LabelReading {
  static constexpr double kNeeded = 4.5, kNeededLarge = 3.0, kLargeText = 24, kMostCovered = 0.1;
  static constexpr double kHidden = 0.99;

  std::string path;  // node names from the scene down, '/'-separated
  std::string text;
  double size = 0;  // design units
  Rgba fill;        // as drawn
  Rgba under;       // mean colour under the glyphs (or the outline)
  double contrast = 21;
  double needed = kNeeded;
  double covered = 0;  // 0..1

  bool contrastFails() const { return contrast < needed; }
  bool coverFails() const { return covered > kMostCovered; }
  bool fails() const { return contrastFails() || coverFails(); }
};

struct ReadabilityReport {
  std::vector<LabelReading> labels;  // in drawing order
  std::vector<LabelReading> failing() const;
};

// Draws what the director shows with `renderer` (whose SDL renderer must be
// readable: a software canvas) and reads every label of the frame.
ReadabilityReport readFrame(SceneRenderer& renderer, const Director& director,
                            const PictureLoader& pictures = enginePictureLoader());

}  // namespace engine
