/*
 * Loads the art, font families and caption faces once, then has worker threads draw the pictures
 * and write them out. The workers share those inputs without changing them and claim pictures
 * through an atomic counter. The first error recorded stops further claims and is thrown again
 * once the threads have joined.
 */
#include "assetgen/PictureJobs.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "assetdata/ArtCatalog.h"
#include "assetgen/CaptionFont.h"
#include "assetgen/FontFamilies.h"
#include "assetgen/OutputFiles.h"
#include "assetgen/PictureRenderer.h"
#include "assetgen/PngWriter.h"

namespace qb::assetgen {
namespace {

namespace fs = std::filesystem;

// Developer captions: the CJK face covers Latin, Cyrillic and Chinese; the
// fallbacks cover the symbols it lacks.
constexpr const char* kCaptionFont = "fonts/NotoSansCJKsc-Regular.otf";

// The order matters: CaptionFont tries faces from the front, so a fallback is used just for
// characters the first face lacks.
std::vector<assets::FontFace> captionFaces(const assets::FontMap& map) {
  const auto primary = map.find("file", kCaptionFont);
  if (!primary) throw std::runtime_error(std::string("fonts.map has no ") + kCaptionFont);
  std::vector<assets::FontFace> faces{primary->bold};
  for (const auto& fallback : map.fallbacks()) faces.push_back(fallback.bold);
  return faces;
}

}  // namespace

PictureReport renderPictures(const std::vector<assets::Picture>& pictures, const fs::path& source,
                             const assets::FontMap& fonts, const PictureOutput& out) {
  const auto art = assets::readArtCatalog(source / "art", pictures);
  const auto families = fontFamilies(fonts);
  const auto faces = captionFaces(fonts);
  const RenderSources sources{art, families};
  // Must come before the workers start, or it would delete their output.
  if (!out.svg.empty()) resetFolder(out.svg);

  std::atomic<std::size_t> next{0};
  std::mutex errorLock;
  std::string firstError;
  const auto worker = [&] {
    try {
      std::unique_ptr<CaptionFont> captions;
      // Made inside the try, so a face that cannot be opened is recorded as an error; an exception
      // leaving a thread would end the program.
      if (out.devCaptions) captions = std::make_unique<CaptionFont>(faces);
      // The atomic increment gives each index to one worker. With 3 pictures the indices 0, 1 and
      // 2 are drawn, and a worker that gets 3 or more ends.
      for (std::size_t i = next++; i < pictures.size(); i = next++) {
        const auto& p = pictures[i];
        const auto picture = renderPicture(p, sources, captions.get());
        writePng((p.set == assets::AssetSet::Pack ? out.pack : out.assets) / p.name, picture.image);
        if (!out.svg.empty()) writeFile(out.svg / fs::path(p.name).replace_extension(".svg"), picture.svg);
      }
    } catch (const std::exception& e) {
      std::lock_guard lock(errorLock);
      if (firstError.empty()) firstError = e.what();
      // Moves the counter past the end: other workers finish the picture in hand and claim no
      // more.
      next = pictures.size();
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < out.jobs; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  // Needs no lock, since the joined threads can no longer write to it.
  if (!firstError.empty()) throw std::runtime_error(firstError);

  PictureReport report{art.familySizes, static_cast<int>(pictures.size()) - static_cast<int>(art.pictures.size())};
  return report;
}

}  // namespace qb::assetgen
