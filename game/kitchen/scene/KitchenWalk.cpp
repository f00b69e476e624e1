// The heroine's walk: each leg of the planned route on the figure that
// faces its way, GirlPos following the legs, the standing figure put down
// at the goal, and the idle animations restarted after an empty-handed walk.
#include <map>

#include "engine/core/Action.h"
#include "game/kitchen/Walking.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/EngineHooks.h"

namespace kitchen {
namespace {

// All four views are given the same depth by SetMove; the order here is the order in which they
// receive it.
constexpr std::string_view kViewsInDepthOrder[] = {"GirlStand", "GirlFront", "GirlSide", "GirlBack"};
// The standing figure is left out, as the running animation is set on these three only.
constexpr std::string_view kRunningViews[] = {"GirlSide", "GirlBack", "GirlFront"};
constexpr const char* kIdleTimer = "CharRandAnim";
constexpr const char* kIdleRestartTimer = "GirlIdleRestart";
// The rest animation an empty-handed walk ends with (GirlIdleAnims' last).
constexpr std::size_t kRestAnimation = 8;

std::string_view viewName(GirlView view) {
  switch (view) {
    case GirlView::GirlStand: return "GirlStand";
    case GirlView::GirlFront: return "GirlFront";
    case GirlView::GirlSide: return "GirlSide";
    case GirlView::GirlBack: return "GirlBack";
  }
  return "GirlStand";
}

}  // namespace

// Plans the walk from GirlPos to the goal and sets it up as timed actions, then returns at once
// with the walk's length in seconds, 0 if there is no way to go. The hands' state goes into the
// plan too.
float KitchenScene::SetMove(ActionCode /*code*/, int goal) {
  const WalkPlan plan = planWalk(tables_, GirlPos, goal, Hands.girlHands());
  for (std::string_view view : kRunningViews) {
    if (engine::SkeletonNode* figure = girl(view)) figure->setAnimation(kKitchenTrack, std::string(plan.runAnimation), true);
  }
  // Leaving before the figures are parked keeps the standing figure in place when she is already
  // there.
  if (!plan.moves()) return 0;

  for (std::string_view view : kViewsInDepthOrder) {
    if (engine::Node* figure = node(view)) game::Park(*figure);
  }
  const auto setDepth = [this](int depth) {
    for (std::string_view view : kViewsInDepthOrder) {
      if (engine::Node* figure = node(view)) figure->setLocalDepth(depth);
    }
  };

  // One sequence per figure: a figure that shows two legs waits out the
  // time between them parked.
  std::map<GirlView, std::vector<engine::FiniteActionPtr>> steps;
  // The time up to which each figure's sequence is filled, starting at 0. A figure with legs from
  // 0 to 1 and from 2.5 to 3 seconds gets waits of 0 and 1.5.
  std::map<GirlView, float> until;
  for (const WalkLeg& leg : plan.legs) {
    engine::Node* figure = node(viewName(leg.view));
    if (!figure) continue;
    auto& seq = steps[leg.view];
    seq.push_back(engine::delayTime(leg.startTime - until[leg.view]));
    // The leg is copied into the callback because the plan is gone by the time it runs. The figure
    // leaves its parking place only here, when its leg begins.
    seq.push_back(engine::callFunc([figure, leg, setDepth] {
      figure->setScale(leg.scaleX, 1.0f);
      if (leg.depth) setDepth(*leg.depth);
      figure->setPosition(leg.start);
    }));
    seq.push_back(engine::moveTo(leg.duration, leg.end));
    seq.push_back(engine::callFunc([this, figure, end = leg.end] {
      // GirlPos moves on only at the end of a leg; during the leg it still holds the previous
      // point.
      GirlPos = end;
      game::Park(*figure);
    }));
    until[leg.view] = leg.startTime + leg.duration;
  }
  // Steps exist only for views whose node was found above, so the lookup needs no check.
  for (auto& [view, seq] : steps) node(viewName(view))->runAction(engine::sequence(std::move(seq)));

  if (engine::Node* stand = node("GirlStand")) {
    // The standing figure takes over when the last leg is due to end. It sets GirlPos itself, so
    // the goal is recorded even if a leg's figure was missing.
    stand->runAction(engine::sequence(engine::delayTime(plan.T), engine::callFunc([this, stand, plan, setDepth] {
                                        stand->setScale(plan.standScaleX, 1.0f);
                                        stand->setPosition(plan.goalPos);
                                        GirlPos = plan.goalPos;
                                        if (plan.standDepth) setDepth(*plan.standDepth);
                                      })));
  }
  if (plan.idleRestart) scheduleOnce(kIdleRestartTimer, [this](float) { RestartIdleAfterWalk(); }, plan.T);
  return plan.T;
}

// Ends the walk with the rest animation, but only if the idle timer is running. The timer is
// removed first, so that a pending random animation can't cut the rest short, and is set again for
// the moment the rest is over.
void KitchenScene::RestartIdleAfterWalk() {
  if (!isScheduled(kIdleTimer)) return;
  unschedule(kIdleTimer);
  engine::SkeletonNode* stand = girl("GirlStand");
  if (!stand) return;
  const std::string rest(tables_.heroine.GirlIdleAnims.at(kRestAnimation));
  stand->setAnimation(kKitchenTrack, rest, false);
  scheduleOnce(kIdleTimer, [this](float dt) { CharRandAnim(dt); }, stand->animationDuration(rest));
}

void KitchenScene::CharRandAnim(float /*dt*/) {
  // With something in her hands no idle animation starts; the timer is set again with no delay, so
  // the check repeats until the hands are empty.
  if (Hands.girlHands() != HandsState::HANDS_EMPTY) {
    scheduleOnce(kIdleTimer, [this](float dt) { CharRandAnim(dt); }, 0);
    return;
  }
  const auto& anims = tables_.heroine.GirlIdleAnims;
  const std::string anim(anims.at(static_cast<std::size_t>(game::RandomInt(0, static_cast<int>(anims.size()) - 1))));
  engine::SkeletonNode* stand = girl("GirlStand");
  // Without the figure nothing is scheduled again, and the chain of idle animations ends here.
  if (!stand) return;
  stand->setAnimation(kKitchenTrack, anim, false);
  scheduleOnce(kIdleTimer, [this](float dt) { CharRandAnim(dt); }, stand->animationDuration(anim));
}

}  // namespace kitchen
