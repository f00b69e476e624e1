// The customers on screen: each arrival the shift seats is shown (figure,
// tap area, bubble with its order, greeting, patience bar), and the visit's
// moments (order shown, patience out, seat freed) are reported back naming
// that visit, so a moment meant for an earlier seating changes nothing.
#include <string>

#include "engine/content/ParticleSystem.h"
#include "engine/content/ProgressBar.h"
#include "engine/core/Scene.h"
#include "engine/core/Action.h"
#include "engine/core/Ease.h"
#include "game/kitchen/NamePattern.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"

namespace kitchen {
namespace {

constexpr float kArrivalParticleY = 575;
constexpr int kArrivalParticleDepth = 50;

// One timer key per character, so character 3's idle timer, Char3RandAnim, can be replaced or
// cancelled without touching the others.
std::string idleKey(int character) { return "Char" + std::to_string(character) + "RandAnim"; }

}  // namespace

void KitchenScene::SetCustomer(float /*dt*/) {
  if (!shift_) return;
  // An empty result means the shift seats nobody this time, and the screen stays as it is.
  if (const std::optional<Arrival> a = shift_->SetCustomer()) ShowArrival(*a);
}

void KitchenScene::CustAllTimeCall(float dt) { SetCustomer(dt); }
void KitchenScene::CustDoneCall(float dt) { SetCustomer(dt); }

float KitchenScene::patienceShown(int character) const {
  const auto* bar = dynamic_cast<const engine::Progressable*>(node("PatienceBar", character));
  return bar ? bar->percentage() : 0.0f;
}

void KitchenScene::SyncCustomerLock(int character) {
  if (shift_) shift_->refreshTapLock(TapLock, ActionQueue, character);
}

void KitchenScene::ShowArrival(const Arrival& a) {
  const int c = a.character;
  auto* figure = nodes_.get<engine::SkeletonNode>("CustNode", c);
  engine::Node* hitBox = node("CustHitBox", c);
  engine::Node* bubble = node("OrderBubble", c);
  engine::Node* bar = node("PatienceBar", c);
  // Checked before anything is changed, so the steps below can use all four nodes without asking
  // again.
  if (!figure || !hitBox || !bubble || !bar) return;
  // MoveGirlChar reads the seat from here when a visit starts, to find the stop point to walk to.
  CustSeat[static_cast<std::size_t>(c)] = a.seat;
  figure->setTag(1);
  figure->setPosition(a.figure);
  hitBox->setPosition(a.hitBox);
  bubble->setPosition(a.bubble);
  SyncCustomerLock(c);

  // The bubble of an earlier seating may still be closing. The figure's
  // actions stay (a queued visit rides on them), and so do the bar's: an
  // earlier seating's departure may still be pending there, and without it
  // that seat would never be freed.
  bubble->stopAllActions();
  // The greeting's length times what follows: idling and the bubble's opening start after g, the
  // order counts as shown after g + kOrderShowDelay.
  const float g = greetingSeconds(*a.greeting, [figure](std::string_view anim) {
    return figure->animationDuration(anim);
  });
  const std::vector<std::string_view> greeting = a.greeting->anims;
  figure->runAction(engine::sequence(engine::delayTime(0), engine::callFunc([figure, greeting] {
                                       for (std::size_t i = 0; i < greeting.size(); ++i) {
                                         const std::string anim(greeting[i]);
                                         // The first animation replaces whatever the track plays;
                                         // the others queue behind it, so a greeting of two plays
                                         // them one after the other.
                                         if (i == 0) {
                                           figure->setAnimation(kKitchenTrack, anim, false);
                                         } else {
                                           figure->addAnimation(kKitchenTrack, anim, false);
                                         }
                                       }
                                     })));
  // An idle timer left from this character's earlier seating would cut into the greeting.
  unschedule(idleKey(c));
  scheduleOnce(idleKey(c), [this, c](float) { CustRandAnim(c); }, g);

  if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create(std::string(tables_.assets.arrivalParticle))) {
    sparkle->setPosition({a.figure.x, kArrivalParticleY});
    sparkle->setAutoRemoveOnFinish(true);
    addChild(sparkle, kArrivalParticleDepth);
  }

  for (int k = 1; k <= 2; ++k) {
    auto* slot = nodes_.get<engine::Sprite>("OrderSlot", c, k);
    if (engine::Node* tick = node("OrderTick", c, k)) tick->setVisible(false);
    if (!slot) continue;
    // Order slots count from 1. An unused slot holds kNoDish: its sprite is hidden but still
    // tagged, so no dish of an earlier order stays on the tag.
    const DishId dish = a.order.slot[static_cast<std::size_t>(k)];
    slot->setVisible(dish != kNoDish);
    slot->setTag(dish);
    if (dish != kNoDish) slot->setPicture(packPath_ + orderPicture(tables_, dish));
  }
  bubble->setTag(a.order.wanted());
  if (auto* progress = dynamic_cast<engine::Progressable*>(bar)) progress->setPercentage(100);

  const VisitId visit = a.visit;
  std::vector<engine::FiniteActionPtr> patience;
  patience.push_back(engine::delayTime(g + kOrderShowDelay));
  patience.push_back(engine::callFunc([this, visit, c] { OrderShown(visit, c); }));
  // With a greeting of 2 s and 20 s of patience, the bar starts to drain at 2 s + kOrderShowDelay,
  // Expire comes 20 s after that and Depart kExpiryDepartDelay later. Without a patience time the
  // sequence ends once the order shows, and nothing here makes the visit expire.
  if (a.patienceSeconds) {
    patience.push_back(engine::progressTo(*a.patienceSeconds, 0));
    patience.push_back(engine::callFunc([this, visit] { Expire(visit); }));
    patience.push_back(engine::delayTime(kExpiryDepartDelay));
    patience.push_back(engine::callFunc([this, visit] { Depart(visit); }));
  }
  bar->runAction(engine::sequence(std::move(patience)));

  // Copied because the callback runs after this call has returned, when the arrival passed in may
  // be gone.
  const bool tutorial = a.tutorial;
  bubble->runAction(engine::sequence(engine::delayTime(g),
                                     engine::easeBackOut(engine::scaleTo(kOrderBubbleScaleSeconds, 1)),
                                     engine::callFunc([this, tutorial] {
                                       if (tutorial && game::ISHINTACTIVE) onTutorialOrderShown();
                                     })));
}

void KitchenScene::OrderShown(VisitId visit, int character) {
  if (!shift_ || !shift_->orderShown(visit)) return;
  SyncCustomerLock(character);
}

void KitchenScene::LeaveAnimation(int character) {
  // Customer codes run on from firstCustomerCode, so character 3 has the code firstCustomerCode +
  // 2.
  TapLock.lock(tables_.firstCustomerCode + character - 1);
  if (engine::Node* bubble = node("OrderBubble", character)) {
    bubble->stopAllActions();
    bubble->runAction(engine::easeBackIn(engine::scaleTo(kOrderBubbleScaleSeconds, 0)));
  }
}

// Runs when the bar is empty. The shift decides whether the visit still counts; if it does, idling
// stops, the hit box goes to the parking spot and the bubble shrinks, while the figure keeps its
// place until Depart.
void KitchenScene::Expire(VisitId visit) {
  if (!shift_) return;
  const ExpiryResult r = shift_->expire(visit);
  if (!r.expired) return;
  const int c = r.character;
  unschedule(idleKey(c));
  if (engine::Node* hitBox = node("CustHitBox", c)) hitBox->setPosition(game::ParkPosition);
  LeaveAnimation(c);
  if (r.absentNow) {
    if (engine::Node* figure = node("CustNode", c)) figure->setTag(0);
  }
  if (r.endRequested) EndRequested();
}

void KitchenScene::Depart(VisitId visit) {
  if (!shift_) return;
  const DepartureResult r = shift_->depart(visit, 0);
  if (!r.departed) return;
  // The next arrival comes 5 s after the latest departure.
  unschedule("CustDoneCall");
  // The pending call is replaced, not added to: departures at 10 s and 12 s give one call at 17 s.
  scheduleOnce("CustDoneCall", [this](float dt) { CustDoneCall(dt); }, static_cast<float>(ArrivalSchedule::kAfterDeparture));
  const int c = r.character;
  if (engine::Node* tick = node("TapTick", tables_.seatTickBase + r.seat)) tick->setVisible(false);
  if (r.parkFigure) {
    CustSeat[static_cast<std::size_t>(c)] = 0;
    for (std::string_view field : {"CustNode", "CustHitBox", "OrderBubble"}) {
      if (engine::Node* n = node(field, c)) n->setPosition(game::ParkPosition);
    }
    if (engine::Node* figure = node("CustNode", c)) figure->setTag(0);
    if (engine::Node* bubble = node("OrderBubble", c)) {
      // The closing begun by LeaveAnimation may still run; it is cut short so the bubble rests at
      // scale 0, from which the next arrival opens it.
      bubble->stopAllActions();
      bubble->setScale(0);
    }
  }
  // Comes after depart, so the lock is worked out from the shift's state with this visit ended.
  SyncCustomerLock(c);
  if (r.tutorialEnded) setupagain();
  if (r.endRequested) EndRequested();
}

// Keeps itself going: each run plays one animation and schedules the next for when it ends. The
// level end or a cancelled idle timer breaks the chain, and the next arrival starts it anew.
void KitchenScene::CustRandAnim(int character) {
  if (!shift_ || LevelEnding) return;
  auto* figure = nodes_.get<engine::SkeletonNode>("CustNode", character);
  if (!figure) return;
  // The bar is read afresh on each run, so the choice follows the patience left at that moment.
  const std::string anim(shift_->customerAnimation(character, patienceShown(character)));
  figure->setAnimation(kKitchenTrack, anim, false);
  scheduleOnce(idleKey(character), [this, character](float) { CustRandAnim(character); },
               figure->animationDuration(anim));
}

}  // namespace kitchen
