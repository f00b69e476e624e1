#pragma once
// Headless-host commands over the engine's services: the saved store, the
// local calendar clock and the sounds asked for.
#include <string>

#include "engine/services/LocalClock.h"

namespace sim {

class Host;

void addServiceCommands(Host& host);

// "YYYY-MM-DD HH:MM:SS" (or with a T between) into calendar fields.
bool parseCalendarTime(const std::string& text, engine::CalendarTime& time);
std::string formatCalendarTime(const engine::CalendarTime& time);

}  // namespace sim
