/*
 * Runs one play of a level, joining the arrival schedule, the seated customers, the clock, the
 * score and the level's end. Calls falling due become arrivals, and each visit then goes on by its
 * id through showing the order, serving or expiring, to departing. Once the level is ending, the
 * customer, dustbin and level timer calls return empty results. Ending takes two steps: events
 * request it through CheckLevelCF, and evaluate then produces the result and records the totals.
 */
#include "game/kitchen/KitchenShift.h"

#include <algorithm>

namespace kitchen {
namespace {

// The guided cooking's one customer.
constexpr int kTutorialSeat = 3;
constexpr int kTutorialCharacter = 1;

}  // namespace

KitchenShift::KitchenShift(const KitchenTables& tables, const KitchenLevel& level, const UnlockState& unlocks,
                           DrawInt draw, KitchenRecords& records)
    : tables_(tables),
      level_(level),
      unlocks_(unlocks),
      draw_(std::move(draw)),
      records_(records),
      customers_(tables),
      clock_(tables, level.LPTIME),
      StarPerCoin_(starPerCoin(level.INCTARGET)),
      tutorial_(level.hintActive) {}

void KitchenShift::start(double now) {
  if (tutorial_) {
    schedule_.startTutorial(now);
  } else {
    schedule_.startLevel(now);
  }
}

// Leaves the guided cooking for the normal level. The flag makes this happen once, so a repeated
// call can't restart the schedule.
void KitchenShift::setupagain(double now) {
  if (!tutorial_) return;
  tutorial_ = false;
  schedule_.startLevel(now);
}

std::vector<Arrival> KitchenShift::arrivalsDue(double now) {
  std::vector<Arrival> arrivals;
  if (levelEnding()) return arrivals;
  for (ArrivalCall call : schedule_.takeDue(now)) {
    (void)call;  // every call is the same attempt
    // An attempt that seats nobody simply adds no arrival, so the result can be shorter than the
    // list of due calls.
    if (std::optional<Arrival> a = SetCustomer()) arrivals.push_back(*a);
  }
  return arrivals;
}

// The guided cooking uses its fixed seat or none at all; it doesn't fall back to another free
// seat.
std::optional<int> KitchenShift::drawSeat() const {
  if (tutorial_) return customers_.seatBusy(kTutorialSeat) ? std::nullopt : std::optional<int>(kTutorialSeat);
  return drawFreeSeat(customers_, draw_);
}

std::optional<int> KitchenShift::drawCharacter() const {
  if (tutorial_) {
    return customers_.present(kTutorialCharacter) ? std::nullopt : std::optional<int>(kTutorialCharacter);
  }
  return drawAbsentCharacter(tables_, customers_, level_.LEVEL_NO, draw_);
}

std::optional<Order> KitchenShift::makeOrder() {
  if (tutorial_) {
    // A guided dish outside 1 to dishCount gives no order, and then SetCustomer seats nobody.
    if (level_.HINTACTIVENO < 1 || level_.HINTACTIVENO > tables_.dishCount) return std::nullopt;
    Order order;
    order.slot[1] = level_.HINTACTIVENO;
    return order;
  }
  return drawOrder({tables_, level_, unlocks_, RecipeForced_, draw_});
}

// Seat, character and order are all settled before seatCustomer is called, so a failed draw leaves
// the customers unchanged. The draws also share draw_, so reordering them would change what a
// given sequence of numbers produces.
std::optional<Arrival> KitchenShift::SetCustomer() {
  if (levelEnding() || clock_.TimeUp() || customers_.allSeatsBusy()) return std::nullopt;
  const std::optional<int> seat = drawSeat();
  if (!seat) return std::nullopt;
  const std::optional<int> character = drawCharacter();
  if (!character) return std::nullopt;
  const std::optional<Order> order = makeOrder();
  if (!order) return std::nullopt;

  Arrival a;
  a.visit = customers_.seatCustomer(*character, *seat, *order);
  if (a.visit == kNoVisit) return std::nullopt;
  a.character = *character;
  a.seat = *seat;
  a.order = *order;
  a.greeting = &greetingOf(tables_, *character);
  a.groupB = usesGroupB(tables_, *character);
  // In the guided cooking, or with the patience boost, the field keeps the default it has in
  // Arrival.
  if (!tutorial_ && !level_.patienceBomb) a.patienceSeconds = patienceSeconds(tables_, level_.LEVEL_NO);
  const std::size_t s = static_cast<std::size_t>(*seat);
  a.figure = tables_.customers.SeatPoint[s];
  a.hitBox = tables_.customers.HitBoxPoint[s];
  a.bubble = tables_.customers.BubblePoint[s];
  a.tutorial = tutorial_;
  return a;
}

bool KitchenShift::orderShown(VisitId visit) { return !levelEnding() && customers_.showOrder(visit); }

ExpiryResult KitchenShift::expire(VisitId visit) {
  ExpiryResult r;
  if (levelEnding()) return r;
  const Visit* v = customers_.visit(visit);
  const bool absentAtOnce = level_.LEVEL_NO <= tables_.customers.absentAtExpiryUpToLevel;
  if (!v || !customers_.expire(visit, absentAtOnce)) return r;
  r.expired = true;
  r.character = v->character;
  r.absentNow = absentAtOnce;
  // An expired customer counts as lost, and asks for the level's end, only when the level has this
  // target.
  if (level_.targetOn(TargetKind::TARGET_NO_LOST_CUSTOMER)) {
    ++score_.LostCount;
    r.lost = true;
    r.endRequested = CheckLevelCF();
  }
  return r;
}

DepartureResult KitchenShift::depart(VisitId visit, double now) {
  DepartureResult r;
  if (levelEnding()) return r;
  const std::optional<Visit> gone = customers_.depart(visit);
  if (!gone) return r;
  r.departed = true;
  r.character = gone->character;
  r.seat = gone->seat;
  // Asked after the visit is removed: a character who already holds a seat again through another
  // visit must keep the figure on screen.
  r.parkFigure = !customers_.seated(gone->character);
  schedule_.departed(now);
  // The other half of LevelTimer's rule: when time ran out with customers still present, the last
  // one to leave requests the end.
  if (clock_.TimeUp() && !customers_.anyPresent()) r.endRequested = CheckLevelCF();
  // Only a guided customer who leaves without expiring ends the tutorial; after an expiry the
  // guided mode stays on.
  if (tutorial_ && !gone->expired && gone->character == kTutorialCharacter) {
    setupagain(now);
    r.tutorialEnded = true;
  }
  return r;
}

ServeResult KitchenShift::CustomerTapMacro(VisitId visit, HeroineHands& hands, float patiencePercent) {
  if (levelEnding()) return {};
  Visit* v = customers_.waitingVisit(visit);
  if (!v) return {};
  const ServeContext ctx{tables_, level_, draw_, records_, StarPerCoin_, ServeVoicePlayed_};
  ServeResult r = serveVisit(*v, hands, patiencePercent, ctx, score_);
  // A partly filled order doesn't reach this, so the visit isn't sent away and can be tapped again
  // with the next dish.
  if (r.complete) customers_.leaveServed(visit);
  return r;
}

DustbinResult KitchenShift::dustbin(HeroineHands& hands) {
  if (levelEnding()) return {};
  DustbinResult r = throwAway(hands, level_, StarPerCoin_, score_);
  // Only a throw that counted against the level asks for its end.
  if (r.counted) r.endRequested = CheckLevelCF();
  return r;
}

ClockTick KitchenShift::LevelTimer() {
  if (levelEnding()) return {};
  ClockTick t = clock_.tick();
  if (!t.timeUp) return t;
  // No new customers come after time is up, but those present may finish; the end is requested
  // here only if nobody is left.
  schedule_.stop();
  if (!customers_.anyPresent()) t.endRequested = CheckLevelCF();
  return t;
}

void KitchenShift::TotalPlayTimer() {
  // Tests evaluated() rather than levelEnding(), so seconds still count between the request and
  // the evaluation that reads them.
  if (!end_.evaluated()) clock_.countPlaySecond();
}

bool KitchenShift::CheckLevelCF() { return end_.request(); }

std::optional<LevelResult> KitchenShift::evaluate() {
  std::optional<LevelResult> r = end_.evaluate(level_, score_, clock_.PlaySeconds());
  // Without a result nothing is recorded, so the lifetime totals grow only when the level is
  // really evaluated.
  if (!r) return r;
  schedule_.stop();
  records_.levelTotals(r->coins, r->served);
  return r;
}

std::string_view KitchenShift::customerAnimation(int character, float patiencePercent) const {
  return customerIdleAnimation(tables_, character, patiencePercent, draw_);
}

void KitchenShift::refreshTapLock(TapLocks& locks, const ActionQueue& queue, int character) const {
  if (character < 1 || character > tables_.customerCount) return;
  // Customer codes run on from firstCustomerCode: if that were 20, character 3 would have code 22.
  const ActionCode code = tables_.firstCustomerCode + character - 1;
  const std::vector<ActionCode>& queued = queue.codes();
  const bool isQueued = std::find(queued.begin(), queued.end(), code) != queued.end();
  // Either reason is enough to lock. Working the lock out afresh from both keeps a finished queue
  // entry from unlocking a customer who is still locked.
  if (isQueued || customers_.tapLocked(character)) {
    locks.lock(code);
  } else {
    locks.unlock(code);
  }
}

}  // namespace kitchen
