/*
 * Connects the shell's hooks to the engine by way of small forwarders, each of which checks that
 * an engine exists every time it is called. BindEngineServices installs them all; the saved store
 * needs a whole forwarding class because its hook is a reference to an object, while the others
 * are lambdas.
 */
#include "game/shell/EngineWiring.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/services/MemoryStore.h"
#include "engine/services/PlistCache.h"
#include "game/shell/EngineHooks.h"

namespace game {
namespace {

// The store of whichever engine is alive.
class LiveEngineStore final : public engine::KeyValueStore {
 public:
  bool getBool(std::string_view key) const override { return target().getBool(key); }
  int getInt(std::string_view key) const override { return target().getInt(key); }
  void setBool(std::string_view key, bool value) override { target().setBool(key, value); }
  void setInt(std::string_view key, int value) override { target().setInt(key, value); }
  void flush() override { target().flush(); }
  std::vector<Listed> listAll() const override { return target().listAll(); }

 private:
  engine::KeyValueStore& target() const {
    // Values written while no engine lives stay in the fallback and are not carried into the
    // engine's store later.
    return engine::Engine::exists() ? engine::Engine::get().store() : fallback_;
  }
  // Mutable because the const getters reach it through target(), which hands out a non-const
  // reference.
  mutable engine::MemoryStore fallback_;
};

LocalTime FromCalendar(const engine::CalendarTime& t) {
  return {t.second, t.minute, t.hour, t.dayOfMonth, t.month, t.year};
}

}  // namespace

void BindEngineServices() {
  // Static, since the hook keeps only a pointer to it; calling this function again binds the same
  // object.
  static LiveEngineStore store;
  BindSaveStore(store);
  BindLocalClock([] {
    static const engine::LocalClock realTime;
    return FromCalendar((engine::Engine::exists() ? engine::Engine::get().clock() : realTime).now());
  });
  BindPlistLoader([](std::string_view fileName) -> const engine::PlistValue& {
    static const engine::PlistValue nothing;
    if (!engine::Engine::exists()) return nothing;
    // The language table alone is asked for dozens of times a screen.
    engine::Engine& engine = engine::Engine::get();
    // The cache is a component of the engine, so its trees belong to that engine and a new one
    // starts with its own.
    return engine.component<engine::PlistCache>().read(engine.files(), fileName);
  });
  // The activity's thread posts through here; the queue itself is locked.
  BindMainThreadPoster([](std::function<void()> work) {
    if (engine::Engine::exists()) engine::Engine::get().mainQueue().post(std::move(work));
  });
  BindRandomInt([](int low, int high) {
    // Made on the first draw and kept, so successive draws without an engine continue one
    // sequence.
    static engine::Random fallback;
    return (engine::Engine::exists() ? engine::Engine::get().random() : fallback).uniformInt(low, high);
  });
}

}  // namespace game
