/*
 * Turns the state of content nodes into text, either as lines for a dump or as the value of one
 * named field. Both entry points find the node's kind by dynamic_cast, and a node that is several
 * kinds at once can match more than one test. An empty optional means the node has no such field,
 * which differs from an empty string, the value of a field that exists but holds nothing.
 */
#include "engine/content/ContentDescribe.h"

#include <cstdio>
#include <ostream>

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/content/ProgressBar.h"
#include "engine/content/ScrollView.h"
#include "engine/content/SkeletonNode.h"
#include "engine/content/WidgetButton.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Six significant digits, with trailing zeros dropped: 50.0 gives "50" and 33.333333 gives
// "33.3333".
std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", v);
  return buffer;
}

std::string flag(bool b) { return b ? "true" : "false"; }

std::optional<std::string> skeletonField(const SkeletonNode& s, const std::string& field) {
  // "slotsShown", or "slotsShown:PREFIX" for the shown slots whose names
  // start with PREFIX (a figure's items among its body parts).
  constexpr std::string_view kShown = "slotsShown";
  // The name must end after "slotsShown" or go on with a colon, so "slotsShownX" does not match
  // and falls through to nothing.
  if (field.rfind(kShown, 0) == 0 && (field.size() == kShown.size() || field[kShown.size()] == ':')) {
    const std::string prefix = field.size() > kShown.size() ? field.substr(kShown.size() + 1) : "";
    std::string joined;
    for (const std::string& name : s.visibleSlots())
      if (name.rfind(prefix, 0) == 0) joined += (joined.empty() ? "" : " ") + name;
    return joined;
  }
  if (field.rfind("track", 0) != 0) return std::nullopt;
  // Splits the rest at the first dot: "track1.time" gives digits "1" and part "time", while
  // "track1" has no dot and gives an empty part.
  const std::string rest = field.substr(5);
  const auto dot = rest.find('.');
  const std::string digits = rest.substr(0, dot);
  // At most six digits, all decimal, so std::stoi below can neither throw nor overflow; the
  // largest track is 999999.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6)
    return std::nullopt;
  const auto state = s.trackState(std::stoi(digits));
  const std::string part = dot == std::string::npos ? "" : rest.substr(dot + 1);
  // A track with nothing on it still answers: "" for the animation, 0 for the time and false for
  // both flags.
  if (part.empty()) return state ? state->animation : std::string();
  if (part == "time") return number(state ? state->trackTime : 0);
  if (part == "loop") return flag(state && state->loop);
  if (part == "ended") return flag(state && state->ended);
  return std::nullopt;
}

}  // namespace

void describeContentNode(const Node& node, std::ostream& out) {
  if (const auto* label = dynamic_cast<const Label*>(&node)) label->describe(out);
  if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) bar->describe(out);
  if (const auto* skeleton = dynamic_cast<const SkeletonNode*>(&node)) skeleton->describe(out);
  if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) particles->describe(out);
  if (const auto* view = dynamic_cast<const ScrollView*>(&node)) view->describe(out);
  // The button test comes before the sprite test because a button is a sprite too and would
  // otherwise get the plain sprite line.
  if (const auto* button = dynamic_cast<const WidgetButton*>(&node)) {
    button->describe(out);
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    out << "  sprite picture=\"" << sprite->pictureName() << "\"\n";
  }
}

std::optional<std::string> contentNodeField(const Node& node, const std::string& field) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
    if (field == "picture") return sprite->pictureName();
  if (const auto* label = dynamic_cast<const Label*>(&node)) {
    if (field == "text") return label->string();
    if (field == "font") return label->fontName();
    if (field == "fontSize") return number(label->fontSize());
    if (field == "lines") return std::to_string(label->lineCount());
  }
  if (const auto* bar = dynamic_cast<const ProgressBar*>(&node))
    if (field == "percentage") return number(bar->percentage());
  // This return ends the search for a skeleton, so a field tested further down is not reached for
  // one.
  if (const auto* skeleton = dynamic_cast<const SkeletonNode*>(&node)) return skeletonField(*skeleton, field);
  if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) {
    if (field == "particles") return std::to_string(particles->particleCount());
    if (field == "active") return flag(particles->isActive());
  }
  if (const auto* view = dynamic_cast<const ScrollView*>(&node)) {
    if (field == "scrollPercent") return number(view->scrolledPercentVertical());
    if (field == "enabled") return flag(view->isEnabled());
  }
  if (const auto* button = dynamic_cast<const WidgetButton*>(&node))
    if (field == "enabled") return flag(button->isEnabled());
  return std::nullopt;
}

// Sample names for track 1 only; contentNodeField also takes other track numbers and the
// "slotsShown:PREFIX" form, which cannot be listed in full.
std::vector<std::string> contentFieldNames() {
  return {"text",   "font",      "fontSize", "lines",         "percentage", "track1", "track1.time", "track1.loop",
          "track1.ended", "slotsShown", "particles", "active", "scrollPercent", "enabled", "picture"};
}

}  // namespace engine
