#include "sim/KitchenBot.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/content/Label.h"
#include "engine/content/SkeletonNode.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/kitchen/HeroineHands.h"
#include "game/kitchen/NamePattern.h"
#include "game/kitchen/NodeNames.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/ScreenShape.h"
#include "hostlib/ScriptRunner.h"
#include "sim/Host.h"

namespace sim {
namespace {

using kitchen::DishId;
using kitchen::FoodStage;

constexpr FoodStage kStages[] = {FoodStage::STAGE_RAW, FoodStage::STAGE_COOKED, FoodStage::STAGE_CHOPPED,
                                 FoodStage::STAGE_BURNT};
constexpr int kMostTicks = 64;
constexpr int kStarsShown = 3;
// Frames the bot gives the level before it stops (25 minutes at 60 fps).
constexpr long kMostFrames = 25L * 60 * 60;

std::string labelText(engine::Node* node) {
  auto* label = dynamic_cast<engine::Label*>(node);
  return label ? label->string() : std::string();
}

bool onScreen(const engine::Node* node) { return node && node->position() != game::ParkPosition; }

}  // namespace

std::string BotResult::line() const {
  std::ostringstream out;
  out << "bot: " << (won ? "won" : "lost") << " stars " << stars << " coins " << coins << " served " << served
      << " tips " << tips << " time " << time;
  return out.str();
}

KitchenBot::KitchenBot(const kitchen::KitchenTables& tables, Find find, Tap tap)
    : tables_(tables), find_(std::move(find)), tap_(std::move(tap)) {
  for (int i = 1; i <= kMostTicks; ++i) {
    if (engine::Node* tick = find_("TapTick_" + std::to_string(i))) ticks_.push_back(tick);
  }
}

bool KitchenBot::busy() const {
  for (const engine::Node* tick : ticks_) {
    if (tick->isVisible()) return true;
  }
  return false;
}

std::vector<KitchenBot::Want> KitchenBot::wants() const {
  std::vector<Want> out;
  for (int c = 1; c <= tables_.customerCount; ++c) {
    const std::string n = std::to_string(c);
    engine::Node* bubble = find_("OrderBubble_" + n);
    if (!onScreen(find_("CustHitBox_" + n)) || !bubble || bubble->scale() < 1.0f) continue;
    for (int k = 1; k <= 2; ++k) {
      auto* slot = dynamic_cast<engine::Sprite*>(find_("OrderSlot_" + n + "_" + std::to_string(k)));
      engine::Node* tick = find_("OrderTick_" + n + "_" + std::to_string(k));
      if (!slot || !slot->isVisible() || (tick && tick->isVisible())) continue;
      // The dish is read from its picture (the second kitchen's from the pack's folder).
      const std::string picture = std::filesystem::path(slot->pictureName()).filename().string();
      for (DishId d = 1; d <= tables_.dishCount; ++d) {
        if (picture == kitchen::orderPicture(tables_, d)) out.push_back({c, d});
      }
    }
  }
  return out;
}

std::optional<KitchenBot::Held> KitchenBot::held() const {
  auto* girl = dynamic_cast<engine::SkeletonNode*>(find_("GirlStand"));
  if (!girl) return std::nullopt;
  const std::vector<std::string> shown = girl->visibleSlots();
  for (int hand = 1; hand <= 2; ++hand) {
    for (DishId d = 1; d <= tables_.dishCount; ++d) {
      for (FoodStage s : kStages) {
        const auto slot = kitchen::handSlotName(tables_, hand, d, s);
        if (slot && std::find(shown.begin(), shown.end(), *slot) != shown.end()) return Held{d, s};
      }
    }
  }
  return std::nullopt;
}

engine::Node* KitchenBot::nextUnit(const Held& h) const {
  for (const kitchen::StationDef& station : tables_.stations) {
    bool loads = false;
    for (const kitchen::StationFood& f : station.StationFoods) loads |= f.dish == h.dish && f.loadStage == h.stage;
    if (!loads) continue;
    for (int u : station.units) {
      engine::Node* unit = find_(kitchen::nodeName(tables_, "UnitNode", u));
      if (unit && unit->tag() == kitchen::toInt(kitchen::UnitState::UNIT_EMPTY)) return unit;
    }
  }
  return nullptr;
}

engine::Node* KitchenBot::readyUnitWith(DishId /*dish*/) const {
  for (std::size_t u = 1; u < tables_.units.size(); ++u) {
    engine::Node* unit = find_(kitchen::nodeName(tables_, "UnitNode", static_cast<int>(u)));
    if (!unit) continue;
    const int tag = unit->tag();
    if (tag == kitchen::toInt(kitchen::UnitState::UNIT_READY) || tag == kitchen::toInt(kitchen::UnitState::UNIT_BURNT))
      return unit;
  }
  return nullptr;
}

bool KitchenBot::cooking() const {
  for (std::size_t u = 1; u < tables_.units.size(); ++u) {
    engine::Node* unit = find_(kitchen::nodeName(tables_, "UnitNode", static_cast<int>(u)));
    if (unit && unit->tag() == kitchen::toInt(kitchen::UnitState::UNIT_COOKING)) return true;
  }
  return false;
}

bool KitchenBot::tapIf(engine::Node* node) {
  if (!node) return false;
  tap_(*node);
  return true;
}

void KitchenBot::step() {
  if (result() || busy()) return;
  const std::vector<Want> orders = wants();
  if (const std::optional<Held> h = held()) {
    if (h->stage == tables_.ServeStage[static_cast<std::size_t>(h->dish)]) {
      for (const Want& w : orders) {
        if (w.dish == h->dish) {
          tapIf(find_("CustHitBox_" + std::to_string(w.character)));
          return;
        }
      }
    } else if (h->stage != FoodStage::STAGE_BURNT && tapIf(nextUnit(*h))) {
      return;
    }
    // Nobody wants it any more (or it burnt): away with it.
    tapIf(find_("Dustbin"));
    working_ = kitchen::kNoDish;
    return;
  }
  if (tapIf(readyUnitWith(working_))) return;
  if (cooking()) return;
  for (const Want& w : orders) {
    const std::string source = w.dish == 13 ? "TrayPlate" : w.dish == 14 ? "TeaMachine"
                                                                        : "FoodPanel_" + std::to_string(w.dish);
    if (engine::Node* panel = find_(source); onScreen(panel)) {
      working_ = w.dish;
      tap_(*panel);
      return;
    }
  }
}

std::optional<BotResult> KitchenBot::result() const {
  engine::Node* panel = find_("ResultPanel");
  engine::Node* banner = find_("ResultBanner");
  if (!panel || !banner || banner->tag() == 0 || panel->scale() < 1.0f) return std::nullopt;
  BotResult r;
  r.won = banner->tag() == 2;
  for (int s = 1; s <= kStarsShown; ++s) {
    if (engine::Node* star = find_("ResultStar" + std::to_string(s)); star && star->isVisible()) ++r.stars;
  }
  r.served = std::stoi("0" + labelText(find_("ServedText")));
  const std::string earned = labelText(find_("EarnedText"));
  int sold = 0, tips = 0;
  std::sscanf(earned.c_str(), "%d/%d", &sold, &tips);
  r.coins = sold + tips;
  r.tips = tips;
  r.time = labelText(find_("TimeText"));
  return r;
}

KitchenBot::Tap tapCentreOf(engine::Engine& engine) {
  return [&engine](engine::Node& node) {
    const engine::Rect box = node.worldBoundingBox();
    engine.input().touchBegan(1, {box.midX(), box.midY()});
    engine.input().touchEnded(1, {box.midX(), box.midY()});
  };
}

void addKitchenBot(Host& host) {
  host.runner().add("bot", {"bot", 0, 0, false, [&host](const Args&) {
    engine::Scene* scene = host.engine().director().runningScene();
    kitchen::KitchenScene* kitchenLayer = nullptr;
    for (const char* name : {"PlayArea", "CP_PlayArea"}) {
      if (!kitchenLayer && scene) kitchenLayer = dynamic_cast<kitchen::KitchenScene*>(scene->getChildByName(name));
    }
    if (!kitchenLayer) return CommandResult::failed("no kitchen is running");
    KitchenBot bot(
        kitchenLayer->tables(), [&host](const std::string& name) { return host.findNode(name); },
        tapCentreOf(host.engine()));
    engine::KeyValueStore& store = host.engine().store();
    const int coinsBefore = store.getInt("Coins");
    const int earnedBefore = store.getInt("TOTALCOINEARNED");
    const int servedBefore = store.getInt("TOTALCUSTSERVED");
    std::optional<BotResult> done;
    long frames = 0;
    for (; frames < kMostFrames && !done; ++frames) {
      bot.step();
      host.stepFrames(1);
      done = bot.result();
    }
    if (!done) return CommandResult::failed("the level did not end");
    // The stars land one after another once the panel is up.
    host.stepFrames(60 * 5);
    done = bot.result();
    host.out() << done->line() << "\n";
    // What the popup showed is what was saved.
    const bool saved = store.getInt("Coins") - coinsBefore == done->coins &&
                       store.getInt("TOTALCOINEARNED") - earnedBefore == done->coins &&
                       store.getInt("TOTALCUSTSERVED") - servedBefore == done->served;
    if (!saved) return CommandResult::failed("the saved coins or totals differ from the level-done popup");
    return CommandResult::ok();
  }});
}

}  // namespace sim
