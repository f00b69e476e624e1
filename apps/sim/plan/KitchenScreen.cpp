/*
 * Looks up the kitchen's nodes once, builds tables that turn picture and slot names back into
 * dishes, and then on each look reads the nodes into a fresh snapshot. Two things are remembered
 * between looks: the patience marks, which reading the customers updates, and the time the current
 * brew will be ready, which brewStarted sets and reading the tea machine uses. Both are compared
 * with the caller's clock, so look and brewStarted must be given times from the same one. Tap
 * points do not come from a snapshot; they are worked out from the nodes' boxes at the moment of
 * the call.
 */
#include "sim/plan/KitchenScreen.h"

#include <algorithm>
#include <charconv>

#include "engine/content/Label.h"
#include "engine/content/SkeletonNode.h"
#include "engine/core/Action.h"
#include "engine/core/Scene.h"
#include "engine/core/Director.h"
#include "game/kitchen/Customers.h"
#include "game/kitchen/HeroineHands.h"
#include "game/kitchen/NamePattern.h"
#include "game/kitchen/StationUnit.h"
#include "game/kitchen/Walking.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/ScreenShape.h"

namespace sim {
namespace {

using kitchen::ActionCode;
using kitchen::DishId;
using kitchen::TapTargetKind;

// Looked up by name in the constructor; a name the kitchen has no node for is skipped. The boxes
// of those found are closed to tapPoint.
constexpr const char* kHudButtons[] = {"LevelBtn", "PauseBtn", "HintBtn", "MoreGamesBtn", "NextBtn"};
// Points tried inside a tap area, as fractions of its width and height.
constexpr float kTryFractions[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
// A running bar is measured over at least this long.
constexpr double kPatienceSample = 0.2;

// The file name of a picture; the second kitchen's come from the pack's folder.
std::string_view fileOf(std::string_view picture) {
  // The result is a view into the argument, so it must be used or copied while that string still
  // lives. A name without a slash comes back whole.
  const std::size_t slash = picture.rfind('/');
  return slash == std::string_view::npos ? picture : picture.substr(slash + 1);
}

// The cast of a null node gives null, so a missing node and one that holds no picture both read as
// an empty name.
std::string_view pictureOf(const engine::Node* node) {
  const auto* holder = dynamic_cast<const engine::PictureHolder*>(node);
  return holder ? fileOf(holder->pictureName()) : std::string_view();
}

// A missing node reads as 0, the same as an empty bar.
float percentOf(const engine::Node* node) {
  const auto* bar = dynamic_cast<const engine::Progressable*>(node);
  return bar ? bar->percentage() : 0.0f;
}

std::string_view textOf(const engine::Node* node) {
  const auto* label = dynamic_cast<const engine::Label*>(node);
  return label ? std::string_view(label->string()) : std::string_view();
}

// Reads the leading digits and stops at the first other character: "12/30" gives 12. Text that
// starts with anything but a number, even a space, leaves 0, as does a number too large for int.
int numberIn(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// A node is put away by moving it to the park position, so this compares positions exactly and
// does not look at visibility.
bool onScreen(const engine::Node* node) { return node && node->position() != game::ParkPosition; }

bool hasArea(const engine::Rect& r) { return r.size.width > 0 && r.size.height > 0; }

bool onDesignScreen(engine::Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= engine::kDesignSize.width && p.y <= engine::kDesignSize.height;
}

}  // namespace

// Only a reference to the scene's tables is kept, so they must outlive this object. Most vectors
// here are indexed from 1 like the tables, with entry 0 left unused.
KitchenScreen::KitchenScreen(kitchen::KitchenScene& kitchen) : tables_(kitchen.tables()), kitchen_(&kitchen) {
  girl_ = kitchen.node("GirlStand");
  // One more than the highest seat's tick, so that number is itself a valid index: a base of 20
  // with 4 seats gives 25 entries, the last being 24.
  ticks_.resize(static_cast<std::size_t>(tables_.seatTickBase + tables_.seatCount + 1));
  for (std::size_t n = 1; n < ticks_.size(); ++n) ticks_[n] = kitchen.node("TapTick", static_cast<int>(n));

  units_.resize(tables_.units.size());
  for (std::size_t u = 1; u < units_.size(); ++u) {
    const int unit = static_cast<int>(u);
    // The timer is found by the table's UnitSlot, while the other two nodes go by the unit's
    // index.
    units_[u] = {kitchen.node("UnitNode", unit), kitchen.node("UnitDish", unit),
                 kitchen.node("UnitTimer", tables_.units[u].UnitSlot)};
  }

  customers_.resize(static_cast<std::size_t>(tables_.customerCount + 1));
  for (int c = 1; c <= tables_.customerCount; ++c) {
    CustomerNodes& n = customers_[static_cast<std::size_t>(c)];
    n.hitBox = kitchen.node("CustHitBox", c);
    n.bubble = kitchen.node("OrderBubble", c);
    n.bar = kitchen.node("PatienceBar", c);
    for (int k = 1; k <= 2; ++k) {
      n.slot[static_cast<std::size_t>(k)] = kitchen.node("OrderSlot", c, k);
      n.tick[static_cast<std::size_t>(k)] = kitchen.node("OrderTick", c, k);
    }
  }
  patience_.resize(customers_.size());

  for (const kitchen::CodeTarget& c : tables_.codes) {
    if (c.kind == TapTargetKind::TeaMachine) {
      teaCode_ = c.code;
      teaMachine_ = kitchen.node(c.tapArea);
    }
  }
  clock_ = kitchen.node("ClockLabel");
  starBar_ = kitchen.node("StarBar");
  const kitchen::TargetPanelNames& panel = tables_.targetPanel.names;
  for (int s = 1; s <= 2; ++s) {
    targetSlot_[static_cast<std::size_t>(s)] = kitchen.node(panel.slot, s);
    targetIcon_[static_cast<std::size_t>(s)] = kitchen.node(panel.icon, s);
    targetLabel_[static_cast<std::size_t>(s)] = kitchen.node(panel.label, s);
  }
  for (const char* name : kHudButtons) {
    if (engine::Node* button = kitchen.node(name)) avoid_.push_back(button);
  }
  // Indexed by code, so a code outside 1 to size - 1 gets no area here and tapPoint finds no place
  // for it.
  areas_.resize(tables_.codes.size());
  for (const kitchen::CodeTarget& c : tables_.codes) {
    if (c.code <= 0 || static_cast<std::size_t>(c.code) >= areas_.size()) continue;
    auto& area = areas_[static_cast<std::size_t>(c.code)];
    area[0] = kitchen.node(c.tapArea, c.tapAreaIndex());
    if (!c.altTapArea.empty()) area[1] = kitchen.node(c.altTapArea, c.tapAreaIndex());
  }

  // Turns handSlotName round: each slot name it yields for a hand, dish and stage leads back to
  // those three, so readHands can tell what is held from the visible slots alone.
  for (int hand = 1; hand <= 2; ++hand) {
    for (const kitchen::HandSlotRow& row : tables_.heroine.handSlots) {
      for (DishId dish : row.dishes) {
        if (auto name = kitchen::handSlotName(tables_, hand, dish, row.stage)) {
          handSlots_[*name] = {hand, dish, row.stage};
        }
      }
    }
  }
  // Keyed by file name without the folder, as pictureOf returns it. If two dishes shared a
  // picture, emplace would keep the first.
  for (DishId d = 1; d <= tables_.dishCount; ++d) orderPictures_.emplace(fileOf(kitchen::orderPicture(tables_, d)), d);
  // A unit of a station for several dishes shows which one it holds.
  unitPictures_.resize(units_.size());
  for (std::size_t u = 1; u < units_.size(); ++u) {
    const kitchen::StationDef* station = tables_.stationOfUnit(static_cast<int>(u));
    // With fewer than two dishes there is nothing to tell apart; readUnits takes a single dish
    // straight from the station.
    if (!station || station->StationFoods.size() < 2) continue;
    for (const kitchen::StationFood& f : station->StationFoods) {
      for (kitchen::UnitState state : {kitchen::UnitState::UNIT_COOKING, kitchen::UnitState::UNIT_READY,
                                       kitchen::UnitState::UNIT_BURNT}) {
        const std::string picture = kitchen::unitDishPicture(*station, f.dish, state);
        if (!picture.empty()) unitPictures_[u].emplace(fileOf(picture), f.dish);
      }
    }
  }
  // Needs the panel nodes found above, and the panel must already be filled when this object is
  // built, since the kinds are not read again.
  readTargetKinds();
}

KitchenSnapshot KitchenScreen::look(double now) {
  KitchenSnapshot seen;
  seen.now = now;
  if (onScreen(girl_.get())) seen.girlPoint = kitchen::stopPointAt(tables_.walk, girl_->position());
  // One visible tick of any number is enough to count as queued, and the planner then taps nothing
  // but an idle tea machine.
  seen.queued = std::any_of(ticks_.begin(), ticks_.end(), [](const auto& t) { return t && t->isVisible(); });
  readHands(seen);
  readUnits(seen);
  readCustomers(seen);
  readTea(seen);
  readTargets(seen);
  const std::string_view clock = textOf(clock_.get());
  // "1:05" becomes 1 * 60 + 5 = 65. Without a colon the snapshot keeps its default.
  if (const auto colon = clock.find(':'); colon != std::string_view::npos) {
    seen.clockSeconds = numberIn(clock.substr(0, colon)) * 60 + numberIn(clock.substr(colon + 1));
  }
  seen.starPercent = percentOf(starBar_.get());
  return seen;
}

// Slots that are not in the table are passed over. A hand with no matching slot keeps the
// snapshot's default.
void KitchenScreen::readHands(KitchenSnapshot& seen) const {
  const auto* girl = dynamic_cast<const engine::SkeletonNode*>(girl_.get());
  if (!girl) return;
  for (const std::string& slot : girl->visibleSlots()) {
    const auto it = handSlots_.find(slot);
    if (it == handSlots_.end()) continue;
    const auto& [hand, dish, stage] = it->second;
    seen.hands[static_cast<std::size_t>(hand)] = {dish, stage};
  }
}

void KitchenScreen::readUnits(KitchenSnapshot& seen) const {
  seen.units.resize(units_.size());
  for (std::size_t u = 1; u < units_.size(); ++u) {
    const UnitNodes& n = units_[u];
    SeenUnit& unit = seen.units[u];
    if (!n.unit) continue;
    // The tag is cast as it is, so the values set on the unit node must stay equal to those of
    // UnitState.
    unit.state = static_cast<kitchen::UnitState>(n.unit->tag());
    unit.timer = percentOf(n.timer.get());
    const kitchen::StationDef* station = tables_.stationOfUnit(static_cast<int>(u));
    if (!station || unit.state == kitchen::UnitState::UNIT_EMPTY || station->StationFoods.empty()) continue;
    if (station->StationFoods.size() == 1) {
      unit.dish = station->StationFoods.front().dish;
      continue;
    }
    // A picture that matches none of this unit's dishes leaves the dish at its default, though the
    // state is still reported.
    const auto it = unitPictures_[u].find(pictureOf(n.dish.get()));
    if (it != unitPictures_[u].end()) unit.dish = it->second;
  }
}

// Finds the seat by exact equality with the table's points, so it holds only while the nodes sit
// on precisely those positions. Returns 0 when neither node is at a seat.
int KitchenScreen::seatOf(int character) const {
  const CustomerNodes& n = customers_[static_cast<std::size_t>(character)];
  const kitchen::CustomerTables& seats = tables_.customers;
  for (std::size_t s = 1; s <= static_cast<std::size_t>(tables_.seatCount); ++s) {
    if (n.hitBox && n.hitBox->position() == seats.HitBoxPoint[s]) return static_cast<int>(s);
    // A leaving customer's hit box has gone; its bubble still sits there.
    if (n.bubble && n.bubble->position() == seats.BubblePoint[s]) return static_cast<int>(s);
  }
  return 0;
}

void KitchenScreen::readCustomers(KitchenSnapshot& seen) {
  for (int c = 1; c <= tables_.customerCount; ++c) {
    const CustomerNodes& n = customers_[static_cast<std::size_t>(c)];
    PatienceMark& mark = patience_[static_cast<std::size_t>(c)];
    const int seat = seatOf(c);
    // The hit box is parked before the bubble is, and the time between the two is read as leaving.
    const bool leaving = !onScreen(n.hitBox.get()) && onScreen(n.bubble.get());
    if (!n.bubble || n.bubble->scale() <= 0 || (seat == 0 && !leaving)) {
      // Forgetting the mark here makes the character's next visit start a new measurement.
      mark = {};
      continue;
    }
    SeenCustomer customer;
    customer.character = c;
    customer.seat = seat;
    customer.leaving = leaving;
    // Takes the bubble to grow evenly: at scale 0.25, three quarters of the full scaling time
    // remain.
    customer.servableIn =
        n.bubble->scale() >= 1 ? 0.0f : (1.0f - n.bubble->scale()) * kitchen::kOrderBubbleScaleSeconds;
    for (int k = 1; k <= 2; ++k) {
      const engine::Node* slot = n.slot[static_cast<std::size_t>(k)].get();
      const engine::Node* tick = n.tick[static_cast<std::size_t>(k)].get();
      // A hidden slot asks for nothing and a ticked one is already served, so neither counts as
      // open.
      if (!slot || !slot->isVisible() || (tick && tick->isVisible())) continue;
      const auto it = orderPictures_.find(pictureOf(slot));
      if (it != orderPictures_.end()) customer.open[static_cast<std::size_t>(k)] = it->second;
    }
    customer.patience = percentOf(n.bar.get());
    if (mark.seat != seat) mark = {};
    // The mark waits until the bar has dropped below 100, so time spent full does not lower the
    // rate. It then stays put, and the rate is the mean since the mark: 90 at second 10 and 80 at
    // second 12 give 5 percent a second.
    if (mark.seat == 0 && customer.patience < 100) mark = {seat, seen.now, customer.patience};
    // Besides steadying the figure, the minimum span keeps the division away from zero. Until it
    // has passed the rate stays at its default, and a customer without a seat never gets a mark.
    if (mark.seat != 0 && seen.now - mark.at >= kPatienceSample) {
      customer.patienceRate = static_cast<float>((mark.percent - customer.patience) / (seen.now - mark.at));
    }
    seen.customers.push_back(customer);
  }
}

void KitchenScreen::readTea(KitchenSnapshot& seen) const {
  if (!teaMachine_) return;
  if (!teaBusy()) {
    // A tick on a machine that is not yet busy means the tap is waiting its turn. Calling that
    // Brewing matters because the planner taps the machine whenever it reads Idle.
    seen.tea = tickShown(teaCode_) ? TeaState::Brewing : TeaState::Idle;
    return;
  }
  // The tag alone cannot tell brewing from ready, so the time set by brewStarted decides. If no
  // brew was announced, a busy machine without a tick counts as ready.
  if (brewReadyAt_ && seen.now < *brewReadyAt_) {
    seen.tea = TeaState::Brewing;
    seen.teaReadyIn = static_cast<float>(*brewReadyAt_ - seen.now);
  } else {
    seen.tea = tickShown(teaCode_) ? TeaState::Brewing : TeaState::Ready;
  }
}

void KitchenScreen::readTargetKinds() {
  // The build fills the panel once: which kind each slot counts never changes.
  const kitchen::TargetPanelTables& panel = tables_.targetPanel;
  for (std::size_t s = 1; s <= 2; ++s) {
    // A slot scaled to nothing is not in use and keeps kind 0, which readTargets skips.
    if (!targetSlot_[s] || targetSlot_[s]->scale() <= 0) continue;
    const std::string_view icon = pictureOf(targetIcon_[s].get());
    for (int kind = 1; kind <= 5; ++kind) {
      const std::string_view pattern = panel.icons[static_cast<std::size_t>(kind)];
      if (pattern.empty()) continue;
      // This kind's picture depends on the dish, so the pattern is filled with each dish number in
      // turn until the file name matches, which also reveals the target dish.
      if (kind == 3) {
        for (DishId d = 1; d <= tables_.dishCount; ++d) {
          if (fileOf(kitchen::fillNumbers(pattern, {d})) != icon) continue;
          targetDish_ = d;
          targetKinds_[s] = kind;
        }
      } else if (fileOf(pattern) == icon) {
        targetKinds_[s] = kind;
      }
    }
  }
}

void KitchenScreen::readTargets(KitchenSnapshot& seen) const {
  const kitchen::TargetPanelTables& panel = tables_.targetPanel;
  seen.targetDish = targetDish_;
  for (std::size_t s = 1; s <= 2; ++s) {
    const int kind = targetKinds_[s];
    if (kind == 0) continue;
    // Kinds outside the counted range are still reported, with 0 in place of a number from the
    // label.
    const bool counted = kind >= panel.firstCountedKind && kind <= panel.lastCountedKind;
    seen.targets.push_back({kind, counted ? numberIn(textOf(targetLabel_[s].get())) : 0});
  }
}

bool KitchenScreen::tickShown(ActionCode code) const {
  const kitchen::CodeTarget* target = tables_.target(code);
  if (!target) return false;
  // Customers share ticks by seat, not by character: with a base of 20, a customer on seat 2 shows
  // tick 22. Other targets use their own code as the tick number.
  const int tick = target->kind == TapTargetKind::Customer ? tables_.seatTickBase + seatOf(target->number) : code;
  const auto n = static_cast<std::size_t>(tick);
  return tick > 0 && n < ticks_.size() && ticks_[n] && ticks_[n]->isVisible();
}

bool KitchenScreen::teaBusy() const { return teaMachine_ && teaMachine_->tag() != 0; }

void KitchenScreen::brewStarted(double now) {
  // Uses the timing for default cook flags; without such a row the cup counts as ready at once.
  // The time is never cleared, which does no harm because readTea ignores it while the machine is
  // not busy and the next brew overwrites it.
  const kitchen::TeaTiming* brew = kitchen::teaTiming(tables_, kitchen::CookFlags{});
  brewReadyAt_ = now + (brew ? brew->readyAfter : 0);
}

std::vector<engine::Rect> KitchenScreen::tapAreas(ActionCode code) const {
  std::vector<engine::Rect> out;
  if (code <= 0 || static_cast<std::size_t>(code) >= areas_.size()) return out;
  for (const auto& node : areas_[static_cast<std::size_t>(code)]) {
    if (!node) continue;
    // Read afresh on each call, so a node that has moved is found where it is now.
    const engine::Rect box = node->worldBoundingBox();
    if (hasArea(box)) out.push_back(box);
  }
  return out;
}

std::optional<engine::Vec2> KitchenScreen::tapPoint(ActionCode code) const {
  std::vector<engine::Rect> others;
  // Both areas of every other code are closed, but the target's own two may overlap, since a tap
  // in either reaches it.
  for (std::size_t other = 1; other < areas_.size(); ++other) {
    if (static_cast<ActionCode>(other) == code) continue;
    for (const engine::Rect& r : tapAreas(static_cast<ActionCode>(other))) others.push_back(r);
  }
  for (const auto& button : avoid_) others.push_back(button->worldBoundingBox());
  for (const engine::Rect& own : tapAreas(code)) {
    // Up to 25 points per area, the centre first. An area 100 wide starting at x = 200 is tried at
    // 250, 230, 270, 215 and 285 on each row before the next height, and the second area only
    // after the first has failed.
    for (float fy : kTryFractions) {
      for (float fx : kTryFractions) {
        const engine::Vec2 p{own.origin.x + fx * own.size.width, own.origin.y + fy * own.size.height};
        if (!onDesignScreen(p)) continue;
        const bool clear =
            std::none_of(others.begin(), others.end(), [p](const engine::Rect& r) { return r.containsPoint(p); });
        if (clear) return p;
      }
    }
  }
  return std::nullopt;
}

}  // namespace sim
