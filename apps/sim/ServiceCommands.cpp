/*
 * Registers the script commands that read and change the engine's store, calendar clock and
 * recorded sounds, together with the text forms of the values they take. Each command is a lambda
 * kept by the host's runner that holds references to the host or its engine, so the host has to
 * outlive its commands. Setting and expecting a store value share one parser, so both read the
 * same text alike. The two sound commands share one mark in the recorded calls: printing moves it,
 * expecting only reads from it.
 */
#include "sim/ServiceCommands.h"

#include <cstdio>
#include <memory>
#include <ostream>

#include "engine/services/AudioRecorder.h"
#include "hostlib/NumberArgs.h"
#include "sim/Host.h"

namespace sim {

// Writes to the caller's time only after every check has passed, so text that is turned down
// leaves it as it was.
bool parseCalendarTime(const std::string& text, engine::CalendarTime& time) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char sep = 0, tail = 0;
  // The count has to be exactly 7. "2030-05-06 07:08:09" fills seven fields and leaves nothing for
  // the last %c, one extra character after the seconds makes 8, and text that stops early gives
  // fewer.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%c", &y, &mo, &d, &sep, &h, &mi, &s, &tail) != 7) return false;
  if ((sep != ' ' && sep != 'T') || y < 1970 || y > 2200 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 ||
      h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return false;
  // CalendarTime counts months from 0 and years from 1900, so 2030-05 is stored as month 4, year
  // 130.
  time = {.second = s, .minute = mi, .hour = h, .dayOfMonth = d, .month = mo - 1, .year = y - 1900};
  return true;
}

// Undoes the shifts of parseCalendarTime and pads with zeros, so the result can be parsed again:
// month 4, year 130 prints as 2030-05.
std::string formatCalendarTime(const engine::CalendarTime& t) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year + 1900, t.month + 1, t.dayOfMonth,
                t.hour, t.minute, t.second);
  return buffer;
}

namespace {

using Kind = engine::AudioRecorder::Kind;

// About a century either way: the calendar clock stays inside its range.
constexpr NumberRange kClockStep{-3.2e9, 3.2e9, true};

// The text alone decides the type: exactly "true" or "false" is a bool, and anything else has to
// read as an integer, so "1" is the number 1 and "True" is an error. On failure the outputs keep
// their old values and why is left to readInt to fill.
bool parseStoreValue(const std::string& text, bool& isBool, int& value, std::string& why) {
  if (text == "true" || text == "false") {
    isBool = true;
    value = text == "true";
    return true;
  }
  const std::optional<int> number = readInt(text, kIntRange, why);
  if (!number) return false;
  isBool = false;
  value = *number;
  return true;
}

// Gives the text that "print sounds" shows after the word "sound". A looping effect in a.ogg with
// id 3 becomes "effect play a.ogg loop id 3". Scripts may compare this output, so a changed
// wording changes what they see.
std::string describeCall(const engine::AudioRecorder::Call& c) {
  switch (c.kind) {
    case Kind::PlayMusic: return "music play " + c.file + (c.loop ? " loop" : "");
    case Kind::StopMusic: return "music stop";
    case Kind::PauseMusic: return "music pause";
    case Kind::ResumeMusic: return "music resume";
    case Kind::SetMusicVolume: return "music volume " + formatNumber(c.volume);
    case Kind::PlayEffect: return "effect play " + c.file + (c.loop ? " loop" : "") + " id " + std::to_string(c.id);
    case Kind::StopEffect: return "effect stop id " + std::to_string(c.id);
    case Kind::StopAllEffects: return "effect stop all";
    case Kind::PauseAllEffects: return "effect pause all";
    case Kind::ResumeAllEffects: return "effect resume all";
    case Kind::SetEffectsVolume: return "effect volume " + formatNumber(c.volume);
  }
  return "?";
}

}  // namespace

void addServiceCommands(Host& host) {
  auto& r = host.runner();
  auto& engine = host.engine();
  // Calls already shown by "print sounds"; expects look at the later ones.
  auto seen = std::make_shared<std::size_t>(0);
  // Looks the audio service up again at each use. The cast gives null when the engine's audio is
  // not a recorder, and the sound commands test for that before they touch the calls.
  auto recorder = [&engine]() { return dynamic_cast<engine::AudioRecorder*>(&engine.audio()); };

  r.add("store set", {"store set KEY VALUE", 2, 2, true, [&engine](const Args& a) {
    bool isBool = false;
    int value = 0;
    std::string why;
    if (!parseStoreValue(a[1], isBool, value, why))
      return CommandResult::bad("store values are true, false or integers: " + why);
    if (isBool) engine.store().setBool(a[0], value != 0);
    else engine.store().setInt(a[0], value);
    // Flushed after each set, so the new value does not have to wait for the game to flush the
    // store.
    engine.store().flush();
    return CommandResult::ok();
  }});
  r.add("print store", {"print store [PREFIX]", 0, 1, false, [&host, &engine](const Args& a) {
    const std::string prefix = a.empty() ? "" : a[0];
    for (const auto& item : engine.store().listAll()) {
      // An empty prefix matches each key, so the command without an argument lists the whole
      // store. A key shorter than the prefix compares unequal and is skipped.
      if (item.key.compare(0, prefix.size(), prefix) != 0) continue;
      host.out() << item.key << " = "
                 << (item.isBool ? std::string(item.value ? "true" : "false") : std::to_string(item.value)) << "\n";
    }
    return CommandResult::ok();
  }});
  r.add("expect store", {"expect store KEY VALUE", 2, 2, false, [&engine](const Args& a) {
    bool isBool = false;
    int value = 0;
    std::string why;
    if (!parseStoreValue(a[1], isBool, value, why))
      return CommandResult::bad("store values are true, false or integers: " + why);
    // The type of the expected text picks the getter: "true" asks for a bool, "1" for an integer.
    // The bool is widened to int so that one comparison serves both.
    const int seenValue = isBool ? int(engine.store().getBool(a[0])) : engine.store().getInt(a[0]);
    if (seenValue != value) {
      const std::string shown = isBool ? (seenValue ? "true" : "false") : std::to_string(seenValue);
      return CommandResult::expectFailed(a[0] + " is " + shown + ", expected " + a[1]);
    }
    return CommandResult::ok();
  }});

  r.add("clock set", {"clock set YYYY-MM-DD HH:MM:SS", 2, 2, true, [&engine](const Args& a) {
    engine::CalendarTime t;
    // Date and time arrive as two arguments and are joined with the space the parser accepts as
    // separator.
    if (!parseCalendarTime(a[0] + " " + a[1], t)) return CommandResult::bad("clock set takes YYYY-MM-DD HH:MM:SS");
    engine.clock().set(t);
    return CommandResult::ok();
  }});
  r.add("clock advance", {"clock advance SECONDS", 1, 1, false, [&engine](const Args& a) {
    std::string why;
    const auto s = readNumber(a[0], kClockStep, why);
    if (!s) return CommandResult::bad("clock advance takes whole seconds: " + why);
    // A clock nobody has set is first pinned to its present reading, so the step counts from the
    // time the game sees now.
    if (!engine.clock().isSet()) engine.clock().set(engine.clock().now());
    engine.clock().advance(static_cast<std::int64_t>(*s));
    return CommandResult::ok();
  }});
  r.add("print clock", {"print clock", 0, 0, false, [&host, &engine](const Args&) {
    host.out() << "clock " << formatCalendarTime(engine.clock().now()) << "\n";
    return CommandResult::ok();
  }});

  r.add("print sounds", {"print sounds", 0, 0, false, [&host, recorder, seen](const Args&) {
    auto* rec = recorder();
    if (!rec) return CommandResult::failed("this host plays real sound; nothing is recorded");
    const auto& calls = rec->calls();
    // The mark is capped at the list's size, so a list that has become shorter than the mark
    // prints nothing instead of being read past its end. The mark is then set to the present size.
    for (std::size_t i = std::min(*seen, calls.size()); i < calls.size(); ++i)
      host.out() << "sound " << describeCall(calls[i]) << "\n";
    *seen = calls.size();
    return CommandResult::ok();
  }});
  r.add("expect sound", {"expect sound FILE", 1, 1, false, [recorder, seen](const Args& a) {
    auto* rec = recorder();
    if (!rec) return CommandResult::failed("this host plays real sound; nothing is recorded");
    const auto& calls = rec->calls();
    // Only calls that start music or an effect count, and the file name has to match exactly. The
    // mark stays where it is, so several expects in a row can look at the same stretch of calls.
    for (std::size_t i = std::min(*seen, calls.size()); i < calls.size(); ++i)
      if ((calls[i].kind == Kind::PlayEffect || calls[i].kind == Kind::PlayMusic) && calls[i].file == a[0])
        return CommandResult::ok();
    return CommandResult::expectFailed(a[0] + " was not played since the last print sounds");
  }});
}

}  // namespace sim
