/*
 * Adds the second kitchen's own station parts to a cooking cycle, with SecondKitchenArt::of
 * choosing the art for a station. Flame, oven door and soup bowl change at the load and change
 * back at the take. The art objects hold no state, so what they need comes in the UnitView. A soup
 * pour is four separate timelines on four nodes, kept in step only by the constants below and the
 * mode's SoupTiming row.
 */
#include "game/kitchen2/SecondKitchenArt.h"

#include "engine/core/Action.h"
#include "engine/core/Ease.h"
#include "game/shell/ScreenShape.h"

namespace kitchen {
namespace {

using engine::Vec2;

constexpr const char* kOvenOn = "27_8_19_VKT_CP_OvenOn.png";
constexpr const char* kOvenOff = "27_8_19_VKT_CP_OvenOff.png";

// The pouring ladle's course: it waits, dips into the pot, tilts over the
// bowl, holds for the mode's pause, tilts back and lifts out.
constexpr float kLadleWait = 0.15f;
constexpr Vec2 kLadleStart{755, 545};
constexpr Vec2 kLadleDip{785, 460};
constexpr float kLadleDipSeconds = 0.85f;
constexpr float kLadleTilt = -25.0f;
constexpr float kLadleTiltSeconds = 0.5f;
constexpr float kLadleBackSeconds = 0.35f;
constexpr float kLadleLiftSeconds = 0.35f;
// The soup leaves the ladle and fills the bowl from 1 s after the load.
constexpr float kPourDelay = 1.0f;

// A null node, or one that holds no picture, is left alone: dynamic_cast gives null for both.
void setPackPicture(engine::Node* node, const UnitView& unit, const char* file) {
  if (auto* holder = dynamic_cast<engine::PictureHolder*>(node)) holder->setPicture(unit.packPath + file);
}

const SoupTiming* soupTiming(const UnitView& unit) {
  for (const SoupTiming& row : unit.tables.SoupTimes) {
    if (row.mode == unit.mode) return &row;
  }
  return nullptr;
}

}  // namespace

void FiredUnitArt::loaded(const UnitView& unit) const {
  if (engine::Node* fire = unit.node("UnitFire")) fire->setVisible(true);
}

void FiredUnitArt::taken(const UnitView& unit) const {
  if (engine::Node* fire = unit.node("UnitFire")) fire->setVisible(false);
}

// The door is looked up by the unit's number within its station, 1 or 2, while the flames go by
// unitIndex.
void OvenArt::loaded(const UnitView& unit) const { setPackPicture(unit.part("OvenDoor"), unit, kOvenOn); }

void OvenArt::taken(const UnitView& unit) const { setPackPicture(unit.part("OvenDoor"), unit, kOvenOff); }

void SoupArt::loaded(const UnitView& unit) const {
  const SoupTiming* times = soupTiming(unit);
  // A mode without a timing row shows nothing, not even the bowl.
  if (!times) return;
  // With a ladlePause of 1 s this is 0.15 + 0.85 + 0.5 + 1 + 0.35 + 0.35 = 3.2 s, the moment the
  // pouring ladle is parked.
  const float pourEnds = kLadleWait + kLadleDipSeconds + kLadleTiltSeconds + times->ladlePause + kLadleBackSeconds +
                         kLadleLiftSeconds;
  if (engine::Node* bowl = unit.node("UnitNode")) bowl->setVisible(true);
  if (engine::Node* fill = unit.nodes.find("SoupBowlFill")) {
    // A fade left from an earlier pour would go on changing the opacity against the new one.
    fill->stopAllActions();
    fill->setOpacity(0);
    fill->setVisible(true);
    fill->runAction(engine::sequence(engine::delayTime(kPourDelay), engine::fadeIn(times->fillFade)));
  }
  if (engine::Node* ladle = unit.nodes.find("SoupLadle")) {
    ladle->stopAllActions();
    // Wait and dip take 0.15 + 0.85 = 1 s, so the tilt begins just as kPourDelay ends; a change to
    // one needs a change to the other.
    ladle->runAction(engine::sequence(
        engine::delayTime(kLadleWait), engine::place(kLadleStart), engine::moveTo(kLadleDipSeconds, kLadleDip),
        engine::rotateTo(kLadleTiltSeconds, kLadleTilt), engine::delayTime(times->ladlePause),
        engine::rotateTo(kLadleBackSeconds, 0), engine::moveTo(kLadleLiftSeconds, kLadleStart),
        engine::place(game::ParkPosition)));
  }
  if (engine::Node* soup = unit.nodes.find("SoupLadleFill")) {
    soup->stopAllActions();
    // The previous pour faded this soup out, so it must be made opaque again.
    soup->setOpacity(255);
    soup->runAction(engine::sequence(engine::delayTime(kPourDelay), engine::fadeOut(times->fillFade)));
  }
  // The resting ladle hides at 0.15 s, as the pouring one is placed; that wait is subtracted from
  // the second delay so that it returns at pourEnds.
  if (engine::Node* rest = unit.nodes.find("SoupLadleRest")) {
    // Its stirring goes on underneath; only its visibility changes.
    rest->runAction(engine::sequence(engine::delayTime(kLadleWait), engine::hide(),
                                     engine::delayTime(pourEnds - kLadleWait), engine::show()));
  }
}

void SoupArt::taken(const UnitView& unit) const {
  if (engine::Node* bowl = unit.node("UnitNode")) bowl->setVisible(false);
  if (engine::Node* fill = unit.nodes.find("SoupBowlFill")) fill->setVisible(false);
}

const StationArt& SecondKitchenArt::of(StationKind station) const {
  switch (station) {
    case StationKind::STATION_MOMO:
    case StationKind::STATION_FPAN: return fired;
    case StationKind::STATION_OVEN: return oven;
    case StationKind::STATION_SOUP: return soup;
    // The grill lands here and gets the art whose moments do nothing.
    default: return plain;
  }
}

}  // namespace kitchen
