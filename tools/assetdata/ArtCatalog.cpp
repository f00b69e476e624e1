/*
 * Builds the art catalog by joining each family's picture table with the manifest, which supplies
 * the picture sizes, and with the family's word table. Every row is parsed into layers once, then
 * expanded into one or more numbered names, and each name gets its own placed layers and
 * parameters. Templates are loaded along the way and shared through the catalog by file path.
 * Helpers throw plain messages, and readArtCatalog adds the table and line to those raised while
 * handling a row. When a picture is drawn, layerParams narrows its parameters to one layer's view.
 */
#include "assetdata/ArtCatalog.h"

#include <algorithm>
#include <stdexcept>

#include "assetdata/AssetNames.h"
#include "assetdata/Tsv.h"

namespace qb::assets {
namespace {

namespace fs = std::filesystem;

using Words = std::map<std::string, std::vector<std::string>>;  // key -> words in LanNo order

// A family without the file gets an empty map, which is an error only once a parameter asks for a
// word.
Words readWords(const fs::path& path) {
  Words words;
  if (!fs::exists(path)) return words;
  const TsvTable table = readTsv(path);
  const std::size_t key = table.column("key");
  std::vector<std::size_t> columns;
  // Columns are looked up by heading but stored in kLanguageColumns order, so texts[i] is language
  // i + 1 however the table arranges them. parseParams indexes by that rule.
  for (const char* language : kLanguageColumns) columns.push_back(table.column(language));
  for (const auto& row : table.rows) {
    std::vector<std::string> texts;
    for (std::size_t c : columns) texts.push_back(unescapeLineBreaks(row.cells[c]));
    if (!words.emplace(row.cells[key], std::move(texts)).second) {
      throw std::runtime_error(path.string() + ":" + std::to_string(row.line) + ": repeated key " + row.cells[key]);
    }
  }
  return words;
}

// x,y,w,h in picture pixels, each may instead be a percentage of the
// picture's width (x, w) or height (y, h); a fifth value turns the layer
// clockwise by that many degrees about the rectangle's centre.
struct Place {
  Rect rect;
  double turn = 0;
};

double parseDegrees(const std::string& text) {
  const auto degrees = parseNumber(text);
  if (!degrees) throw std::runtime_error("a layer's turn is in degrees: '" + text + "'");
  return *degrees;
}

// Only the syntax is checked here; placeLayers checks the bounds.
Place parsePlace(const std::string& text, int width, int height) {
  const auto parts = splitOn(text, ',');
  if (parts.size() != 4 && parts.size() != 5) throw std::runtime_error("a layer's place is x,y,w,h[,degrees]: '" + text + "'");
  int values[4];
  for (int i = 0; i < 4; ++i) {
    const std::string& part = parts[static_cast<std::size_t>(i)];
    if (!part.empty() && part.back() == '%') {
      const int whole = i % 2 == 0 ? width : height;
      // Adding 50 before the integer division rounds to the nearest pixel, halves upwards: 50% of
      // 25 is (1250 + 50) / 100 = 13.
      values[i] = (parseUnsigned(part.substr(0, part.size() - 1)) * whole + 50) / 100;
    } else {
      values[i] = parseUnsigned(part);
    }
  }
  return {{values[0], values[1], values[2], values[3]}, parts.size() == 5 ? parseDegrees(parts[4]) : 0.0};
}

struct LayerText {
  std::string file, place;  // place empty: the whole picture
  std::string role;
};

// Splits "file[:role][@place]" items joined by '+'. In family "people",
// "person.svg:dad@0,0,50%,100%+buttons/round.svg" gives people/person.svg with role "dad" and that
// place, then buttons/round.svg over the whole picture.
std::vector<LayerText> parseLayers(const std::string& text, const std::string& family) {
  std::vector<LayerText> layers;
  for (const auto& part : splitOn(text, '+')) {
    const auto at = part.find('@');
    // Without an '@', at is npos and substr takes the whole part. The role is searched for only in
    // front of the '@'.
    std::string file = part.substr(0, at), role;
    if (const auto colon = file.find(':'); colon != std::string::npos) {
      role = file.substr(colon + 1);
      file.resize(colon);
      if (role.empty()) throw std::runtime_error("empty role in '" + part + "'");
    }
    if (file.empty()) throw std::runtime_error("empty layer in '" + text + "'");
    // A file with a slash is already relative to the art root, which lets one family use another's
    // template.
    layers.push_back({file.find('/') == std::string::npos ? family + "/" + file : file,
                      at == std::string::npos ? "" : part.substr(at + 1), role});
  }
  return layers;
}

// Runs once per picture, not once per row, because percentages depend on the size of the picture
// being filled.
std::vector<ArtLayer> placeLayers(const std::vector<LayerText>& layers, const Picture& picture) {
  std::vector<ArtLayer> placed;
  for (const auto& layer : layers) {
    ArtLayer out{layer.file, std::nullopt, 0.0, layer.role};
    if (!layer.place.empty()) {
      const Place place = parsePlace(layer.place, picture.width, picture.height);
      const Rect& r = place.rect;
      // The rectangle is tested as it lies before turning; the turn plays no part in the bounds.
      if (r.width < 1 || r.height < 1 || r.x + r.width > picture.width || r.y + r.height > picture.height) {
        throw std::runtime_error(layer.file + " is placed outside " + picture.name);
      }
      out.place = r;
      out.turn = place.turn;
    }
    placed.push_back(std::move(out));
  }
  return placed;
}

// key=value;key=value. A value "@key" is that word in the language of the
// name's first number; {{n}} and {{n2}} in a value are the name's numbers.
std::map<std::string, std::string> parseParams(const std::string& text, const std::vector<int>& numbers,
                                               const Words& words) {
  std::map<std::string, std::string> params;
  if (!numbers.empty()) params["n"] = std::to_string(numbers[0]);
  if (numbers.size() > 1) params["n2"] = std::to_string(numbers[1]);
  if (text.empty()) return params;
  for (const auto& pair : splitOn(text, ';')) {
    const auto eq = pair.find('=');
    if (eq == std::string::npos || eq == 0) throw std::runtime_error("a parameter is key=value: '" + pair + "'");
    std::string value = pair.substr(eq + 1);
    // params also holds the pairs read so far, so a value can use an earlier key of the same row
    // in the same way, but not a later one.
    for (const auto& [key, number] : params) value = replaceAll(value, "{{" + key + "}}", number);
    // The lookup follows the substitution, so the numbers can choose the key: for numbers 2 and 5,
    // "@day{{n2}}" becomes "@day5" and yields its French text. Placeholders inside the word itself
    // are not filled.
    if (!value.empty() && value.front() == '@') {
      if (numbers.empty() || numbers[0] < 1 || numbers[0] > 8) {
        throw std::runtime_error("the word " + value + " needs a name numbered by language 1..8");
      }
      const auto word = words.find(value.substr(1));
      if (word == words.end()) throw std::runtime_error("words.tsv has no key " + value.substr(1));
      value = word->second[static_cast<std::size_t>(numbers[0] - 1)];
    }
    // Assignment lets a later pair replace an earlier one with the same key, including n and n2.
    params[pair.substr(0, eq)] = unescapeLineBreaks(value);
  }
  return params;
}

std::vector<fs::path> familyFolders(const fs::path& artRoot) {
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(artRoot)) {
    if (entry.is_directory() && fs::exists(entry.path() / "pictures.tsv")) folders.push_back(entry.path());
  }
  // Directory iteration has no specified order. Sorting makes the reading order, and so which of
  // two clashing rows is reported, the same on each run.
  std::sort(folders.begin(), folders.end());
  return folders;
}

}  // namespace

// Starts from all the picture's parameters, so plain keys serve as defaults. With role "dad",
// hat=red and dad.hat=blue give hat=blue, and dad.hat itself stays in the result.
std::map<std::string, std::string> layerParams(const ArtPicture& picture, const ArtLayer& layer) {
  auto params = picture.params;
  if (layer.role.empty()) return params;
  const std::string prefix = layer.role + ".";
  for (const auto& [key, value] : picture.params) {
    if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0) params[key.substr(prefix.size())] = value;
  }
  return params;
}

// The pointer refers into the map. It stays valid while other entries are added, but not once the
// entry or the catalog is gone.
const ArtPicture* ArtCatalog::find(const std::string& name) const {
  const auto it = pictures.find(name);
  return it == pictures.end() ? nullptr : &it->second;
}

ArtCatalog readArtCatalog(const fs::path& artRoot, const std::vector<Picture>& manifest) {
  std::map<std::string, const Picture*> sizes;
  // These pointers refer to the caller's manifest and are used only during this call.
  for (const auto& p : manifest) sizes[p.name] = &p;
  ArtCatalog catalog;
  catalog.palette = readPalette(artRoot / "palette.tsv");
  for (const fs::path& folder : familyFolders(artRoot)) {
    const std::string family = folder.filename().string();
    const Words words = readWords(folder / "words.tsv");
    const TsvTable table = readTsv(folder / "pictures.tsv");
    const std::size_t name = table.column("name"), numbers = table.column("numbers"), layers = table.column("layers"),
                      params = table.column("params");
    for (const auto& row : table.rows) {
      const std::string where = family + "/pictures.tsv:" + std::to_string(row.line);
      try {
        const auto rowLayers = parseLayers(row.cells[layers], family);
        for (const auto& layer : rowLayers) {
          if (catalog.templates.count(layer.file)) continue;
          if (!fs::exists(artRoot / layer.file)) throw std::runtime_error("no template " + layer.file);
          catalog.templates[layer.file] = readTextFile(artRoot / layer.file);
        }
        // One row can draw many pictures: they share its layer texts, but each has its own size
        // and numbers.
        for (const auto& named : expandNumbered(row.cells[name], row.cells[numbers])) {
          const auto size = sizes.find(named.name);
          if (size == sizes.end()) throw std::runtime_error("the manifest has no picture " + named.name);
          ArtPicture picture{family, where, placeLayers(rowLayers, *size->second),
                             parseParams(row.cells[params], named.numbers, words)};
          // emplace would silently keep the first entry, so the clash has to be caught beforehand.
          // The family count then includes only pictures really added.
          if (const auto* earlier = catalog.find(named.name)) {
            throw std::runtime_error(named.name + " is drawn already by " + earlier->where);
          }
          catalog.pictures.emplace(named.name, std::move(picture));
          ++catalog.familySizes[family];
        }
      } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
      }
    }
  }
  return catalog;
}

}  // namespace qb::assets
