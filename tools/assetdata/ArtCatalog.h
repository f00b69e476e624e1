#pragma once
// The drawn art under assets/art/: one folder per family, each with a
// pictures.tsv naming the pictures it draws, the SVG templates they are drawn
// from and their parameters, and optionally a words.tsv with the words of
// its pictures in the eight languages. See assets/README.md.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assetdata/Manifest.h"
#include "assetdata/Palette.h"

namespace qb::assets {

// One template drawn into the picture: over the whole picture, or into a
// rectangle of it (picture pixels), turned about the rectangle's centre.
// A layer with a role ("person.svg:dad") reads the row's "dad.key"
// parameters as its "key" ones, so one template can be drawn twice in a
// picture with parameters of its own.
struct ArtLayer {
  std::string file;  // relative to assets/art/, e.g. "buttons/round.svg"
  std::optional<Rect> place;
  double turn = 0;  // degrees, clockwise
  std::string role;
};

struct ArtPicture {
  std::string family;
  std::string where;  // "buttons/pictures.tsv:12", for messages
  std::vector<ArtLayer> layers;
  // The row's parameters with words looked up, plus n (and n2) when the
  // name has numbers.
  std::map<std::string, std::string> params;
};

// The parameters a layer is filled with: the picture's, with its role's
// "role.key" values standing in for "key".
std::map<std::string, std::string> layerParams(const ArtPicture& picture, const ArtLayer& layer);

struct ArtCatalog {
  std::map<std::string, ArtPicture> pictures;    // by picture name
  std::map<std::string, std::string> templates;  // file -> its text, each read once
  std::map<std::string, int> familySizes;        // family -> pictures it draws
  Palette palette;

  const ArtPicture* find(const std::string& name) const;
};

// The languages of words.tsv, in LanNo order (1..8).
inline constexpr const char* kLanguageColumns[] = {"en", "fr", "es", "de", "ru", "pt", "it", "zh"};

// Reads assets/art/palette.tsv and every <family>/pictures.tsv. Throws
// std::runtime_error naming the table and line of a row that names a
// picture the manifest lacks, claims a picture another row claims, names a
// missing template, places a layer outside the picture, has a malformed
// parameter, or asks for a word its words.tsv lacks.
ArtCatalog readArtCatalog(const std::filesystem::path& artRoot, const std::vector<Picture>& manifest);

}  // namespace qb::assets
