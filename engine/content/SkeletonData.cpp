#include "engine/content/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

float toFloat(const json& v, float fallback) { return v.is_number() ? v.get<float>() : fallback; }

ColorF parseColour(const json& v) {
  ColorF c{};
  if (v.is_array()) {
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    for (std::size_t i = 0; i < 4 && i < v.size(); ++i) *channels[i] = toFloat(v[i], *channels[i]);
  } else if (v.is_object()) {
    c = {toFloat(v.value("r", json()), 1), toFloat(v.value("g", json()), 1), toFloat(v.value("b", json()), 1),
         toFloat(v.value("a", json()), 1)};
  } else if (v.is_string()) {
    const std::string hex = v.get<std::string>();
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    for (std::size_t i = 0; i < 4 && 2 * i + 2 <= hex.size(); ++i) {
      char* end = nullptr;
      const std::string pair = hex.substr(2 * i, 2);
      const long value = std::strtol(pair.c_str(), &end, 16);
      if (end == pair.c_str() + 2) *channels[i] = static_cast<float>(value) / 255.0f;
    }
  }
  auto clamp01 = [](float f) { return std::clamp(f, 0.0f, 1.0f); };
  return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}

// The latest "time" anywhere inside a keyframe-style animation.
float latestTime(const json& v, int depth = 0) {
  if (depth > 32) return 0;
  float latest = 0;
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (it.key() == "time") latest = std::max(latest, toFloat(it.value(), 0));
      else latest = std::max(latest, latestTime(it.value(), depth + 1));
    }
  } else if (v.is_array()) {
    for (const json& item : v) latest = std::max(latest, latestTime(item, depth + 1));
  }
  return latest;
}

}  // namespace

const SkeletonAnimationData* SkeletonData::findAnimation(std::string_view animation) const {
  auto it = animations.find(animation);
  return it == animations.end() ? nullptr : &it->second;
}

int SkeletonData::findSlot(std::string_view slot) const {
  auto it = slotIndex_.find(slot);
  return it == slotIndex_.end() ? -1 : it->second;
}

void SkeletonData::indexSlots() {
  slotIndex_.clear();
  for (std::size_t i = 0; i < slots.size(); ++i) slotIndex_.emplace(slots[i].name, static_cast<int>(i));
}

std::optional<SkeletonData> SkeletonData::parseJson(const std::string& text) {
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return std::nullopt;
  SkeletonData data;
  auto textField = [&doc](const char* key) {
    return doc.contains(key) && doc[key].is_string() ? doc[key].get<std::string>() : std::string();
  };
  data.name = textField("name");
  data.colour = textField("colour");
  data.caption = textField("caption");
  const json& box = doc.contains("skeleton") && doc["skeleton"].is_object() ? doc["skeleton"] : doc;
  data.bounds = {std::max(0.0f, toFloat(box.value("width", json()), 0)),
                 std::max(0.0f, toFloat(box.value("height", json()), 0))};
  if (doc.contains("size") && doc["size"].is_array() && doc["size"].size() >= 2)
    data.bounds = {std::max(0.0f, toFloat(doc["size"][0], 0)), std::max(0.0f, toFloat(doc["size"][1], 0))};

  if (doc.contains("slots") && doc["slots"].is_array()) {
    std::set<std::string> seen;
    for (const json& slot : doc["slots"]) {
      SkeletonSlotData s;
      if (slot.is_string()) {
        s.name = slot.get<std::string>();
      } else if (slot.is_object() && slot.contains("name") && slot["name"].is_string()) {
        s.name = slot["name"].get<std::string>();
        if (slot.contains("color")) s.setupColor = parseColour(slot["color"]);
        if (slot.contains("alpha")) s.setupColor.a = std::clamp(toFloat(slot["alpha"], 1), 0.0f, 1.0f);
        if (slot.value("hidden", false) == true) s.setupColor.a = 0;
      } else {
        continue;
      }
      if (!seen.insert(s.name).second) continue;  // the first of two equal names wins
      data.slots.push_back(std::move(s));
    }
  }
  // Slots listed under "hidden" start transparent.
  if (doc.contains("hidden") && doc["hidden"].is_array())
    for (const json& name : doc["hidden"])
      for (SkeletonSlotData& s : data.slots)
        if (name.is_string() && s.name == name.get<std::string>()) s.setupColor.a = 0;
  if (doc.contains("animations") && doc["animations"].is_object()) {
    for (auto it = doc["animations"].begin(); it != doc["animations"].end(); ++it) {
      SkeletonAnimationData a;
      a.name = it.key();
      const json& body = it.value();
      a.duration = body.is_object() && body.contains("duration") ? toFloat(body["duration"], 0) : latestTime(body);
      a.duration = std::max(0.0f, a.duration);
      data.animations.emplace(a.name, std::move(a));
    }
  }
  data.indexSlots();
  return data;
}

std::vector<std::string> SkeletonData::parseAtlasPages(const std::string& text) {
  std::vector<std::string> pages;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || std::isspace(static_cast<unsigned char>(line.front()))) continue;
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* ext : {".png", ".jpg", ".jpeg", ".webp"}) {
      const std::string e(ext);
      if (lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0) {
        pages.push_back(line);
        break;
      }
    }
  }
  return pages;
}

}  // namespace engine
