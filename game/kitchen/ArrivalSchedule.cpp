/*
 * Keeps up to three pending call times on the caller's clock; takeDue hands out those that have
 * fallen due, and nextAt gives the earliest one left. Once stop has run, the start and departure
 * methods do nothing, as no method clears stopped_.
 */
#include "game/kitchen/ArrivalSchedule.h"

#include <array>

namespace kitchen {
namespace {

// Timer times are sums of whole and half seconds; the margin only absorbs a
// host clock that adds up frame times.
constexpr double kDueMargin = 1e-6;

}  // namespace

void ArrivalSchedule::startLevel(double now) {
  if (stopped_) return;
  once_ = now + kFirstCall;
  repeat_ = now + kRepeatFirst;
}

void ArrivalSchedule::startTutorial(double now) {
  if (stopped_) return;
  once_ = now + kFirstCall;
}

void ArrivalSchedule::departed(double now) {
  if (stopped_) return;
  afterDeparture_ = now + kAfterDeparture;
}

void ArrivalSchedule::stop() {
  once_.reset();
  repeat_.reset();
  afterDeparture_.reset();
  stopped_ = true;
}

std::vector<ArrivalCall> ArrivalSchedule::takeDue(double now) {
  std::vector<ArrivalCall> due;
  for (;;) {
    // The slots follow the order of ArrivalCall, because the index is cast to it below; change
    // both together.
    const std::array<std::optional<double>*, 3> slots{&once_, &repeat_, &afterDeparture_};
    std::size_t earliest = slots.size();
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const std::optional<double>& at = *slots[i];
      if (!at || *at > now + kDueMargin) continue;
      if (earliest == slots.size() || *at < **slots[earliest]) earliest = i;
    }
    if (earliest == slots.size()) return due;
    due.push_back(static_cast<ArrivalCall>(earliest));
    // Moves on from its own time, not from now, so a late step catches up: with repeat_ at 9 and
    // now at 25, the calls for 9, 17 and 25 are returned and 33 remains.
    if (slots[earliest] == &repeat_) {
      *repeat_ += kRepeatEvery;
    } else {
      slots[earliest]->reset();
    }
  }
}

std::optional<double> ArrivalSchedule::nextAt() const {
  std::optional<double> next;
  for (const std::optional<double>& at : {once_, repeat_, afterDeparture_}) {
    if (at && (!next || *at < *next)) next = at;
  }
  return next;
}

}  // namespace kitchen
