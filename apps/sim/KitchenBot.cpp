/*
 * Plays a kitchen by reading its nodes and sending taps. The constructor looks the nodes up by
 * name and builds two tables that turn hand slots and order pictures back into dishes. Each step()
 * then works from those cached nodes: it stops if the level is over or a tap tick still shows,
 * deals with a held dish first, then empties a finished unit, waits while something cooks, and
 * only then fetches a dish for an order. That order of checks keeps the bot to one dish at a time.
 */
#include "sim/KitchenBot.h"

#include <algorithm>
#include <unordered_set>

#include "engine/content/SkeletonNode.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/kitchen/Customers.h"
#include "game/kitchen/HeroineHands.h"
#include "game/kitchen/NodeNames.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/ScreenShape.h"

namespace sim {
namespace {

using kitchen::DishId;
using kitchen::FoodStage;

// The stages tried for each hand and dish when the hand slots are listed.
constexpr FoodStage kStages[] = {FoodStage::STAGE_RAW, FoodStage::STAGE_COOKED, FoodStage::STAGE_CHOPPED,
                                 FoodStage::STAGE_BURNT};
// Highest tick number looked for; numbers with no node are skipped, so busy() never meets a null
// tick.
constexpr int kMostTicks = 64;

// A parked node still exists, so being off screen is told by its position; null counts as off
// screen too.
bool onScreen(const engine::Node* node) { return node && node->position() != game::ParkPosition; }

}  // namespace

// The tables are held by reference, so they must outlive the bot.
KitchenBot::KitchenBot(kitchen::KitchenScene& kitchen, Tap tap)
    : tables_(kitchen.tables()), kitchen_(&kitchen), tap_(std::move(tap)), levelDone_(kitchen) {
  for (int i = 1; i <= kMostTicks; ++i) {
    if (engine::Node* tick = find("TapTick_" + std::to_string(i))) ticks_.push_back(tick);
  }
  girl_ = find("GirlStand");
  dustbin_ = find("Dustbin");
  // Customers count from 1, so one extra element is made and element 0 stays empty.
  customers_.resize(static_cast<std::size_t>(tables_.customerCount + 1));
  for (int c = 1; c <= tables_.customerCount; ++c) {
    const std::string n = std::to_string(c);
    Customer& customer = customers_[static_cast<std::size_t>(c)];
    customer.hitBox = find("CustHitBox_" + n);
    customer.bubble = find("OrderBubble_" + n);
    for (int k = 1; k <= 2; ++k) {
      customer.slot[static_cast<std::size_t>(k)] = find("OrderSlot_" + n + "_" + std::to_string(k));
      customer.tick[static_cast<std::size_t>(k)] = find("OrderTick_" + n + "_" + std::to_string(k));
    }
  }
  units_.resize(tables_.units.size());
  for (std::size_t u = 1; u < units_.size(); ++u) units_[u] = find(kitchen::nodeName(tables_, "UnitNode", static_cast<int>(u)));
  sources_.resize(static_cast<std::size_t>(tables_.dishCount + 1));
  for (DishId d = 1; d <= tables_.dishCount; ++d) {
    // Dishes 13 and 14 have sources of their own; dish 5, for one, comes from "FoodPanel_5".
    const std::string source = d == 13 ? "TrayPlate" : d == 14 ? "TeaMachine" : "FoodPanel_" + std::to_string(d);
    sources_[static_cast<std::size_t>(d)] = find(source);
  }
  for (int hand = 1; hand <= 2; ++hand) {
    for (DishId d = 1; d <= tables_.dishCount; ++d) {
      for (FoodStage s : kStages) {
        if (const auto slot = kitchen::handSlotName(tables_, hand, d, s)) handSlots_.push_back({*slot, {d, s}});
      }
    }
  }
  for (DishId d = 1; d <= tables_.dishCount; ++d) orderPictures_[kitchen::orderPicture(tables_, d)] = d;
}

engine::Node* KitchenBot::find(const std::string& name) const { return kitchen_->findByName(name); }

bool KitchenBot::busy() const {
  return std::any_of(ticks_.begin(), ticks_.end(), [](const auto& tick) { return tick->isVisible(); });
}

// Lists open orders by customer number, slot 1 before slot 2; step() takes the first that fits, so
// lower numbers go first.
std::vector<KitchenBot::Want> KitchenBot::wants() const {
  std::vector<Want> out;
  for (int c = 1; c <= tables_.customerCount; ++c) {
    const Customer& customer = customers_[static_cast<std::size_t>(c)];
    const engine::Node* bubble = customer.bubble.get();
    // A bubble below full scale is not read yet.
    if (!onScreen(customer.hitBox.get()) || !bubble || bubble->scale() < 1.0f) continue;
    for (std::size_t k = 1; k <= 2; ++k) {
      const auto* slot = dynamic_cast<const engine::Sprite*>(customer.slot[k].get());
      const engine::Node* tick = customer.tick[k].get();
      if (!slot || !slot->isVisible() || (tick && tick->isVisible())) continue;
      // The dish is read from its picture (the second kitchen's from the pack's folder).
      const std::string& picture = slot->pictureName();
      // Keeps what follows the last slash: "a/b.png" gives "b.png". With no slash, rfind returns
      // npos, adding 1 wraps to 0, and the whole name is used.
      const auto dish = orderPictures_.find(std::string_view(picture).substr(picture.rfind('/') + 1));
      if (dish != orderPictures_.end()) out.push_back({c, dish->second});
    }
  }
  return out;
}

// Gives the first listed slot that the skeleton shows, so with both hands full hand 1 is reported.
std::optional<KitchenBot::Held> KitchenBot::held() const {
  auto* girl = dynamic_cast<engine::SkeletonNode*>(girl_.get());
  if (!girl) return std::nullopt;
  const std::vector<std::string> visible = girl->visibleSlots();
  const std::unordered_set<std::string> shown(visible.begin(), visible.end());
  for (const HandSlot& slot : handSlots_) {
    if (shown.contains(slot.name)) return slot.held;
  }
  return std::nullopt;
}

// Takes the first empty unit, in table order, of a station that loads this dish at this stage. On
// nullptr step() goes on to the dustbin.
engine::Node* KitchenBot::nextUnit(const Held& h) const {
  for (const kitchen::StationDef& station : tables_.stations) {
    bool loads = false;
    for (const kitchen::StationFood& f : station.StationFoods) loads |= f.dish == h.dish && f.loadStage == h.stage;
    if (!loads) continue;
    for (int u : station.units) {
      engine::Node* unit = units_[static_cast<std::size_t>(u)].get();
      if (unit && unit->tag() == kitchen::toInt(kitchen::UnitState::UNIT_EMPTY)) return unit;
    }
  }
  return nullptr;
}

// Burnt food counts as well, so that its unit gets tapped; once held as burnt it goes to the
// dustbin.
engine::Node* KitchenBot::readyUnit() const {
  for (std::size_t u = 1; u < units_.size(); ++u) {
    engine::Node* unit = units_[u].get();
    if (!unit) continue;
    const int tag = unit->tag();
    if (tag == kitchen::toInt(kitchen::UnitState::UNIT_READY) || tag == kitchen::toInt(kitchen::UnitState::UNIT_BURNT))
      return unit;
  }
  return nullptr;
}

bool KitchenBot::cooking() const {
  for (std::size_t u = 1; u < units_.size(); ++u) {
    const engine::Node* unit = units_[u].get();
    if (unit && unit->tag() == kitchen::toInt(kitchen::UnitState::UNIT_COOKING)) return true;
  }
  return false;
}

// Tells whether a tap was sent, which lets step() fall through to its next choice on a null node.
bool KitchenBot::tapIf(engine::Node* node) {
  if (!node) return false;
  tap_(*node);
  return true;
}

void KitchenBot::step() {
  finished_ = levelDone_.read();
  if (finished_ || busy()) return;
  const std::vector<Want> orders = wants();
  if (const std::optional<Held> h = held()) {
    // A dish at its serving stage goes to the first customer wanting it; with no taker, control
    // drops to the dustbin below.
    if (h->stage == tables_.ServeStage[static_cast<std::size_t>(h->dish)]) {
      for (const Want& w : orders) {
        if (w.dish == h->dish) {
          tapIf(customers_[static_cast<std::size_t>(w.character)].hitBox.get());
          return;
        }
      }
    } else if (h->stage != FoodStage::STAGE_BURNT && tapIf(nextUnit(*h))) {
      return;
    }
    // Nobody wants it any more (or it burnt): away with it.
    tapIf(dustbin_.get());
    return;
  }
  if (tapIf(readyUnit())) return;
  if (cooking()) return;
  for (const Want& w : orders) {
    // An order whose source is missing or parked is passed over for the next one.
    if (engine::Node* panel = sources_[static_cast<std::size_t>(w.dish)].get(); onScreen(panel)) {
      tap_(*panel);
      return;
    }
  }
}

// The returned function keeps a reference to the engine, which must outlive it.
KitchenBot::Tap tapCentreOf(engine::Engine& engine) {
  return [&engine](engine::Node& node) {
    // The box is taken once, so the touch ends where it began even if the node moves in response.
    const engine::Rect box = node.worldBoundingBox();
    engine.input().touchBegan(1, {box.midX(), box.midY()});
    engine.input().touchEnded(1, {box.midX(), box.midY()});
  };
}

}  // namespace sim
