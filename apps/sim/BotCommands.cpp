/*
 * Adds script commands that play a kitchen level to its end with a bot, open a chosen kitchen, and
 * save unlocks. Both bots run through playToLevelDone, which alternates bot steps with host frames
 * and then compares the change in the store with the result the bot reads. A kitchen opened by one
 * command stays in the director's running scene, where runningKitchen finds it for the bot command
 * on a later line. Typed numbers are checked before anything is changed.
 */
#include "sim/BotCommands.h"

#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/app/DirectPlay.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/GameState.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/LevelDesignTables.h"
#include "game/shell/ValueRanges.h"
#include "hostlib/NumberArgs.h"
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

// Tries both names that "kitchen open" can create. The cast passes over a child of that name that
// is not a KitchenScene, and without a running scene the answer is null.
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
                              const std::function<void(const BotResult&)>& print, bool mustWin = false) {
  engine::KeyValueStore& store = host.engine().store();
  // The stored values are running totals, so they are read before the first step and compared by
  // difference: with 120 coins before and 165 after, the result must say 45.
  const int coinsBefore = store.getInt("Coins");
  const int earnedBefore = store.getInt("TOTALCOINEARNED");
  const int servedBefore = store.getInt("TOTALCUSTSERVED");
  bool ended = false;
  // ended is assigned inside the condition so that, after the loop, a finished level can be told
  // from used-up frames. No host frame follows the step that sees the end.
  for (long frame = 0; frame < kMostFrames && !(ended = stepAndSeeEnd()); ++frame) host.stepFrames(1);
  if (!ended) return CommandResult::failed("the level did not end");
  host.stepFrames(kStarFrames);
  // Read again after the star frames rather than kept from the loop, so the numbers compared are
  // those of the settled popup; it can be empty by now.
  const std::optional<BotResult> done = readResult();
  if (!done) return CommandResult::failed("the level-done popup went away");
  print(*done);
  const bool saved = store.getInt("Coins") - coinsBefore == done->coins &&
                     store.getInt("TOTALCOINEARNED") - earnedBefore == done->coins &&
                     store.getInt("TOTALCUSTSERVED") - servedBefore == done->served;
  // The save is judged before the win. Failed stops the script, while a lost level is only
  // ExpectFailed, so a script playing many levels goes on to the next.
  if (!saved) return CommandResult::failed("the saved coins or totals differ from the level-done popup");
  if (mustWin && !done->won) return CommandResult::expectFailed("the level was lost");
  return CommandResult::ok();
}

constexpr NumberRange kPrisons{1, game::kPrisonCount, true};
constexpr NumberRange kLevels{1, game::kLevelCount, true};

// A prison, a level and a seed, each by the hosts' number rule; `why` says
// what is wrong with the first that is not.
struct PlayArgs {
  int prison = 0;
  int level = 0;
  unsigned seed = 0;
};
std::optional<PlayArgs> readPlay(const std::string& prison, const std::string& level, const std::string& seed,
                                 std::string& why) {
  // Each value is read only if the one before it was good; otherwise a later refusal would
  // overwrite the first reason in why.
  const std::optional<int> p = readInt(prison, kPrisons, why);
  const std::optional<int> l = p ? readInt(level, kLevels, why) : std::nullopt;
  // Read as a double because seeds go up to 4294967295, beyond int; a double holds every 32-bit
  // whole number exactly, so the cast loses nothing.
  const std::optional<double> s = l ? readNumber(seed, kSeedRange, why) : std::nullopt;
  if (!s) return std::nullopt;
  return PlayArgs{*p, *l, static_cast<unsigned>(*s)};
}

}  // namespace

void addBotCommands(Host& host) {
  ScriptRunner& r = host.runner();
  r.add("bot", {"bot", 0, 0, false, [&host](const Args&) {
    kitchen::KitchenScene* kitchen = runningKitchen(host);
    if (!kitchen) return CommandResult::failed("no kitchen is running");
    KitchenBot bot(*kitchen, tapCentreOf(host.engine()));
    // The lambdas hold the local bot by reference, which works because playToLevelDone finishes
    // with them before it returns.
    return playToLevelDone(
        host,
        [&bot] {
          bot.step();
          return bot.finished();
        },
        [&bot] { return bot.result(); }, [&host](const BotResult& r) { host.out() << "bot: " << r.line() << "\n"; });
  }});
  // The runner looks up two words first, so this entry wins over "bot", which would refuse "plan"
  // as an argument too many.
  r.add("bot plan", {"bot plan [win]", 0, 1, false, [&host](const Args& a) {
    const bool mustWin = !a.empty() && a[0] == "win";
    if (!a.empty() && !mustWin) return CommandResult::bad("bot plan takes nothing or win");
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
          // The star frames passed without bot steps, so the bot takes one more before its result
          // is read, just as in the end test.
          bot.step();
          return bot.result();
        },
        [&host, &bot](const BotResult& r) {
          // The coins that fill the star bar, for the balance sweep's margins.
          const int coinMark = game::INCTARGET[static_cast<std::size_t>(game::ClampLevel(game::LEVEL_NO))];
          host.out() << "bot plan: " << r.line() << " " << bot.report().line() << " coin-mark " << coinMark << "\n";
        },
        mustWin);
  }});
  r.add("kitchen open", {"kitchen open PRISON LEVEL SEED", 3, 3, false, [&host](const Args& a) {
    std::string why;
    const std::optional<PlayArgs> play = readPlay(a[0], a[1], a[2], why);
    if (!play) return CommandResult::bad("kitchen open takes a prison, a level and a seed: " + why);
    // Each play draws from its own seed, whatever was played before it in
    // this run; and no popup is open, as the level map leaves it.
    host.engine().random().seed(play->seed);
    // The engine's generator and the C library's rand are separate, so both are seeded; missing
    // one would let earlier plays affect this one.
    std::srand(play->seed);
    game::ISPOPOPEN = false;
    kitchen::FillLevelSetup(kitchen::DirectPlay{.level = play->level}, play->prison);
    engine::Scene* scene = game::ScreenRegistry::Shared().Create(play->prison == 2 ? "CP_PlayArea" : "PlayArea");
    if (!scene) return CommandResult::failed("no kitchen to open");
    host.engine().director().replaceScene(scene);
    host.stepFrames(1);
    // Success is claimed only when the search that the bot commands begin with finds the kitchen.
    if (!runningKitchen(host)) return CommandResult::failed("the kitchen did not open");
    return CommandResult::ok();
  }});
  // Marked beforeStart, so the unlocks can be in the store before the first scene runs. The limits
  // of 2 to 4 let three arguments through, which is why each form checks its exact count again.
  r.add("unlocks", {"unlocks all PRISON | unlocks by-level PRISON LEVEL SEED", 2, 4, true, [&host](const Args& a) {
    const char* usage = "unlocks takes all PRISON or by-level PRISON LEVEL SEED";
    std::string why;
    if (a[0] == "all" && a.size() == 2) {
      const std::optional<int> prison = readInt(a[1], kPrisons, why);
      if (!prison) return CommandResult::bad(std::string(usage) + ": " + why);
      saveUnlocks(host.engine().store(), allUnlocked(*prison));
      return CommandResult::ok();
    }
    if (a[0] != "by-level" || a.size() != 4) return CommandResult::bad(usage);
    const std::optional<PlayArgs> play = readPlay(a[1], a[2], a[3], why);
    if (!play) return CommandResult::bad(std::string(usage) + ": " + why);
    // This command does not start the game, so it fills the tables itself before unlockedByLevel
    // runs.
    game::FillLevelDesignTables();  // the coins of each win
    saveUnlocks(host.engine().store(), unlockedByLevel(play->prison, play->level, play->seed));
    return CommandResult::ok();
  }});
}

}  // namespace sim
