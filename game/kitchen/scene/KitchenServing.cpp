// Serving and the dustbin on screen: the served slots ticked, the hands
// emptied, the voice, and on a complete order the target counters, the star
// bar, the score effect and the customer's leaving; the dustbin's throw with
// its penalty label. One-off effect nodes remove themselves when done.
#include <string>

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Action.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/GameState.h"

namespace kitchen {
namespace {

// The score effect: a tail of particles from above the customer to the coin
// counter in the top bar.
struct ScoreEffectArt {
  std::string_view particle = "25_6_19_VKT_Score_ItemTailParticle.plist";
  std::string_view texture = "25_6_19_VKT_Score_ItemTailParticleT1.png";
  float startSize = 40;
  float rise = 200;
  engine::Vec2 target{325, 735};
  float seconds = 0.8f;
  int depth = 10;
};
constexpr ScoreEffectArt kScoreEffect;

struct PenaltyArt {
  // The label's text is fixed here; PenaltyLabel takes no amount from the DustbinResult.
  std::string_view text = "-5";
  std::string_view font = "fonts/FRADMCN.TTF";
  float size = 30;
  int depth = 20;
  engine::Vec2 rise{0, 10};
  float riseSeconds = 0.35f;
  float fadeSeconds = 0.15f;
};
constexpr PenaltyArt kPenalty;

// An empty file name means that no sound is set, so nothing is played.
void play(std::string_view file) {
  if (!file.empty()) engine::Engine::get().audio().playEffect(std::string(file), false);
}

}  // namespace

// Runs the serving of one customer. The shift decides what is handed over, from the visit that
// QueueTarget stored at the tap, the hands and the patience on show; the scene then only draws the
// result. Customer numbers start at 1, so 0 is turned away together with numbers past
// customerCount.
void KitchenScene::CustomerTapMacro(int character) {
  if (!shift_ || character < 1 || character > tables_.customerCount) return;
  const VisitId visit = tapVisit_[static_cast<std::size_t>(character)];
  // The stored visit is used up before the serving, so another call without a new tap passes
  // kNoVisit instead of serving the old visit again.
  tapVisit_[static_cast<std::size_t>(character)] = kNoVisit;
  const ServeResult r = shift_->CustomerTapMacro(visit, Hands, patienceShown(character));
  if (!r.waiting) return;
  if (r.nothingMatched()) {
    // A tap that matched no dish changes nothing on the order. The customer's lock is brought up
    // to date only after the delay, and the wait runs as an action on her figure.
    if (engine::Node* figure = node("CustNode", character)) {
      figure->runAction(engine::sequence(engine::delayTime(kNoMatchUnlockDelay),
                                         engine::callFunc([this, character] { SyncCustomerLock(character); })));
    }
    return;
  }
  ShowServed(character, visit, r);
}

// Draws a serving that the shift has already settled. The first part runs for partial and complete
// orders alike; what follows the check of r.complete belongs to a finished order only.
void KitchenScene::ShowServed(int c, VisitId visit, const ServeResult& r) {
  for (const ServedDish& d : r.dishes) {
    HideHandItems(d.hand);
    if (engine::Node* slot = node("OrderSlot", c, d.slot)) slot->setTag(0);
    if (engine::Node* tick = node("OrderTick", c, d.slot)) tick->setVisible(true);
  }
  if (engine::Node* bubble = node("OrderBubble", c)) {
    // The bubble's tag carries what the order still reports as wanted. If the visit can no longer
    // be found the tag is left alone; a complete order sets it to 0 further down.
    if (const Visit* v = shift_->customers().visit(visit)) bubble->setTag(v->order.wanted());
  }
  RefreshPose();
  // The voice is optional and its index is checked at both ends before the cast, because a
  // negative number would turn into a huge unsigned index.
  if (r.voice && *r.voice >= 0 && *r.voice < static_cast<int>(tables_.assets.serveVoices.size())) {
    play(tables_.assets.serveVoices[static_cast<std::size_t>(*r.voice)]);
  }
  if (!r.complete) return;

  // The hit box is parked at once, while the figure itself stays for kServedLockDelay before it
  // starts to leave.
  if (engine::Node* hitBox = node("CustHitBox", c)) hitBox->setPosition(game::ParkPosition);
  if (engine::Node* bubble = node("OrderBubble", c)) bubble->setTag(0);
  ShowTargetCounters();
  ShowStarBar(r.star);
  ScoreEffect(c);
  play(tables_.assets.scoreSound);
  unschedule("Char" + std::to_string(c) + "RandAnim");
  if (engine::Node* bar = node("PatienceBar", c)) bar->stopAllActions();
  // Customer ticks are numbered by seat, not by customer: with CustSeat at 2 the tick is
  // seatTickBase + 2.
  if (engine::Node* tick = node("TapTick", tables_.seatTickBase + CustSeat[static_cast<std::size_t>(c)])) {
    tick->setVisible(false);
  }
  if (engine::Node* figure = node("CustNode", c)) {
    // Both delays count from the serving. The second wait is only the difference, so Depart comes
    // kServedDepartDelay after this line and not the sum of the two. Depart gets the visit rather
    // than the customer number, which ties it to this one stay.
    figure->runAction(engine::sequence(engine::delayTime(kServedLockDelay),
                                       engine::callFunc([this, c] { LeaveAnimation(c); }),
                                       engine::delayTime(kServedDepartDelay - kServedLockDelay),
                                       engine::callFunc([this, visit] { Depart(visit); })));
  }
}

// Refreshes the number on each counted target. A label's tag tells which kind it shows, so for
// each kind the two label slots are searched and the first match is written; a kind without a
// label is passed over. The shift must exist, as it is read without a check.
void KitchenScene::ShowTargetCounters() {
  const TargetPanelTables& panel = tables_.targetPanel;
  for (int kind = panel.firstCountedKind; kind <= panel.lastCountedKind; ++kind) {
    for (int slot = 1; slot <= 2; ++slot) {
      auto* label = nodes_.get<engine::Label>(panel.names.label, slot);
      if (!label || label->tag() != kind) continue;
      label->setString(std::to_string(shift_->targetStillMissing(static_cast<TargetKind>(kind))));
      break;
    }
  }
}

void KitchenScene::ShowStarBar(const StarBarState& star) {
  engine::Node* bar = node("StarBar");
  auto* icon = nodes_.get<engine::Sprite>("StarIcon");
  if (!bar || !icon) return;
  // Stopping the earlier run also drops its pending icon change, which could otherwise put an
  // older picture over the new one.
  bar->stopAllActions();
  const std::string picture(starIcon(tables_, star.LevelStars));
  // A full bar changes the icon at once, while the bar is still filling. Otherwise the icon waits
  // until the bar has reached its percentage.
  if (star.full) {
    bar->runAction(engine::progressTo(kStarBarRunSeconds, 100));
    icon->setPicture(picture);
    return;
  }
  bar->runAction(engine::sequence(engine::progressTo(kStarBarRunSeconds, static_cast<float>(star.percent)),
                                  engine::callFunc([icon, picture] { icon->setPicture(picture); })));
}

void KitchenScene::ScoreEffect(int c) {
  engine::Node* figure = node("CustNode", c);
  engine::ParticleSystem* tail = engine::ParticleSystem::create(std::string(kScoreEffect.particle));
  if (!figure || !tail) return;
  // The tail starts 200 above the figure: for a figure at y 300 it sets out from y 500 and reaches
  // the target 0.8 seconds later.
  tail->setPosition({figure->position().x, figure->position().y + kScoreEffect.rise});
  tail->setStartSize(kScoreEffect.startSize);
  tail->setTexture(std::string(kScoreEffect.texture));
  addChild(tail, kScoreEffect.depth);
  tail->runAction(engine::sequence(engine::moveTo(kScoreEffect.seconds, kScoreEffect.target), engine::removeSelf()));
}

// The shift does the throwing and reports it; the scene shows the emptied hand, and the star bar
// and label only if there was a penalty. When nothing was thrown the screen stays as it is.
void KitchenScene::visitDustbin() {
  if (!shift_) return;
  const DustbinResult r = shift_->dustbin(Hands);
  if (!r.threw()) return;
  HideHandItems(r.hand);
  RefreshPose();
  if (r.penalty) {
    ShowStarBar(r.star);
    PenaltyLabel();
  }
  // The end is requested last, after the throw and its penalty have been put on screen.
  if (r.endRequested) EndRequested();
}

void KitchenScene::PenaltyLabel() {
  engine::Label* label = engine::Label::createWithTTF(std::string(kPenalty.text), std::string(kPenalty.font),
                                                      kPenalty.size);
  if (!label) return;
  label->setPosition(tables_.assets.penaltyLabelPos);
  label->setName("PenaltyLabel");
  addChild(label, kPenalty.depth);
  // The label rises by 10 in 0.35 seconds, then fades in 0.15, so it is gone after half a second.
  label->runAction(engine::sequence(engine::moveBy(kPenalty.riseSeconds, kPenalty.rise),
                                    engine::fadeOut(kPenalty.fadeSeconds), engine::removeSelf()));
}

}  // namespace kitchen
