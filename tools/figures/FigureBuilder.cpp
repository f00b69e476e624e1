/*
 * Joins a rig's bones and slots, a look's parts, colours and sizes, and a motion set, as the cast
 * entry picks them, into one skeleton's JSON, atlas and page picture. Builder walks the rig's
 * slots from back to front, and each slot it keeps records its name, attachments and place in the
 * draw order. Animations are built after that walk, since they keep just the channels whose bones,
 * slots and attachments were recorded. Output files come last, so a bad slot, part or motion stops
 * the figure before any file is touched.
 */
#include "figures/FigureBuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>

#include "figures/AtlasPage.h"
#include "figures/MotionBuilder.h"
#include "figures/PartDrawing.h"

namespace qb::figures {
namespace fs = std::filesystem;
namespace {

using Ordered = nlohmann::ordered_json;

// Pixels of atlas per design unit: the game draws at its design size.
constexpr double kDensity = 1.0;

double rounded(double v) { return std::round(v * 100.0) / 100.0; }

// The size a PNG's header gives.
Vec sizeOfPicture(const fs::path& file) {
  // A PNG opens with an 8-byte signature and the IHDR chunk, whose type is at offset 12, width at
  // 16 and height at 20, so 24 bytes are enough. A shorter file puts the stream in its fail state
  // and is refused.
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!in || !std::equal(kSignature, kSignature + 8, header) || std::string(header + 12, header + 16) != "IHDR")
    throw std::runtime_error("cannot read the carried picture " + file.string());
  const auto bigEndian = [&](int at) {
    return double((std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
                  (std::uint32_t(header[at + 2]) << 8) | std::uint32_t(header[at + 3]));
  };
  return {bigEndian(16), bigEndian(20)};
}

// Good for one write() call, as the collected slots and page regions are not reset. It holds
// references and pointers into the skeleton and the sources, so both must outlive it.
class Builder {
 public:
  Builder(const assets::SkeletonDef& def, const Sources& sources, const fs::path& folder)
      : def_(def), sources_(sources), folder_(folder) {
    auto cast = sources.cast.find(def.name);
    if (cast == sources.cast.end()) throw std::runtime_error("cast.json has no figure for it");
    cast_ = cast->second;
    rig_ = &sources.rigs.at(cast_.rig);
    look_ = &sources.looks.at(cast_.look);
    familySlots_.insert(def.slots.begin(), def.slots.end());
    for (const RigBone& b : rig_->bones) boneAt_[b.name] = b.at;
  }

  void write() {
    Ordered doc;
    doc["name"] = def_.name;
    doc["size"] = {def_.width, def_.height};
    doc["colour"] = def_.colour;
    doc["caption"] = def_.caption;
    doc["bones"] = bones();
    // Must run before the family check, the slot lists and animations(), which read what addSlot
    // records.
    for (const RigSlot& slot : rig_->slots) addSlot(slot);
    for (const std::string& family : def_.slots)
      if (!emitted_.count(family)) throw std::runtime_error("the rig " + cast_.rig + " has no place for slot " + family);
    // Part slots come first and the family's slots follow in catalogue order, wherever the rig has
    // them; the rig's back-to-front order is kept in drawOrder instead.
    Ordered slots = Ordered::array();
    for (const Ordered& s : partSlots_) slots.push_back(s);
    for (const std::string& family : def_.slots) slots.push_back(familySlotJson_.at(family));
    doc["slots"] = slots;
    doc["hidden"] = def_.hidden;
    doc["drawOrder"] = drawOrder_;
    doc["attachments"] = attachments_;
    doc["defaultMix"] = mixOf(sources_.motions, cast_.motions);
    doc["animations"] = animations();
    const std::string atlas = page_.write(folder_ / (def_.name + ".png"));
    writeText(folder_ / (def_.name + ".atlas"), atlas);
    writeText(folder_ / (def_.name + ".json"), doc.dump(1) + "\n");
  }

 private:
  Vec scaled(Vec v) const { return {v.x * cast_.scale.x, v.y * cast_.scale.y}; }

  Vec boneAt(const std::string& bone) const {
    auto it = boneAt_.find(bone);
    if (it == boneAt_.end()) throw std::runtime_error("a slot hangs from unknown bone " + bone);
    return it->second;
  }

  // Joints are written relative to their parent, after scaling: a parent at (0, 100), a child at
  // (10, 150) and a scale of 0.5 give the child x 5, y 25. A root is taken from (0, 0).
  Ordered bones() const {
    Ordered out = Ordered::array();
    for (const RigBone& b : rig_->bones) {
      Ordered bone;
      bone["name"] = b.name;
      const Vec parent = b.parent.empty() ? Vec{} : boneAt(b.parent);
      if (!b.parent.empty()) bone["parent"] = b.parent;
      const Vec local = scaled({b.at.x - parent.x, b.at.y - parent.y});
      bone["x"] = rounded(local.x);
      bone["y"] = rounded(local.y);
      out.push_back(bone);
    }
    return out;
  }

  // The part file an attachment draws, or "" when the look wears none.
  std::string partFor(const RigAttachment& a) const {
    // A plain name is the part itself, while "@hat" asks the look for its hat. A role the look
    // lacks and a role set to "" both give "", and addSlot then skips the attachment.
    if (a.part.empty() || a.part.front() != '@') return a.part;
    auto it = look_->parts.find(a.part.substr(1));
    return it == look_->parts.end() ? "" : it->second;
  }

  // A slot the family lists is emitted even without drawings, so that write() finds its name; any
  // other slot with nothing to draw is dropped.
  void addSlot(const RigSlot& slot) {
    if (slot.itemsOfHand) return addHandItems(slot);
    const bool family = familySlots_.count(slot.name) > 0;
    if (slot.onlyIfFamilyHasIt && !family) return;
    // The look's size replaces the rig's, while its offset is added to the rig's centre.
    const Vec size = look_->sizes.count(slot.name) ? look_->sizes.at(slot.name) : slot.size;
    const Vec offset = look_->offsets.count(slot.name) ? look_->offsets.at(slot.name) : Vec{};
    const Vec centre{slot.centre.x + offset.x, slot.centre.y + offset.y};
    Ordered drawings = Ordered::object();
    for (const RigAttachment& a : slot.attachments) {
      const std::string part = partFor(a);
      if (part.empty()) continue;
      const std::string region = slot.name + "-" + a.name;
      const Vec drawn = scaled(size);
      // Whole pixels, at least 1: 0.3 units gives 1 pixel and 12.4 gives 12. The placement gets
      // the size from before this rounding, so proportions do not follow the pixel grid.
      const int w = std::max(1, int(std::lround(drawn.x * kDensity))), h = std::max(1, int(std::lround(drawn.y * kDensity)));
      const assets::Palette palette = lookPalette(sources_.house, look_->colours, slot.shade);
      page_.add(region, drawPart(sources_.partSvg(part), palette, w, h, slot.flipX, "part " + part + " of slot " + slot.name));
      drawings[a.name] = placement(region, slot.bone, scaled(centre), drawn);
      attachmentNames_[slot.name].insert(a.name);
    }
    if (drawings.empty() && !family) return;  // nothing of it on this look
    Ordered s;
    s["name"] = slot.name;
    s["bone"] = slot.bone;
    // The look may not wear the setup attachment; the slot then starts empty instead of naming
    // something it lacks.
    if (!slot.setup.empty() && drawings.contains(slot.setup)) s["attachment"] = slot.setup;
    if (!drawings.empty()) attachments_[slot.name] = drawings;
    emit(slot.name, s, family);
  }

  // The family's hand-item slots of that hand: each shows its dish picture
  // standing on the hand, fitted into the slot's box.
  void addHandItems(const RigSlot& slot) {
    static const std::regex kItem(R"(P_([12])_Food_(\d+)_(un|fry|brn|chp))");
    for (const std::string& name : def_.slots) {
      std::smatch m;
      if (!std::regex_match(name, m, kItem) || std::stoi(m[1]) != slot.itemsOfHand) continue;
      auto picture = sources_.carried.find({cast_.carried, std::stoi(m[2]), m[3]});
      if (picture == sources_.carried.end())
        throw std::runtime_error("carried.tsv has no picture for " + name + " in the " + cast_.carried + " kitchen");
      const Vec natural = sizeOfPicture(folder_ / picture->second);
      const Vec box = scaled(slot.size);
      // The smaller ratio fits both sides and keeps the shape: 200 x 100 in a 50 x 50 box gives
      // min(0.25, 0.5) = 0.25, drawn 50 x 25.
      const double fit = std::min(box.x / natural.x, box.y / natural.y);
      const Vec drawn{natural.x * fit, natural.y * fit};
      const Vec stand = scaled(slot.centre);  // the bottom of the dish rests here
      const std::string region = fs::path(picture->second).stem().string();
      page_.addWholePicture(picture->second);
      // A placement takes the centre and y points up, so a dish 25 high is centred 12.5 above the
      // point it stands on.
      Ordered a = placement(region, slot.bone, {stand.x, stand.y + drawn.y / 2}, drawn);
      attachments_[name] = Ordered::object({{region, a}});
      attachmentNames_[name].insert(region);
      Ordered s;
      s["name"] = name;
      s["bone"] = slot.bone;
      s["attachment"] = region;
      emit(name, s, true);
    }
  }

  // An attachment centred at `at` (figure space, scaled) on its bone,
  // `drawn` design units in size.
  Ordered placement(const std::string& region, const std::string& bone, Vec at, Vec drawn) const {
    // Bones are written with a position and no rotation or scale, so a difference in figure space
    // is also the offset on the bone: centre (12, 40) on a joint at (10, 50) gives (2, -10).
    const Vec joint = scaled(boneAt(bone));
    Ordered a;
    a["region"] = region;
    a["x"] = rounded(at.x - joint.x);
    a["y"] = rounded(at.y - joint.y);
    a["width"] = rounded(drawn.x);
    a["height"] = rounded(drawn.y);
    return a;
  }

  // Two rig slots of one name, or two item slots for one hand, could emit the same name; it would
  // then stand twice in the draw order.
  void emit(const std::string& name, const Ordered& slot, bool family) {
    if (!emitted_.insert(name).second) throw std::runtime_error("slot " + name + " made twice");
    drawOrder_.push_back(name);
    if (family) familySlotJson_[name] = slot;
    else partSlots_.push_back(slot);
  }

  Ordered animations() const {
    FigureParts parts;
    // These answer from what the slot walk recorded, so keys for parts this look does not wear
    // fall away.
    parts.hasBone = [this](const std::string& b) { return boneAt_.count(b) > 0; };
    parts.hasSlot = [this](const std::string& s) { return emitted_.count(s) > 0; };
    parts.hasAttachment = [this](const std::string& s, const std::string& a) {
      auto it = attachmentNames_.find(s);
      return it != attachmentNames_.end() && it->second.count(a) > 0;
    };
    Ordered out = Ordered::object();
    for (const auto& [name, seconds] : def_.animations)
      out[name] = buildAnimation(sources_.motions, cast_.motions, name, seconds, parts);
    return out;
  }

  static void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }

  const assets::SkeletonDef& def_;
  const Sources& sources_;
  fs::path folder_;
  CastEntry cast_;
  const Rig* rig_ = nullptr;
  const Look* look_ = nullptr;
  std::set<std::string> familySlots_;
  std::map<std::string, Vec> boneAt_;
  AtlasPage page_;
  std::vector<Ordered> partSlots_;
  std::map<std::string, Ordered> familySlotJson_;
  std::set<std::string> emitted_;
  std::map<std::string, std::set<std::string>> attachmentNames_;
  Ordered drawOrder_ = Ordered::array();
  Ordered attachments_ = Ordered::object();
};

}  // namespace

void writeFigure(const assets::SkeletonDef& skeleton, const Sources& sources, const fs::path& folder) {
  try {
    // Messages thrown inside do not all say which skeleton failed, so its name is put in front
    // here.
    Builder(skeleton, sources, folder).write();
  } catch (const std::exception& e) {
    throw std::runtime_error(skeleton.name + ": " + e.what());
  }
}

}  // namespace qb::figures
