#pragma once
// The engine services the game shell reaches, as hooks the engine wiring
// binds once at start-up. Until something is bound: saves go to an
// in-memory store, the clock reads the system's local time, property lists
// read as nothing, posted work is held until a poster is bound (and then
// handed over in order), and random draws come from a local Mersenne Twister.
#include <functional>
#include <string_view>

#include "engine/services/KeyValueStore.h"
#include "engine/services/PlistValue.h"

namespace game {

// The device's local time, split as the real-time clocks use it.
struct LocalTime {
  int second = 0;
  int minute = 0;
  int hour = 0;
  int dayOfMonth = 1;      // 1..31
  int month = 0;           // 0..11
  int yearsSince1900 = 0;
};

using LocalClock = std::function<LocalTime()>;
// The tree answered stays valid until the next load (the loader keeps it).
using PlistLoader = std::function<const engine::PlistValue&(std::string_view fileName)>;
using MainThreadPoster = std::function<void(std::function<void()>)>;
using RandomIntSource = std::function<int(int low, int high)>;  // inclusive range

// The durable store every saved key goes through. The store must outlive
// the binding (the engine owns it).
void BindSaveStore(engine::KeyValueStore& store);
engine::KeyValueStore& SaveStore();

void BindLocalClock(LocalClock clock);
LocalTime LocalNow();

// Reads a property-list asset by its plain file name.
void BindPlistLoader(PlistLoader loader);
const engine::PlistValue& LoadPlist(std::string_view fileName);

// Queues work to run on the engine's main thread; callable from any thread.
void BindMainThreadPoster(MainThreadPoster poster);
void PostToMainThread(std::function<void()> work);

// The engine's shared Mersenne Twister as a uniform integer in [low, high].
void BindRandomInt(RandomIntSource source);
int RandomInt(int low, int high);

// Back to the unbound defaults (tests); held posted work is dropped.
void ResetEngineHooks();

}  // namespace game
