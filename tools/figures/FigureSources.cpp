/*
 * Reads the figure sources into one Sources value that the builders then only read. Rigs and looks
 * are loaded before the cast, because each cast entry is checked against them; FigureBuilder
 * relies on that check when it looks them up. Motions are kept as raw JSON, and their sets, poses
 * and curves are checked when an animation is built.
 */
#include "figures/FigureSources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "assetdata/Tsv.h"

namespace qb::figures {
namespace fs = std::filesystem;
namespace {

// JSON errors do not know which file they came from, so the path is added here.
Json readJson(const fs::path& path) {
  try {
    return Json::parse(assets::readTextFile(path));
  } catch (const Json::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

// A template because looks are parsed as ordered_json and rigs as plain json, which are different
// types.
template <class AnyJson>
Vec vec(const AnyJson& v) {
  if (!v.is_array() || v.size() != 2) throw std::runtime_error("expected [x, y], got " + v.dump());
  return {v[0].template get<double>(), v[1].template get<double>()};
}

Rig readRig(const Json& doc) {
  Rig rig;
  for (const Json& b : doc.at("bones")) {
    // A bone is a row of name, parent, x and y; a null parent marks a root and is kept as "".
    const std::string parent = b.at(1).is_null() ? "" : b.at(1).get<std::string>();
    rig.bones.push_back({b.at(0).get<std::string>(), parent, {b.at(2).get<double>(), b.at(3).get<double>()}});
  }
  for (const Json& s : doc.at("slots")) {
    RigSlot slot;
    slot.name = s.at("name").get<std::string>();
    slot.bone = s.at("bone").get<std::string>();
    slot.centre = vec(s.at("at"));
    slot.size = vec(s.at("size"));
    slot.shade = s.value("shade", 1.0);
    slot.flipX = s.value("flipX", false);
    slot.itemsOfHand = s.value("items", 0);
    slot.onlyIfFamilyHasIt = s.value("ifFamily", false);
    // A single part takes the slot's own name as its attachment name, and it goes in before those
    // of "parts".
    if (s.contains("part")) slot.attachments.push_back({slot.name, s.at("part").get<std::string>()});
    // Plain json walks an object's keys in sorted order, not file order, so without a "part" the
    // first attachment, and with it the default setup below, is the alphabetically first one.
    if (s.contains("parts"))
      for (const auto& [name, part] : s.at("parts").items()) slot.attachments.push_back({name, part.get<std::string>()});
    // An explicit setup wins. Otherwise the slot starts with its first attachment, or with none
    // when it has no attachments or says "empty": true.
    slot.setup = s.value("setup", slot.attachments.empty() || s.value("empty", false) ? std::string()
                                                                                       : slot.attachments.front().name);
    rig.slots.push_back(std::move(slot));
  }
  return rig;
}

Look readLook(const nlohmann::ordered_json& doc, const std::map<std::string, Look>& earlier) {
  Look look;
  if (doc.contains("extends")) {
    const std::string base = doc.at("extends").get<std::string>();
    auto it = earlier.find(base);
    if (it == earlier.end()) throw std::runtime_error("look extends unknown or later look " + base);
    // Starts as a full copy of the base; the sections below then replace single entries and leave
    // the rest inherited.
    look = it->second;
  }
  if (doc.contains("colours"))
    for (const auto& [k, v] : doc.at("colours").items()) look.colours[k] = v.get<std::string>();
  // A null part is stored as "", which takes off a part inherited from the base look.
  if (doc.contains("parts"))
    for (const auto& [k, v] : doc.at("parts").items()) look.parts[k] = v.is_null() ? "" : v.get<std::string>();
  if (doc.contains("sizes"))
    for (const auto& [k, v] : doc.at("sizes").items()) look.sizes[k] = vec(v);
  if (doc.contains("offsets"))
    for (const auto& [k, v] : doc.at("offsets").items()) look.offsets[k] = vec(v);
  return look;
}

// Fields are split at white space, so none can contain a space. Skipped lines still count, which
// keeps the line number in an error right. The kitchen, dish and stage together may be listed
// once.
std::map<CarriedKey, std::string> readCarried(const fs::path& path) {
  std::map<CarriedKey, std::string> out;
  std::istringstream in(assets::readTextFile(path));
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    CarriedKey key;
    std::string picture;
    if (!(fields >> key.kitchen >> key.dish >> key.stage >> picture))
      throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": expected kitchen, dish, stage, picture");
    if (!out.emplace(key, picture).second)
      throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": listed twice");
  }
  return out;
}

}  // namespace

std::string Sources::partSvg(const std::string& part) const {
  const fs::path file = partsFolder / (part + ".svg");
  if (!fs::is_regular_file(file)) throw std::runtime_error("no part drawing " + file.string());
  return assets::readTextFile(file);
}

Sources loadSources(const fs::path& assetsFolder) {
  const fs::path folder = assetsFolder / "figures";
  Sources s;
  s.partsFolder = folder / "parts";
  s.house = assets::readPalette(assetsFolder / "art" / "palette.tsv");
  const Json rigs = readJson(folder / "rigs.json");
  for (const auto& [name, rig] : rigs.items()) s.rigs[name] = readRig(rig);
  // Looks are read in file order, so that one can extend an earlier one.
  const auto looks = nlohmann::ordered_json::parse(assets::readTextFile(folder / "looks.json"));
  // The right side is evaluated before the new entry is made, so a look that extends itself is
  // refused like one that extends a later look, and circles cannot form.
  for (const auto& [name, look] : looks.items()) s.looks[name] = readLook(look, s.looks);
  const Json cast = readJson(folder / "cast.json");
  for (const auto& [name, c] : cast.items()) {
    CastEntry entry;
    entry.rig = c.at("rig").get<std::string>();
    entry.look = c.at("look").get<std::string>();
    entry.motions = c.at("motions").get<std::string>();
    // One number scales both axes, so 0.5 becomes (0.5, 0.5); a pair sets them apart.
    if (c.contains("scale")) entry.scale = c.at("scale").is_number() ? Vec{c["scale"].get<double>(), c["scale"].get<double>()}
                                                                        : vec(c.at("scale"));
    entry.carried = c.value("carried", "");
    if (!s.rigs.count(entry.rig)) throw std::runtime_error(name + ": unknown rig " + entry.rig);
    if (!s.looks.count(entry.look)) throw std::runtime_error(name + ": unknown look " + entry.look);
    s.cast[name] = entry;
  }
  s.motions = readJson(folder / "motions.json");
  s.carried = readCarried(folder / "carried.tsv");
  return s;
}

}  // namespace qb::figures
