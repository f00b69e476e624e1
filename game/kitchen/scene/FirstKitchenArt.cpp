/*
 * Shows what a station is doing by running endless or timed actions on its nodes and undoing them
 * at a later moment. The early moments of a unit's work set things moving; the later ones stop
 * them and put the moved nodes back at rest, since a stopped action leaves a node wherever it was.
 * The art objects keep no state: what they need comes in with the UnitView, and
 * FirstKitchenArt::of picks the object for a station.
 */
#include "game/kitchen/scene/FirstKitchenArt.h"

#include "engine/core/Action.h"

namespace kitchen {
namespace {

using engine::Vec2;

// The pan bounces and the dish tosses in it while the stove cooks.
constexpr float kTossSeconds = 0.3f;
constexpr float kTossRest = 0.4f;
constexpr Vec2 kPanLift{0, 15};
constexpr float kPanStretch = 1.2f;
constexpr Vec2 kDishLift{0, 75};
constexpr float kFullTurn = 360.0f;

// The mixer shakes while it runs.
constexpr float kShakeSeconds = 0.1f;
constexpr Vec2 kShake{-2, 0};
constexpr const char* kMixtureOn = "25_6_19_VKT_PA_MixtureOn.png";
constexpr const char* kMixtureOff = "25_6_19_VKT_PA_MixtureOff.png";

// Two tosses with opposite lifts cancel out in position, and each adds a full turn, so the dish
// ends a cycle where and as it began.
engine::FiniteActionPtr toss(Vec2 lift) {
  return engine::spawn(engine::moveBy(kTossSeconds, lift), engine::rotateBy(kTossSeconds, kFullTurn),
                       engine::rotateXBy(kTossSeconds, kFullTurn));
}

void setPicture(engine::Node* node, const std::string& file) {
  if (auto* holder = dynamic_cast<engine::PictureHolder*>(node)) holder->setPicture(file);
}

}  // namespace

void StoveArt::loaded(const UnitView& unit) const {
  if (engine::Node* flame = unit.part("StoveFlame")) flame->setVisible(true);
  if (engine::Node* pan = unit.part("StovePan")) {
    // One cycle lasts 0.3 + 0.3 + 0.4 = 1 s: up 15 while stretching to 1.2, down again, then a
    // rest. The dish below has the same timing, so both leave and land together.
    pan->runAction(engine::repeatForever(engine::sequence(
        engine::spawn(engine::moveBy(kTossSeconds, kPanLift), engine::scaleTo(kTossSeconds, 1.0f, kPanStretch)),
        engine::spawn(engine::moveBy(kTossSeconds, kPanLift * -1.0f), engine::scaleTo(kTossSeconds, 1.0f, 1.0f)),
        engine::delayTime(kTossRest))));
  }
  if (engine::Node* dish = unit.node("UnitDish")) {
    dish->runAction(
        engine::repeatForever(engine::sequence(toss(kDishLift), toss(kDishLift * -1.0f), engine::delayTime(kTossRest))));
  }
}

void StoveArt::taken(const UnitView& unit) const {
  if (engine::Node* pan = unit.part("StovePan")) {
    pan->stopAllActions();
    // The pan's rest position is looked up by unitInStation, the dish's by unitIndex; the two
    // numbers are not interchangeable.
    pan->setPosition(unit.restPosition("StovePan", unit.unitInStation));
    pan->setScale(1.0f);
  }
  if (engine::Node* dish = unit.node("UnitDish")) {
    dish->stopAllActions();
    dish->setPosition(unit.restPosition("UnitDish", unit.unitIndex));
    dish->setRotation(0);
    dish->setRotationX(0);
  }
  if (engine::Node* flame = unit.part("StoveFlame")) flame->setVisible(false);
}

void MixtureArt::loaded(const UnitView& unit) const {
  engine::Node* dish = unit.node("UnitDish");
  if (!dish || unit.station.art.working.empty()) return;
  std::vector<std::string> frames(unit.station.art.working.begin(), unit.station.art.working.end());
  // The frames end on the ready moment.
  dish->runAction(engine::sequence(engine::delayTime(kTimerDelay),
                                   engine::animateFrames(std::move(frames), unit.times.workFrameSeconds)));
}

void MixtureArt::started(const UnitView& unit) const {
  setPicture(unit.part("MixtureOnOff"), kMixtureOn);
  if (engine::Node* body = unit.node("UnitNode")) {
    body->runAction(engine::repeatForever(
        engine::sequence(engine::moveBy(kShakeSeconds, kShake), engine::moveBy(kShakeSeconds, kShake * -1.0f))));
  }
}

void MixtureArt::ready(const UnitView& unit) const {
  setPicture(unit.part("MixtureOnOff"), kMixtureOff);
  if (engine::Node* body = unit.node("UnitNode")) {
    // The shake can be stopped up to 2 units left of its place. Without setting the position back,
    // that offset could build up over repeated runs.
    body->stopAllActions();
    body->setPosition(unit.restPosition("UnitNode", unit.unitIndex));
  }
}

void ChopBoardArt::started(const UnitView& unit) const {
  if (engine::Node* knife = unit.part("ChopKnife")) knife->setVisible(true);
}

void ChopBoardArt::ready(const UnitView& unit) const {
  if (engine::Node* knife = unit.part("ChopKnife")) knife->setVisible(false);
}

// The reference points into this object, which must outlive its use; a station without moves of
// its own gets the plain art.
const StationArt& FirstKitchenArt::of(StationKind station) const {
  switch (station) {
    case StationKind::STATION_STOVE: return stove;
    case StationKind::STATION_MIXTURE: return mixture;
    case StationKind::STATION_CHOPB: return chopBoard;
    default: return plain;
  }
}

}  // namespace kitchen
