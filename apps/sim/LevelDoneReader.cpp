/*
 * Turns the level-done popup's nodes into a BotResult. Each read() first has find() locate the
 * panel, then checks that the popup is fully shown before parsing its labels.
 */
#include "sim/LevelDoneReader.h"

#include <cstdio>
#include <sstream>

#include "engine/content/Label.h"

namespace sim {
namespace {

constexpr int kStarsShown = 3;

// A missing node or one that is no label reads as empty text.
std::string labelText(const engine::Node* node) {
  const auto* label = dynamic_cast<const engine::Label*>(node);
  return label ? label->string() : std::string();
}

}  // namespace

std::string BotResult::line() const {
  std::ostringstream out;
  out << (won ? "won" : "lost") << " stars " << stars << " coins " << coins << " served " << served << " tips "
      << tips << " time " << time;
  return out.str();
}

LevelDoneReader::LevelDoneReader(engine::Node& kitchen) : kitchen_(&kitchen) {}

bool LevelDoneReader::find() {
  if (panel_) return true;
  // The overlay joins the kitchen when the level ends.
  engine::Node* overlay = kitchen_->getChildByName("PopupManager");
  engine::Node* panel = overlay ? overlay->findByName("ResultPanel") : nullptr;
  if (!panel) return false;
  panel_ = panel;
  banner_ = panel->findByName("ResultBanner");
  served_ = panel->findByName("ServedText");
  earned_ = panel->findByName("EarnedText");
  time_ = panel->findByName("TimeText");
  // Stars are numbered from 1, so element 0 stays unused.
  for (int s = 1; s <= kStarsShown; ++s) stars_[static_cast<std::size_t>(s)] = panel->findByName("ResultStar" + std::to_string(s));
  return true;
}

std::optional<BotResult> LevelDoneReader::read() {
  // find() must come first, since it sets panel_. A banner tag of 0 or a panel below full scale
  // means there is no result yet.
  if (!find() || !banner_ || banner_->tag() == 0 || panel_->scale() < 1.0f) return std::nullopt;
  BotResult r;
  r.won = banner_->tag() == 2;
  for (int s = 1; s <= kStarsShown; ++s) {
    const engine::Node* star = stars_[static_cast<std::size_t>(s)].get();
    if (star && star->isVisible()) ++r.stars;
  }
  // The leading zero makes empty text parse as 0 instead of throwing; "12" becomes "012", still
  // 12.
  r.served = std::stoi("0" + labelText(served_.get()));
  int sold = 0, tips = 0;
  // "120/15" gives 120 sold and 15 tips, so 135 coins; numbers that don't parse stay 0.
  std::sscanf(labelText(earned_.get()).c_str(), "%d/%d", &sold, &tips);
  r.coins = sold + tips;
  r.tips = tips;
  r.time = labelText(time_.get());
  return r;
}

}  // namespace sim
