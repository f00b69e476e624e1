/*
 * Keeps the visits in an array indexed by seat, where an empty optional is a free seat. A visit
 * passes through seatCustomer, showOrder, then expire or leaveServed, and last depart; a call out
 * of that order changes nothing and reports failure. Holding a seat and counting as present are
 * separate, so a leaving customer can be absent while its seat is still busy.
 */
#include "game/kitchen/Customers.h"

#include "game/kitchen/NamePattern.h"

namespace kitchen {

int Order::wanted() const { return (open(1) ? 1 : 0) + (open(2) ? 1 : 0); }

bool Customers::allSeatsBusy() const {
  for (int s = 1; s <= seatCount(); ++s) {
    if (!seatBusy(s)) return false;
  }
  return true;
}

bool Customers::present(int character) const { return visitOf(character) != kNoVisit; }

bool Customers::anyPresent() const {
  for (int s = 1; s <= seatCount(); ++s) {
    const Visit* v = seatVisit(s);
    if (v && v->countsPresent) return true;
  }
  return false;
}

// A character without a present visit is locked as well, because visitOf then gives kNoVisit.
bool Customers::tapLocked(int character) const {
  const Visit* v = visit(visitOf(character));
  return !v || v->stage != VisitStage::Waiting;
}

// Skips a visit whose presence was cleared, so the character can be seated anew elsewhere while
// its old seat is still held.
VisitId Customers::visitOf(int character) const {
  for (int s = 1; s <= seatCount(); ++s) {
    const Visit* v = seatVisit(s);
    if (v && v->character == character && v->countsPresent) return v->id;
  }
  return kNoVisit;
}

bool Customers::seated(int character) const {
  for (int s = 1; s <= seatCount(); ++s) {
    const Visit* v = seatVisit(s);
    if (v && v->character == character) return true;
  }
  return false;
}

const Visit* Customers::visit(VisitId id) const { return find(*this, id); }

const Visit* Customers::seatVisit(int seat) const {
  if (!validSeat(seat)) return nullptr;
  const std::optional<Visit>& v = seats_[static_cast<std::size_t>(seat)];
  return v ? &*v : nullptr;
}

VisitId Customers::seatCustomer(int character, int seat, const Order& order) {
  if (!validSeat(seat) || seatBusy(seat) || character < 1 || character > characterCount() || present(character)) {
    return kNoVisit;
  }
  Visit v;
  // Incremented before use, so the first visit is 1 and does not collide with kNoVisit.
  v.id = ++lastVisit_;
  v.character = character;
  v.seat = seat;
  v.order = order;
  seats_[static_cast<std::size_t>(seat)] = v;
  return v.id;
}

bool Customers::showOrder(VisitId id) {
  Visit* v = find(id);
  if (!v || v->stage != VisitStage::Greeting) return false;
  v->stage = VisitStage::Waiting;
  return true;
}

bool Customers::expire(VisitId id, bool absentAtOnce) {
  Visit* v = waitingVisit(id);
  if (!v) return false;
  v->stage = VisitStage::Leaving;
  v->expired = true;
  // The seat stays busy until depart; only the presence ends here.
  if (absentAtOnce) v->countsPresent = false;
  return true;
}

bool Customers::leaveServed(VisitId id) {
  Visit* v = waitingVisit(id);
  if (!v) return false;
  v->stage = VisitStage::Leaving;
  return true;
}

Visit* Customers::waitingVisit(VisitId id) {
  Visit* v = find(id);
  return v && v->stage == VisitStage::Waiting ? v : nullptr;
}

std::optional<Visit> Customers::depart(VisitId id) {
  Visit* v = find(id);
  if (!v || v->stage != VisitStage::Leaving) return std::nullopt;
  // Copied before the reset, which destroys the visit v points to.
  std::optional<Visit> gone = *v;
  seats_[static_cast<std::size_t>(v->seat)].reset();
  return gone;
}

// One body serves const and non-const callers; the result type follows Self. Entry 0 is scanned
// but stays empty.
template <class Self>
auto Customers::find(Self& self, VisitId id) -> decltype(&*self.seats_[0]) {
  if (id == kNoVisit) return nullptr;
  for (auto& v : self.seats_) {
    if (v && v->id == id) return &*v;
  }
  return nullptr;
}

std::string orderPicture(const KitchenTables& tables, DishId dish) { return fillNumbers(tables.assets.thinkFood, {dish}); }

}  // namespace kitchen
