/*
 * Turns a motion set's entries into the timed keys of one animation. resolve() first gathers a
 * motion from its fallback, base, poses and own keys; buildAnimation() then adds the face's
 * expressions, repeats and sorts the keys, drops what the figure lacks and converts the rest from
 * fractions to seconds. Sets inherit through "extends", and the nearest set that has an entry
 * wins.
 */
#include "figures/MotionBuilder.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace qb::figures {
namespace {

using Ordered = nlohmann::ordered_json;

constexpr int kMaxDepth = 16;  // extends and base chains

struct Motion {
  std::map<std::string, Json> channels;  // "bone.rotate" -> keys
  Json face = Json::array();
  std::string curve = "linear";
  int repeat = 1;
};

const Json& setOf(const Json& motions, const std::string& set) {
  const Json& sets = motions.at("sets");
  if (!sets.contains(set)) throw std::runtime_error("no motion set " + set);
  return sets.at(set);
}

// Looks `name` up in the set's `section`, then in the sets it extends.
const Json* findInSet(const Json& motions, std::string set, const char* section, const std::string& name) {
  // The returned pointer leads into `motions`, so it is good as long as that document is. Reaching
  // the end of the chain gives nullptr, and the depth limit turns a circle into an error.
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    const Json& s = setOf(motions, set);
    if (s.contains(section) && s.at(section).contains(name)) return &s.at(section).at(name);
    if (!s.contains("extends")) return nullptr;
    set = s.at("extends").get<std::string>();
  }
  throw std::runtime_error("motion sets extend each other in a circle at " + set);
}

std::string setValue(const Json& motions, std::string set, const char* key) {
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    const Json& s = setOf(motions, set);
    if (s.contains(key)) return s.at(key).is_string() ? s.at(key).get<std::string>() : s.at(key).dump();
    if (!s.contains("extends")) return "";
    set = s.at("extends").get<std::string>();
  }
  return "";
}

// Builds up in layers: base, then poses, then own keys, each replacing whole channels and not
// single keys. Bases and poses are looked up from the set first asked for, even if the motion was
// found in a set it extends, so redefining a pose there changes inherited motions too. For the
// same reason a motion that names itself as base recurses until the depth check throws.
Motion resolve(const Json& motions, const std::string& set, const std::string& name, int depth = 0) {
  if (depth > kMaxDepth) throw std::runtime_error("motion " + name + " of " + set + " builds on itself");
  const Json* m = findInSet(motions, set, "motions", name);
  if (!m) {
    const std::string fallback = setValue(motions, set, "fallback");
    if (fallback.empty() || fallback == name) throw std::runtime_error("motion set " + set + " has no motion " + name);
    return resolve(motions, set, fallback, depth + 1);
  }
  Motion out;
  if (m->contains("base")) out = resolve(motions, set, m->at("base").get<std::string>(), depth + 1);
  if (m->contains("curve")) out.curve = m->at("curve").get<std::string>();
  if (m->contains("repeat")) out.repeat = std::max(1, m->at("repeat").get<int>());
  if (m->contains("pose")) {
    for (const Json& poseName : m->at("pose")) {
      const Json* pose = findInSet(motions, set, "poses", poseName.get<std::string>());
      if (!pose) throw std::runtime_error("motion " + name + " of " + set + ": no pose " + poseName.dump());
      for (const auto& [channel, value] : pose->items()) {
        // A held value becomes a single key at time 0: 72 gives [[0, 72]] and [0, 3] gives [[0, 0,
        // 3]].
        Json key = Json::array({0});
        if (value.is_array()) for (const Json& v : value) key.push_back(v);
        else key.push_back(value);
        out.channels[channel] = Json::array({key});
      }
    }
  }
  if (m->contains("keys"))
    for (const auto& [channel, keys] : m->at("keys").items()) out.channels[channel] = keys;
  if (m->contains("face")) out.face = m->at("face");
  return out;
}

// The keys played `times` times over the same length.
Json repeated(const Json& keys, int times) {
  // Pass r moves a key to (time + r) / times: played twice, a key at 0.5 lands on 0.25 and 0.75.
  if (times <= 1) return keys;
  Json out = Json::array();
  for (int r = 0; r < times; ++r)
    for (Json key : keys) {
      key[0] = (key[0].get<double>() + r) / times;
      out.push_back(key);
    }
  return out;
}

double roundedTime(double phase, double seconds) { return std::round(phase * seconds * 10000.0) / 10000.0; }

// How many values follow the time in a key; convertKey looks for the key's own curve right after
// them.
std::size_t valueCount(const std::string& kind) {
  if (kind == "rotate" || kind == "attachment" || kind == "color") return 1;
  if (kind == "translate" || kind == "scale") return 2;
  throw std::runtime_error("unknown channel kind " + kind);
}

Ordered curveOf(const Json& motions, const std::string& token) {
  if (token == "stepped") return "stepped";
  if (!motions.contains("curves") || !motions.at("curves").contains(token))
    throw std::runtime_error("unknown curve " + token);
  // Goes through text to turn a json value into an ordered_json one.
  return Ordered::parse(motions.at("curves").at(token).dump());
}

Ordered convertKey(const Json& motions, const std::string& kind, const Json& key, double seconds,
                   const std::string& defaultCurve) {
  const std::size_t values = valueCount(kind);
  if (!key.is_array() || key.size() < 1 + values) throw std::runtime_error("short " + kind + " key " + key.dump());
  Ordered out;
  out["time"] = roundedTime(key[0].get<double>(), seconds);
  if (kind == "rotate") out["angle"] = key[1].get<double>();
  if (kind == "translate" || kind == "scale") {
    out["x"] = key[1].get<double>();
    out["y"] = key[2].get<double>();
  }
  if (kind == "color") out["color"] = key[1].get<std::string>();
  // An attachment switches at once, so it takes no curve; a null name empties the slot.
  if (kind == "attachment") {
    out["name"] = key[1].is_null() ? Ordered() : Ordered(key[1].get<std::string>());
    return out;
  }
  // The rotate key [0.5, 3, "out"] has one entry more than its time and value, so "out" is its
  // curve; [0.5, 3] takes the motion's. Linear is left unwritten.
  const std::string curve = key.size() > 1 + values ? key[1 + values].get<std::string>() : defaultCurve;
  if (curve != "linear") out["curve"] = curveOf(motions, curve);
  return out;
}

}  // namespace

double mixOf(const Json& motions, const std::string& set) {
  const std::string mix = setValue(motions, set, "mix");
  return mix.empty() ? 0 : std::stod(mix);
}

Ordered buildAnimation(const Json& motions, const std::string& set, const std::string& animation, double seconds,
                       const FigureParts& figure) {
  const Motion motion = resolve(motions, set, animation);
  std::map<std::string, Json> channels = motion.channels;
  // The face's expressions become attachment keys of the face's slots.
  for (const Json& key : motion.face) {
    const std::string expression = key.at(1).get<std::string>();
    if (!motions.at("expressions").contains(expression)) throw std::runtime_error("unknown expression " + expression);
    for (const auto& [slot, attachment] : motions.at("expressions").at(expression).items()) {
      // Face keys are added behind any keys the slot's attachment channel already has, so they are
      // repeated and sorted together with them below.
      Json& keys = channels[slot + ".attachment"];
      if (keys.is_null()) keys = Json::array();
      keys.push_back(Json::array({key.at(0), attachment}));
    }
  }

  Ordered body;
  body["duration"] = seconds;
  Ordered bones = Ordered::object(), slots = Ordered::object();
  for (const auto& [channel, rawKeys] : channels) {
    const auto dot = channel.rfind('.');
    if (dot == std::string::npos) throw std::runtime_error("channel without a kind: " + channel);
    const std::string target = channel.substr(0, dot), kind = channel.substr(dot + 1);
    const bool onBone = kind == "rotate" || kind == "translate" || kind == "scale";
    if (onBone ? !figure.hasBone(target) : !figure.hasSlot(target)) continue;
    Json keys = repeated(rawKeys, motion.repeat);
    // Face keys may have been appended out of order. The sort must be stable: when a motion
    // repeats twice, the first pass's key at 1 and the second's at 0 both land on 0.5, and the end
    // has to stay before the new start.
    std::stable_sort(keys.begin(), keys.end(), [](const Json& a, const Json& b) { return a[0].get<double>() < b[0].get<double>(); });
    Ordered out = Ordered::array();
    for (const Json& key : keys) {
      // The look may not wear this attachment; without its key the slot keeps showing the one
      // before.
      if (kind == "attachment" && !key.at(1).is_null() && !figure.hasAttachment(target, key.at(1).get<std::string>()))
        continue;
      out.push_back(convertKey(motions, kind, key, seconds, motion.curve));
    }
    // Keeps a target whose keys were all dropped from being written with an empty list.
    if (out.empty()) continue;
    (onBone ? bones : slots)[target][kind] = out;
  }
  if (!bones.empty()) body["bones"] = bones;
  if (!slots.empty()) body["slots"] = slots;
  return body;
}

}  // namespace qb::figures
