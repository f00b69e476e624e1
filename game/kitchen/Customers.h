#pragma once
// The customers on the three seats. Each seating of a character is a visit
// with its own number, which lives from the arrival to the departure and
// holds its seat, its order and its stage; a departure, an expiry or a
// service names the visit it was started for, so one meant for an earlier
// visit of the same character finds nothing to act on.
#include <array>
#include <optional>

#include "game/kitchen/KitchenTables.h"

namespace kitchen {

using VisitId = int;
inline constexpr VisitId kNoVisit = 0;

// The moments of a visit, counted from its arrival (g is the greeting time,
// P the patience time): the bubble opens at g, the order can be served from
// g + kOrderShowDelay, patience runs out P later and the seat is freed
// kExpiryDepartDelay after that. A complete service locks the customer
// kServedLockDelay later and frees the seat kServedDepartDelay later.
inline constexpr float kOrderShowDelay = 0.5f;
inline constexpr float kOrderBubbleScaleSeconds = 0.5f;
inline constexpr float kExpiryDepartDelay = 0.5f;
inline constexpr float kServedLockDelay = 0.25f;
inline constexpr float kServedDepartDelay = 0.75f;
inline constexpr float kNoMatchUnlockDelay = 0.5f;
inline constexpr float kImpatientPercent = 25.0f;  // at or below: the impatient animations

enum class VisitStage {
  Greeting,  // CUST_GREETING: seated, order not yet shown, taps locked
  Waiting,   // CUST_WAITING: order shown, can be tapped and served
  Leaving,   // CUST_LEAVING: served or out of patience, seat freed at the departure
};

// An order of one or two dishes; slot 2 is kNoDish for a one-dish order.
struct Order {
  std::array<DishId, 3> slot{};  // [1..2]
  std::array<bool, 3> served{};  // [1..2]: the slot's tick shows
  int bill = 0;                  // prices of the dishes served so far, paid when complete

  int dishCount() const { return (slot[1] != kNoDish ? 1 : 0) + (slot[2] != kNoDish ? 1 : 0); }
  // The bubble's tag: dishes still wanted.
  int wanted() const;
  bool open(int k) const { return (k == 1 || k == 2) && slot[k] != kNoDish && !served[k]; }
};

struct Visit {
  VisitId id = kNoVisit;
  int character = 0;
  int seat = 0;
  VisitStage stage = VisitStage::Greeting;
  bool countsPresent = true;  // CustNode's tag
  bool expired = false;       // left by patience, not by service
  Order order;
};

class Customers {
 public:
  explicit Customers(const KitchenTables& tables) : tables_(&tables) {}

  int seatCount() const { return tables_->seatCount; }
  int characterCount() const { return tables_->customerCount; }

  bool seatBusy(int seat) const { return seatVisit(seat) != nullptr; }
  bool allSeatsBusy() const;
  // The character counts as present (CustNode's tag is 1).
  bool present(int character) const;
  bool anyPresent() const;
  // Taps on the character are ignored unless its visit shows its order and
  // waits; this holds from the arrival until the order shows and from the
  // moment it starts to leave.
  bool tapLocked(int character) const;

  // The character's present visit, or kNoVisit.
  VisitId visitOf(int character) const;
  // Any visit of the character still holds a seat (present or not).
  bool seated(int character) const;
  const Visit* visit(VisitId id) const;
  const Visit* seatVisit(int seat) const;

  // Seats the character: a new visit, greeting, on a free seat.
  VisitId seatCustomer(int character, int seat, const Order& order);
  // Greeting -> Waiting; false for a visit that is not greeting.
  bool showOrder(VisitId id);
  // Waiting -> Leaving by patience; `absentAtOnce` clears the presence now.
  bool expire(VisitId id, bool absentAtOnce);
  // Waiting -> Leaving after a complete service.
  bool leaveServed(VisitId id);
  // A waiting visit, for serving; nothing for any other.
  Visit* waitingVisit(VisitId id);
  // Leaving -> gone: the visit is removed and its seat is free. Nothing for
  // a visit that is not leaving or is already gone.
  std::optional<Visit> depart(VisitId id);

 private:
  template <class Self>
  static auto find(Self& self, VisitId id) -> decltype(&*self.seats_[0]);
  Visit* find(VisitId id) { return find(*this, id); }
  bool validSeat(int seat) const { return seat >= 1 && seat <= seatCount(); }

  const KitchenTables* tables_;
  std::array<std::optional<Visit>, 4> seats_{};  // [1..3]: the visit holding the seat
  VisitId lastVisit_ = kNoVisit;
};

// The order picture "…ThinkFood_%d.png" of a dish.
std::string orderPicture(const KitchenTables& tables, DishId dish);

}  // namespace kitchen
