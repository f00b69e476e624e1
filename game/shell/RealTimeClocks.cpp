/*
 * Turns wall-clock time into grocery, spin rest and days played by comparing stamps in the store
 * with the time passed in. PauseClocks saves when the current refill minute began; ResumeClocks
 * checks the spin rest, counts the day, then credits the whole minutes since that stamp.
 * GroceryCountdownKnown links the two: a resume that leaves the stock below the cap sets it, and
 * the next pause then relies on GROCINCSEC.
 */
#include "game/shell/RealTimeClocks.h"

#include <algorithm>

#include "game/shell/GameState.h"
#include "game/shell/Saturating.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/SavedProgress.h"

namespace game {
namespace {

constexpr int kSecondsPerMinute = 60;

void WriteGroceryStamp(engine::KeyValueStore& store, const LocalTime& now, int second) {
  store.setInt(keys::kGroceryStampMinute, now.minute);
  store.setInt(keys::kGroceryStampHour, now.hour);
  store.setInt(keys::kGroceryStampSecond, second);
  store.setInt(keys::kGroceryStampDay, now.dayOfMonth);
  store.flush();
}

void SaveGrocery(engine::KeyValueStore& store) {
  store.setInt(keys::kGrocery, TOTAL_GROCERY);
  store.flush();
}

}  // namespace

// Negative when the stamp is later in the day than now. From 9:58:30 to 10:01:05 the parts are
// 3600, -3420 and -25, which make 155.
std::int64_t ElapsedSeconds(int hour, int minute, int second, const LocalTime& now) {
  return (std::int64_t{now.hour} - hour) * 3600 + (std::int64_t{now.minute} - minute) * 60 +
         (std::int64_t{now.second} - second);
}

int GroceryAfterRefill(int balance, std::int64_t units) {
  // A balance of 55 stays 55, while 48 with 5 units stops at 50; negative units count as zero.
  if (balance >= kGroceryCap) return balance;
  return static_cast<int>(std::min<std::int64_t>(kGroceryCap, balance + std::max<std::int64_t>(units, 0)));
}

void CountDayPlayed(engine::KeyValueStore& store, const LocalTime& now) {
  if (store.getInt(keys::kDayCheckNo) == now.dayOfMonth) return;
  // Adds to the global, not to the saved total, so the counters must be loaded before this runs.
  TOTALDAYSPLAYED = SaturatingAdd(TOTALDAYSPLAYED, 1);
  store.setInt(keys::kDayCheckNo, now.dayOfMonth);
  store.setInt(keys::kTotalDaysPlayed, TOTALDAYSPLAYED);
  store.flush();
}

void StoreGroceryStamp(engine::KeyValueStore& store, const LocalTime& now) {
  TOTAL_GROCERY = store.getInt(keys::kGrocery);
  if (TOTAL_GROCERY >= kGroceryCap) return;
  // Read before the flag is set below, or a refill starting here would look like one already
  // running.
  const bool wasRunning = store.getBool(keys::kGroceryRefillOn);
  IFGROCINCVAL = true;
  store.setBool(keys::kGroceryRefillOn, true);
  store.flush();
  // Before any countdown of this process, GROCINCSEC knows nothing: a running
  // refill keeps its saved stamp (the minutes earned so far stay earned), and
  // one that was not running starts with a whole minute to go.
  if (wasRunning && !GroceryCountdownKnown) return;
  const int secondsLeft = GroceryCountdownKnown ? GROCINCSEC : kSecondsPerMinute;
  // Moves the stamp back by the seconds already run; the second may go negative, which
  // ElapsedSeconds handles without a carry. At 12:30:10 with 25 left it becomes -25; a resume at
  // 12:30:50 then sees 75 seconds, giving one unit and 45 seconds to go.
  WriteGroceryStamp(store, now, now.second + secondsLeft - kSecondsPerMinute);
}

void ResumeGroceryRefill(engine::KeyValueStore& store, const LocalTime& now) {
  ResumeGroceryRefill(store, now, [&store](std::int64_t units, bool /*sameDay*/) {
    TOTAL_GROCERY = GroceryAfterRefill(TOTAL_GROCERY, units);
    SaveGrocery(store);
  });
}

void ResumeGroceryRefill(engine::KeyValueStore& store, const LocalTime& now, const GroceryCredit& credit) {
  TOTAL_GROCERY = store.getInt(keys::kGrocery);
  IFGROCINCVAL = store.getBool(keys::kGroceryRefillOn);
  if (!IFGROCINCVAL) return;

  INTGROCHOUR = store.getInt(keys::kGroceryStampHour);
  INTGROCSEC = store.getInt(keys::kGroceryStampSecond);
  INTGROCMIN = store.getInt(keys::kGroceryStampMinute);
  INTGROCDAY = store.getInt(keys::kGroceryStampDay);

  std::int64_t next = kSecondsPerMinute;
  if (INTGROCDAY == now.dayOfMonth) {
    const std::int64_t elapsed = ElapsedSeconds(INTGROCHOUR, INTGROCMIN, INTGROCSEC, now);
    const std::int64_t units = elapsed >= 0 ? elapsed / kSecondsPerMinute : 0;
    const std::int64_t remainder = elapsed % kSecondsPerMinute;  // the sign of elapsed
    if (units >= 1) credit(units, true);
    // If the clock went back by 10 seconds past the stamp, remainder is -10 and next is 70. The
    // result stays within 1 to 119.
    next = kSecondsPerMinute - remainder;
  } else {
    credit(kGroceryCap, false);
  }

  // Cleared first and set again only below the cap, so a full stock leaves no refill running. The
  // balance is read back because `credit` saves it to the store.
  store.setBool(keys::kGroceryRefillOn, false);
  store.flush();
  TOTAL_GROCERY = store.getInt(keys::kGrocery);
  IFGROCINCVAL = store.getBool(keys::kGroceryRefillOn);

  if (TOTAL_GROCERY < kGroceryCap) {
    GROCINCSEC = static_cast<int>(next);
    // Whole minutes that follow the one in GROCINCSEC: a balance of 30 lacks 20 units, so this is
    // 19.
    GROCINCMIN = SaturatingAdd(kGroceryCap - 1, -std::int64_t{TOTAL_GROCERY});
    GroceryCountdownKnown = true;
    IFGROCINCVAL = true;
    store.setBool(keys::kGroceryRefillOn, true);
    store.flush();
    WriteGroceryStamp(store, now, now.second);
  }
}

void ResumeSpinCooldown(engine::KeyValueStore& store, const LocalTime& now) {
  ISSPINOPEN = store.getBool(keys::kIsSpinOpen);
  if (!ISSPINOPEN) return;
  INITDATE = store.getInt(keys::kInitDate);
  INITMONTH = store.getInt(keys::kInitMonth);
  INITYEAR = store.getInt(keys::kInitYear);
  INITHOUR = store.getInt(keys::kInitHour);
  INITMINUTE = store.getInt(keys::kInitMinute);
  INITSECOND = store.getInt(keys::kInitSecond);

  const bool sameDate = INITDATE == now.dayOfMonth && INITMONTH == now.month && INITYEAR == now.yearsSince1900;
  const std::int64_t elapsed = ElapsedSeconds(INITHOUR, INITMINUTE, INITSECOND, now);
  // Only 0 to 899 seconds keep the rest going, which also makes the cast to int fit. With 260
  // gone, 640 are left: wsm is 10 and wss 40.
  if (sameDate && elapsed >= 0 && elapsed < kSpinRestSeconds) {
    const int left = kSpinRestSeconds - static_cast<int>(elapsed);
    wsm = left / kSecondsPerMinute;
    wss = left % kSecondsPerMinute;
    return;
  }
  ISSPINOPEN = false;
  store.setBool(keys::kIsSpinOpen, false);
  store.flush();
}

void PauseClocks(engine::KeyValueStore& store, const LocalTime& now) { StoreGroceryStamp(store, now); }

void ResumeClocks(engine::KeyValueStore& store, const LocalTime& now) {
  ResumeSpinCooldown(store, now);
  CountDayPlayed(store, now);
  ResumeGroceryRefill(store, now);
}

}  // namespace game
