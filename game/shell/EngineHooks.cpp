/*
 * Keeps one set of replaceable services behind free functions: each Bind call stores a hook, and
 * each use looks it up afresh, taking a built-in fallback when none is set. The poster stands
 * apart from the other hooks with its own lock, and holds early work until someone can take it.
 * The other hooks have no lock, so binding and using them must not overlap between threads.
 */
#include "game/shell/EngineHooks.h"

#include <mutex>
#include <random>
#include <utility>
#include <vector>

#include "engine/services/LocalClock.h"
#include "engine/services/MemoryStore.h"

namespace game {
namespace {

struct Hooks {
  engine::MemoryStore fallbackStore;
  engine::KeyValueStore* store = nullptr;
  LocalClock clock;
  PlistLoader plistLoader;
  RandomIntSource randomInt;
  // Default-seeded, so the unbound draws repeat the same sequence in every run and after every
  // reset.
  std::mt19937 fallbackRandom;
};

Hooks& hooks() {
  static Hooks instance;
  return instance;
}

// The poster is reached from the activity's thread, so it has its own lock.
struct Poster {
  std::mutex mutex;
  MainThreadPoster post;
  std::vector<std::function<void()>> held;
};

Poster& poster() {
  static Poster instance;
  return instance;
}

// Unbound: the engine's clock reading real local time.
LocalTime SystemLocalTime() {
  const engine::CalendarTime t = engine::LocalClock{}.now();
  return {t.second, t.minute, t.hour, t.dayOfMonth, t.month, t.year};
}

}  // namespace

void BindSaveStore(engine::KeyValueStore& store) { hooks().store = &store; }

engine::KeyValueStore& SaveStore() {
  auto& h = hooks();
  return h.store ? *h.store : h.fallbackStore;
}

void BindLocalClock(LocalClock clock) { hooks().clock = std::move(clock); }

LocalTime LocalNow() {
  const auto& clock = hooks().clock;
  return clock ? clock() : SystemLocalTime();
}

void BindPlistLoader(PlistLoader loader) { hooks().plistLoader = std::move(loader); }

const engine::PlistValue& LoadPlist(std::string_view fileName) {
  // Static because a reference to it is returned.
  static const engine::PlistValue nothing;
  const auto& loader = hooks().plistLoader;
  return loader ? loader(fileName) : nothing;
}

void BindMainThreadPoster(MainThreadPoster post) {
  std::vector<std::function<void()>> held;
  {
    std::lock_guard lock(poster().mutex);
    poster().post = post;
    // Held work is moved out under the lock but posted after it is released; a poster that runs
    // work at once, and so comes back into PostToMainThread, would otherwise lock the same mutex
    // twice.
    if (post) held.swap(poster().held);
  }
  for (auto& work : held) post(std::move(work));
}

void PostToMainThread(std::function<void()> work) {
  MainThreadPoster post;
  {
    std::lock_guard lock(poster().mutex);
    if (!poster().post) {
      poster().held.push_back(std::move(work));
      return;
    }
    // Copied so that the call below needs no lock and survives a rebinding meanwhile.
    post = poster().post;
  }
  post(std::move(work));
}

void BindRandomInt(RandomIntSource source) { hooks().randomInt = std::move(source); }

int RandomInt(int low, int high) {
  // uniform_int_distribution requires low <= high, so a reversed range answers low without
  // drawing; a bound source never sees one either.
  if (high < low) return low;
  auto& h = hooks();
  if (h.randomInt) return h.randomInt(low, high);
  return std::uniform_int_distribution<int>(low, high)(h.fallbackRandom);
}

void ResetEngineHooks() {
  auto& h = hooks();
  h.fallbackStore = engine::MemoryStore{};
  h.store = nullptr;
  h.clock = nullptr;
  h.plistLoader = nullptr;
  h.randomInt = nullptr;
  h.fallbackRandom = std::mt19937{};
  std::lock_guard lock(poster().mutex);
  poster().post = nullptr;
  poster().held.clear();
}

}  // namespace game
