// SkeletonData::parseJson: the JSON form described in SkeletonData.h.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/content/SkeletonData.h"

namespace engine {
namespace {

using nlohmann::json;

// A value of the wrong type counts as missing, which lets one malformed field fall back without
// failing the whole skeleton.
float toFloat(const json& v, float fallback) { return v.is_number() ? v.get<float>() : fallback; }
float field(const json& object, const char* key, float fallback) {
  return object.is_object() && object.contains(key) ? toFloat(object[key], fallback) : fallback;
}
std::string text(const json& object, const char* key) {
  return object.is_object() && object.contains(key) && object[key].is_string() ? object[key].get<std::string>()
                                                                              : std::string();
}

// Accepts the three colour forms. In an array or a hex text, channels that are absent or
// unreadable keep the default of ColorF; in an object they become 1. The result is clamped, so an
// array entry of 3 ends as 1.
ColorF parseColour(const json& v) {
  ColorF c{};
  float* channels[] = {&c.r, &c.g, &c.b, &c.a};
  if (v.is_array()) {
    for (std::size_t i = 0; i < 4 && i < v.size(); ++i) *channels[i] = toFloat(v[i], *channels[i]);
  } else if (v.is_object()) {
    c = {field(v, "r", 1), field(v, "g", 1), field(v, "b", 1), field(v, "a", 1)};
  } else if (v.is_string()) {
    const std::string hex = v.get<std::string>();
    // Reads two digits per channel: "FF8000" gives r = 1, g = 128/255 (about 0.5) and b = 0, and
    // alpha keeps its default because a fourth pair needs eight characters. An odd last digit is
    // ignored.
    for (std::size_t i = 0; i < 4 && 2 * i + 2 <= hex.size(); ++i) {
      char* end = nullptr;
      const std::string pair = hex.substr(2 * i, 2);
      const long value = std::strtol(pair.c_str(), &end, 16);
      // The pair counts only when both characters were consumed, so "4G" leaves its channel alone
      // instead of storing 4.
      if (end == pair.c_str() + 2) *channels[i] = static_cast<float>(value) / 255.0f;
    }
  }
  auto clamp01 = [](float f) { return std::clamp(f, 0.0f, 1.0f); };
  return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}

// The latest "time" anywhere inside a keyframe-style animation.
float latestTime(const json& v, int depth = 0) {
  // Bounds the recursion on deeply nested input; times below this depth are not counted.
  if (depth > 32) return 0;
  float latest = 0;
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      // A "time" entry is read as a number and not searched further; one that is not a number
      // counts as 0.
      if (it.key() == "time") latest = std::max(latest, toFloat(it.value(), 0));
      else latest = std::max(latest, latestTime(it.value(), depth + 1));
    }
  } else if (v.is_array()) {
    for (const json& item : v) latest = std::max(latest, latestTime(item, depth + 1));
  }
  return latest;
}

// Unknown names, arrays of another length and arrays holding a non-number all end in the default
// curve. The caller must pass an object.
SkeletonCurve parseCurve(const json& key) {
  if (!key.contains("curve")) return {};
  const json& c = key["curve"];
  if (c.is_string() && c.get<std::string>() == "stepped") return {SkeletonCurve::Kind::Stepped};
  if (c.is_array() && c.size() == 4 && std::all_of(c.begin(), c.end(), [](const json& n) { return n.is_number(); }))
    return SkeletonCurve::bezier(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
  return {};
}

// Keys of one timeline, sorted by time (a stable sort keeps equal times in
// file order); `read` fills a key's values from its JSON.
template <class Read>
SkeletonValueTimeline parseKeys(const json& keys, Read read) {
  SkeletonValueTimeline timeline;
  // A channel that is not an array yields a timeline without keys, not an error.
  if (!keys.is_array()) return timeline;
  for (const json& k : keys) {
    if (!k.is_object()) continue;
    SkeletonKey key;
    // Negative times move to 0 before sorting, so keys at -1 and 0 become equal and stay in file
    // order.
    key.time = std::max(0.0f, field(k, "time", 0));
    key.value = read(k);
    key.curve = parseCurve(k);
    timeline.keys.push_back(key);
  }
  std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                   [](const SkeletonKey& a, const SkeletonKey& b) { return a.time < b.time; });
  return timeline;
}

// Bones must be parsed before slots and animations, which store bone indices found by name.
void parseBones(const json& doc, SkeletonData& data) {
  if (doc.contains("bones") && doc["bones"].is_array()) {
    for (const json& b : doc["bones"]) {
      const std::string name = text(b, "name");
      // Unnamed bones are dropped, and of two equal names the first wins.
      if (name.empty() || data.findBone(name) >= 0) continue;
      SkeletonBoneData bone;
      bone.name = name;
      // Only bones already stored can be found, so a parent's index is always lower than its
      // child's. A missing parent, one listed later, or the bone's own name gives -1.
      bone.parent = data.findBone(text(b, "parent"));
      bone.x = field(b, "x", 0);
      bone.y = field(b, "y", 0);
      bone.rotation = field(b, "rotation", 0);
      bone.scaleX = field(b, "scaleX", 1);
      bone.scaleY = field(b, "scaleY", 1);
      bone.length = std::max(0.0f, field(b, "length", 0));
      data.bones.push_back(std::move(bone));
    }
  }
  // Guarantees at least one bone, so index 0, the fallback for slots, always exists.
  if (data.bones.empty()) data.bones.push_back({"root"});
}

// Fills setupAttachments in step with data.slots, one name per slot. The names cannot become
// indices yet because the attachments are parsed later.
void parseSlots(const json& doc, SkeletonData& data, std::vector<std::string>& setupAttachments) {
  if (!doc.contains("slots") || !doc["slots"].is_array()) return;
  std::set<std::string> seen;
  for (const json& slot : doc["slots"]) {
    SkeletonSlotData s;
    std::string attachment;
    if (slot.is_string()) {
      s.name = slot.get<std::string>();
    } else if (slot.is_object() && slot.contains("name") && slot["name"].is_string()) {
      s.name = slot["name"].get<std::string>();
      if (slot.contains("color")) s.setupColor = parseColour(slot["color"]);
      // The order matters: "alpha" replaces the alpha of "color", and "hidden" replaces both. A
      // colour with alpha 0.2 and "alpha": 0.5 ends at 0.5, or at 0 when hidden as well.
      if (slot.contains("alpha")) s.setupColor.a = std::clamp(toFloat(slot["alpha"], 1), 0.0f, 1.0f);
      if (slot.value("hidden", false) == true) s.setupColor.a = 0;
      // An unknown or absent bone is found as -1, which max() turns into 0, the first bone.
      s.bone = std::max(0, data.findBone(text(slot, "bone")));
      attachment = text(slot, "attachment");
    } else {
      continue;
    }
    if (!seen.insert(s.name).second) continue;  // the first of two equal names wins
    // These two pushes belong together: parseAttachments() reads both lists with the same index.
    data.slots.push_back(std::move(s));
    setupAttachments.push_back(attachment);
  }
  // Slots listed under "hidden" start transparent.
  if (doc.contains("hidden") && doc["hidden"].is_array())
    for (const json& name : doc["hidden"])
      for (SkeletonSlotData& s : data.slots)
        if (name.is_string() && s.name == name.get<std::string>()) s.setupColor.a = 0;
}

// Needs the slot index built, since findSlot() matches the names here. Attachments for unknown
// slots are skipped.
void parseAttachments(const json& doc, SkeletonData& data, const std::vector<std::string>& setupAttachments) {
  if (doc.contains("attachments") && doc["attachments"].is_object()) {
    for (auto slotIt = doc["attachments"].begin(); slotIt != doc["attachments"].end(); ++slotIt) {
      const int slot = data.findSlot(slotIt.key());
      if (slot < 0 || !slotIt.value().is_object()) continue;
      SkeletonSlotData& s = data.slots[static_cast<std::size_t>(slot)];
      for (auto it = slotIt.value().begin(); it != slotIt.value().end(); ++it) {
        const json& a = it.value();
        if (!a.is_object() || s.findAttachment(it.key()) >= 0) continue;
        SkeletonAttachmentData att;
        att.name = it.key();
        // An empty "region" is treated like an absent one, and the attachment's own name is used.
        att.region = text(a, "region").empty() ? att.name : text(a, "region");
        att.x = field(a, "x", 0);
        att.y = field(a, "y", 0);
        att.rotation = field(a, "rotation", 0);
        // A size left out stays 0 here, and negative sizes become 0 too. Scale is not clamped,
        // because negative values mirror.
        att.width = std::max(0.0f, field(a, "width", 0));
        att.height = std::max(0.0f, field(a, "height", 0));
        att.scaleX = field(a, "scaleX", 1);
        att.scaleY = field(a, "scaleY", 1);
        s.attachments.push_back(std::move(att));
      }
    }
  }
  // Done after all attachments are in place. A name the slot does not have gives -1, the same as
  // showing nothing.
  for (std::size_t i = 0; i < data.slots.size(); ++i)
    if (!setupAttachments[i].empty()) data.slots[i].setupAttachment = data.slots[i].findAttachment(setupAttachments[i]);
}

// Puts each slot index into drawOrder exactly once. With slots a, b, c and "drawOrder": ["c",
// "a"], the list becomes 2, 0 and then 1 for the slot left out.
void parseDrawOrder(const json& doc, SkeletonData& data) {
  std::vector<bool> placed(data.slots.size(), false);
  if (doc.contains("drawOrder") && doc["drawOrder"].is_array()) {
    for (const json& name : doc["drawOrder"]) {
      const int slot = name.is_string() ? data.findSlot(name.get<std::string>()) : -1;
      // Unknown names, entries that are not strings and repeats are passed over, so a repeated
      // slot keeps its first place.
      if (slot < 0 || placed[static_cast<std::size_t>(slot)]) continue;
      placed[static_cast<std::size_t>(slot)] = true;
      data.drawOrder.push_back(slot);
    }
  }
  for (std::size_t i = 0; i < data.slots.size(); ++i)
    if (!placed[i]) data.drawOrder.push_back(static_cast<int>(i));
}

void parseMixes(const json& doc, SkeletonData& data) {
  data.defaultMix = std::max(0.0f, field(doc, "defaultMix", 0));
  if (!doc.contains("mixes") || !doc["mixes"].is_array()) return;
  for (const json& m : doc["mixes"]) {
    const std::string from = text(m, "from"), to = text(m, "to");
    if (from.empty() || to.empty()) continue;
    // Assignment lets a later entry for the same pair replace an earlier one. A negative duration
    // becomes 0, which SkeletonNode::startMix() treats as a plain cut.
    data.mixes[{from, to}] = std::max(0.0f, field(m, "duration", 0));
  }
}

// Each channel of a bone becomes a timeline of its own, tied to the bone by index. Names that
// match no bone are skipped.
void parseBoneTimelines(const json& bones, const SkeletonData& data, SkeletonAnimationData& a) {
  using Kind = SkeletonBoneTimeline::Kind;
  for (auto it = bones.begin(); it != bones.end(); ++it) {
    const int bone = data.findBone(it.key());
    if (bone < 0 || !it.value().is_object()) continue;
    const json& channels = it.value();
    if (channels.contains("rotate"))
      a.bones.push_back({bone, Kind::Rotate, parseKeys(channels["rotate"], [](const json& k) {
                           // A key's value has four floats for all kinds of timeline; a rotation
                           // uses the first and leaves the rest 0.
                           return std::array<float, 4>{field(k, "angle", 0), 0, 0, 0};
                         })});
    if (channels.contains("translate"))
      a.bones.push_back({bone, Kind::Translate, parseKeys(channels["translate"], [](const json& k) {
                           return std::array<float, 4>{field(k, "x", 0), field(k, "y", 0), 0, 0};
                         })});
    if (channels.contains("scale"))
      a.bones.push_back({bone, Kind::Scale, parseKeys(channels["scale"], [](const json& k) {
                           // Scale multiplies the bone's own, so a missing axis defaults to 1,
                           // where the offsets above default to 0.
                           return std::array<float, 4>{field(k, "x", 1), field(k, "y", 1), 0, 0};
                         })});
  }
}

void parseSlotTimelines(const json& slots, const SkeletonData& data, SkeletonAnimationData& a) {
  for (auto it = slots.begin(); it != slots.end(); ++it) {
    const int slot = data.findSlot(it.key());
    if (slot < 0 || !it.value().is_object()) continue;
    const json& channels = it.value();
    if (channels.contains("color"))
      a.colors.push_back({slot, parseKeys(channels["color"], [](const json& k) {
                            const ColorF c = k.contains("color") ? parseColour(k["color"]) : ColorF{};
                            return std::array<float, 4>{c.r, c.g, c.b, c.a};
                          })});
    if (channels.contains("attachment") && channels["attachment"].is_array()) {
      const SkeletonSlotData& s = data.slots[static_cast<std::size_t>(slot)];
      SkeletonAttachmentTimeline timeline{slot, {}};
      for (const json& k : channels["attachment"]) {
        if (!k.is_object()) continue;
        const std::string name = text(k, "name");
        // A null, absent or empty name gives -1, which shows nothing, and so does a name the slot
        // lacks. The attachments must therefore be parsed before the animations.
        timeline.keys.push_back({std::max(0.0f, field(k, "time", 0)), name.empty() ? -1 : s.findAttachment(name)});
      }
      std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                       [](const auto& x, const auto& y) { return x.time < y.time; });
      a.attachments.push_back(std::move(timeline));
    }
  }
}

void parseAnimations(const json& doc, SkeletonData& data) {
  if (!doc.contains("animations") || !doc["animations"].is_object()) return;
  for (auto it = doc["animations"].begin(); it != doc["animations"].end(); ++it) {
    SkeletonAnimationData a;
    a.name = it.key();
    const json& body = it.value();
    // A given "duration" wins even when keys lie beyond it: keys at 0 and 1.2 give 1.2, but 1 when
    // "duration" is 1. One that is present but not a number gives 0 and does not fall back to the
    // key times.
    a.duration = body.is_object() && body.contains("duration") ? toFloat(body["duration"], 0) : latestTime(body);
    a.duration = std::max(0.0f, a.duration);
    if (body.is_object() && body.contains("bones") && body["bones"].is_object())
      parseBoneTimelines(body["bones"], data, a);
    if (body.is_object() && body.contains("slots") && body["slots"].is_object())
      parseSlotTimelines(body["slots"], data, a);
    data.animations.emplace(a.name, std::move(a));
  }
}

}  // namespace

std::optional<SkeletonData> SkeletonData::parseJson(const std::string& jsonText) {
  // With exceptions off, broken text yields a discarded value. That is not an object either, so
  // the next check covers both syntax errors and a root of another type.
  const json doc = json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return std::nullopt;
  SkeletonData data;
  data.name = text(doc, "name");
  data.colour = text(doc, "colour");
  data.caption = text(doc, "caption");
  const json& box = doc.contains("skeleton") && doc["skeleton"].is_object() ? doc["skeleton"] : doc;
  data.bounds = {std::max(0.0f, field(box, "width", 0)), std::max(0.0f, field(box, "height", 0))};
  // "size" is read last and so overrides any width and height found above.
  if (doc.contains("size") && doc["size"].is_array() && doc["size"].size() >= 2)
    data.bounds = {std::max(0.0f, toFloat(doc["size"][0], 0)), std::max(0.0f, toFloat(doc["size"][1], 0))};

  // The order of these steps is fixed: slots look up bones, attachments look up slots, and
  // animations look up bones, slots and attachments.
  parseBones(doc, data);
  std::vector<std::string> setupAttachments;
  parseSlots(doc, data, setupAttachments);
  // Must come between the slots and the steps below, which all but the mixes rely on findSlot().
  data.indexSlots();
  parseAttachments(doc, data, setupAttachments);
  parseDrawOrder(doc, data);
  parseMixes(doc, data);
  parseAnimations(doc, data);
  return data;
}

}  // namespace engine
