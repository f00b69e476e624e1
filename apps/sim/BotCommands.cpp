#include "sim/BotCommands.h"

#include <functional>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/LevelDesignTables.h"
#include "game/shell/ValueRanges.h"
#include "hostlib/ScriptRunner.h"
#include "sim/Host.h"
#include "sim/KitchenBot.h"
#include "sim/plan/PlanningBot.h"
#include "sim/plan/PlayerUnlocks.h"

namespace sim {
namespace {

// Frames a test player gives the level before it stops (25 minutes at 60 fps).
constexpr long kMostFrames = 25L * 60 * 60;
// The stars land one after another once the panel is up.
constexpr long kStarFrames = 60 * 5;

kitchen::KitchenScene* runningKitchen(Host& host) {
  engine::Scene* scene = host.engine().director().runningScene();
  for (const char* name : {"PlayArea", "CP_PlayArea"}) {
    if (auto* kitchen = scene ? dynamic_cast<kitchen::KitchenScene*>(scene->getChildByName(name)) : nullptr) {
      return kitchen;
    }
  }
  return nullptr;
}

// Steps a player once a frame until the level-done popup shows, lets the
// stars land and checks that what the popup shows is what was saved.
CommandResult playToLevelDone(Host& host, const std::function<bool()>& stepAndSeeEnd,
                              const std::function<std::optional<BotResult>()>& readResult,
                              const std::function<void(const BotResult&)>& print) {
  engine::KeyValueStore& store = host.engine().store();
  const int coinsBefore = store.getInt("Coins");
  const int earnedBefore = store.getInt("TOTALCOINEARNED");
  const int servedBefore = store.getInt("TOTALCUSTSERVED");
  bool ended = false;
  for (long frame = 0; frame < kMostFrames && !(ended = stepAndSeeEnd()); ++frame) host.stepFrames(1);
  if (!ended) return CommandResult::failed("the level did not end");
  host.stepFrames(kStarFrames);
  const std::optional<BotResult> done = readResult();
  if (!done) return CommandResult::failed("the level-done popup went away");
  print(*done);
  const bool saved = store.getInt("Coins") - coinsBefore == done->coins &&
                     store.getInt("TOTALCOINEARNED") - earnedBefore == done->coins &&
                     store.getInt("TOTALCUSTSERVED") - servedBefore == done->served;
  if (!saved) return CommandResult::failed("the saved coins or totals differ from the level-done popup");
  return CommandResult::ok();
}

bool wholeNumber(const std::string& text, int low, int high, int& into) {
  double v = 0;
  if (!ScriptRunner::parseNumber(text, v) || v < low || v > high || v != static_cast<int>(v)) return false;
  into = static_cast<int>(v);
  return true;
}

}  // namespace

void addBotCommands(Host& host) {
  ScriptRunner& r = host.runner();
  r.add("bot", {"bot", 0, 0, false, [&host](const Args&) {
    kitchen::KitchenScene* kitchen = runningKitchen(host);
    if (!kitchen) return CommandResult::failed("no kitchen is running");
    KitchenBot bot(*kitchen, tapCentreOf(host.engine()));
    return playToLevelDone(
        host,
        [&bot] {
          bot.step();
          return bot.finished();
        },
        [&bot] { return bot.result(); }, [&host](const BotResult& r) { host.out() << "bot: " << r.line() << "\n"; });
  }});
  r.add("bot plan", {"bot plan", 0, 0, false, [&host](const Args&) {
    kitchen::KitchenScene* kitchen = runningKitchen(host);
    if (!kitchen) return CommandResult::failed("no kitchen is running");
    PlanningBot bot(*kitchen, tapAt(host.engine()), Host::kFrameSeconds);
    return playToLevelDone(
        host,
        [&bot] {
          bot.step();
          return bot.result().has_value();
        },
        [&bot] {
          bot.step();
          return bot.result();
        },
        [&host, &bot](const BotResult& r) {
          host.out() << "bot plan: " << r.line() << " " << bot.report().line() << "\n";
        });
  }});
  r.add("unlocks", {"unlocks all PRISON | unlocks by-level PRISON LEVEL SEED", 2, 4, true, [&host](const Args& a) {
    int prison = 0, level = 0, seed = 0;
    const bool all = a[0] == "all" && a.size() == 2;
    const bool byLevel = a[0] == "by-level" && a.size() == 4 && wholeNumber(a[2], 1, game::kLevelCount, level) &&
                         wholeNumber(a[3], 0, 1 << 30, seed);
    if ((!all && !byLevel) || !wholeNumber(a[1], 1, game::kPrisonCount, prison)) {
      return CommandResult::bad("unlocks takes all PRISON or by-level PRISON LEVEL SEED");
    }
    game::FillLevelDesignTables();  // the coins of each win
    saveUnlocks(host.engine().store(),
                all ? allUnlocked(prison) : unlockedByLevel(prison, level, static_cast<unsigned>(seed)));
    return CommandResult::ok();
  }});
}

}  // namespace sim
