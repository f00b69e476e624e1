/*
 * Stamps the given local time as the start of the rest, first into the globals and then into the
 * store, so that code running now and code reading the store later see the same values.
 */
#include "game/screens/SpinCooldownStart.h"

#include "game/shell/GameState.h"
#include "game/shell/RealTimeClocks.h"
#include "game/shell/SavedKeys.h"

namespace game {

void StartSpinCooldown(engine::KeyValueStore& store, const LocalTime& now) {
  INITHOUR = now.hour;
  INITMINUTE = now.minute;
  INITSECOND = now.second;
  INITDATE = now.dayOfMonth;
  INITMONTH = now.month;
  // The year is kept as years since 1900, so 2025 is stored as 125; only the sum written under
  // kYesterdayDate adds the 1900 back.
  INITYEAR = now.yearsSince1900;
  store.setInt(keys::kInitHour, INITHOUR);
  store.setInt(keys::kInitMinute, INITMINUTE);
  store.setInt(keys::kInitSecond, INITSECOND);
  store.setInt(keys::kInitDate, INITDATE);
  store.setInt(keys::kInitMonth, INITMONTH);
  store.setInt(keys::kInitYear, INITYEAR);

  ISSPINOPEN = true;
  store.setBool(keys::kIsSpinOpen, true);
  store.setInt(keys::kTimerCount, kSpinRestSeconds);
  store.flush();

  // Written in these forms while "TIMER_COUNT" is not 0, which it now is.
  store.setInt(keys::kTimeExitGame, (now.minute + now.hour) * 60 + now.second);
  store.setInt(keys::kYesterdayDate, now.dayOfMonth + now.month + now.yearsSince1900 + 1900);
  store.setInt(keys::kMinuteExit, now.minute);
  store.setInt(keys::kHourExit, now.hour);
  store.flush();
}

}  // namespace game
