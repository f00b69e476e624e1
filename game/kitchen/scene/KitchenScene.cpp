// The kitchen's build: the level setup read once, the statistics reloaded,
// the boosts consumed, the clock and targets fixed, the timers started,
// every node made from the layout rows and the target panel filled.
#include "game/kitchen/scene/KitchenScene.h"

#include <cstdio>
#include <span>

#include "engine/content/Label.h"
#include "engine/core/Engine.h"
#include "game/kitchen/BoostUsage.h"
#include "game/kitchen/KitchenKeys.h"
#include "game/kitchen/NamePattern.h"
#include "game/kitchen/scene/LayoutBuild.h"
#include "game/platform/BrixelBridge.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GameStateNames.h"
#include "game/shell/Saturating.h"
#include "game/shell/SavedKeys.h"

namespace kitchen {
namespace {

constexpr float kTimerSeconds = 1.0f;
constexpr float kCustomerCallSeconds = 8.0f;
// One call interval after the first SetCustomer at 1 second, so the calls come at 9, 17, 25
// seconds and so on.
constexpr float kFirstCustomerCallSeconds = 9.0f;

// Rows of the level tables; a level outside them reads as all zero, so a
// bad level number can never index past a table.
template <class Row>
auto levelRow(const Row& table, int level) {
  using Cells = typename Row::value_type;
  if (level < 0 || level >= static_cast<int>(table.size())) return Cells{};
  return table[static_cast<std::size_t>(level)];
}

int levelCell(const auto& table, int level) {
  if (level < 0 || level >= static_cast<int>(table.size())) return 0;
  return table[static_cast<std::size_t>(level)];
}

// A count of 0 marks a single key or global, whose name is used as it stands; otherwise i is
// filled into the pattern.
std::string numbered(std::string_view pattern, int count, int i) {
  return count == 0 ? std::string(pattern) : fillNumbers(pattern, {i});
}

}  // namespace

engine::Vec2 UnitView::restPosition(std::string_view field, int index) const {
  const LayoutRow* row = tables.layoutRow(field, index);
  return row ? row->pos : engine::Vec2{};
}

// units_ and cycles_ run parallel to the table's units, so one unit index serves all three. Only a
// reference to the tables is kept: they must outlive the scene.
KitchenScene::KitchenScene(const KitchenTables& tables) : TapLock(tables), tables_(tables) {
  GirlPos = tables_.walk.WayPoint.at(static_cast<std::size_t>(tables_.walk.startPoint));
  units_.reserve(tables_.units.size());
  for (std::size_t u = 0; u < tables_.units.size(); ++u) {
    const StationDef* station = u == 0 ? &tables_.stations.front() : tables_.stationOfUnit(static_cast<int>(u));
    units_.emplace_back(*station);
  }
  cycles_.resize(tables_.units.size());
  // Hands are numbered 1 and 2; entry 0 stays empty.
  for (int hand = 1; hand <= 2; ++hand) handSlots_[static_cast<std::size_t>(hand)] = handSlotNames(tables_, hand);
}

KitchenScene::~KitchenScene() = default;

int KitchenScene::unitIndexOf(StationKind station, int unitInStation) const {
  const StationDef* def = tables_.station(station);
  if (!def || unitInStation < 1 || unitInStation > static_cast<int>(def->units.size())) return 0;
  return def->units[static_cast<std::size_t>(unitInStation - 1)];
}

const StationArt& KitchenScene::stationArt(StationKind /*station*/) const { return plainArt_; }

// The order matters. A failed screen frame returns before any boost is spent; the unlock globals
// are reloaded before the nodes and the shift, which both read them; the panel and the clock need
// the nodes and the values fixed earlier. The timers may start before the shift exists, since
// their first call is a second away.
bool KitchenScene::BuildKitchen() {
  if (!tables_.playEvent.empty()) game::BrixelBridge::firebase_event(game::LevelEventName(tables_.playEvent, game::LEVEL_NO));
  if (!BuildScreenFrame(tables_.name)) return false;
  packPath_ = tables_.assets.fromPack ? game::RESPATH_P2 : std::string();
  ReloadStoredGlobals(tables_.statsReload);
  ConsumeBoosts();
  FixClockAndTargets();
  StartTimers();
  ReloadStoredGlobals(tables_.unlockReload);
  BuildNodes();
  StartShift();
  FillTargetPanel();
  ShowClock();
  return true;
}

void KitchenScene::ReloadStoredGlobals(const std::vector<StoredGlobal>& rows) {
  engine::KeyValueStore& store = game::SaveStore();
  for (const StoredGlobal& g : rows) {
    // A count of 0 gives a single pass with i = 0, and a count of 3 gives the passes 1, 2 and 3.
    for (int i = g.count == 0 ? 0 : 1; i <= g.count; ++i) {
      const std::string key = numbered(g.key, g.count, i);
      const int value = g.isBool ? int(store.getBool(key)) : store.getInt(key);
      game::WriteGlobal(numbered(g.global, g.count, i), value);
    }
  }
}

// Takes one from the stock and adds one to the usage count of each active boost, in the globals
// and in the save. The active flags stay set, because StartShift and cookFlags read them
// afterwards.
void KitchenScene::ConsumeBoosts() {
  engine::KeyValueStore& store = game::SaveStore();
  for (int boost = 1; boost <= kBoostKinds; ++boost) {
    if (!game::ISBOOSTACTIVE[static_cast<std::size_t>(boost)]) continue;
    // The stock is not tested: an active boost always costs one.
    const std::string stockKey = game::keys::BoostItemPurchase(boost);
    // The stock is taken from the save, not from the global, which is then overwritten: 3 saved
    // becomes 2 in both places.
    const int stock = game::SaturatingAdd(store.getInt(stockKey), -1);
    game::TOTALBOOSTITEM[static_cast<std::size_t>(boost)] = stock;
    store.setInt(stockKey, stock);
    store.flush();
    const int slot = BOOST_USAGE_SLOT(boost);
    int& used = game::TOTALBOOSTUSED[static_cast<std::size_t>(slot)];
    used = game::SaturatingAdd(used, 1);
    store.setInt(game::keys::BoostUsed(slot), used);
    store.flush();
  }
}

void KitchenScene::FixClockAndTargets() {
  // A level without star-bar coins (outside 1..50) fills no star bar
  // rather than dividing by zero.
  const int starCoins = levelCell(game::INCTARGET, game::LEVEL_NO);
  // The star bar's share of 100 for one coin: a level with 250 star coins gives 0.4, so 250 coins
  // fill it.
  StarPerCoin = starCoins > 0 ? 100.0f / static_cast<float>(starCoins) : 0.0f;
  LevelSeconds = game::LPTIME;
  // 125 seconds become 2 minutes and 5 seconds.
  ClockMin = game::LPTIME / 60;
  ClockSec = game::LPTIME % 60;

  const auto on = levelRow(game::ISTARGETON, game::LEVEL_NO);
  const auto values = levelRow(game::TARGETVALUE, game::LEVEL_NO);
  for (int kind = 1; kind <= 5; ++kind) {
    if (!on[static_cast<std::size_t>(kind)]) continue;
    // Counts up from the member's initial 0, so this method may run only once per scene. Kinds 4
    // and 5 count as targets but have no goal: TargetGoal ends at index 3.
    ++TargetCount;
    if (kind <= 3) TargetGoal[static_cast<std::size_t>(kind)] = values[static_cast<std::size_t>(kind)];
  }
}

// A guided level gets only its first customer here. Its clock and its regular arrivals stand still
// until setupagain.
void KitchenScene::StartTimers() {
  scheduleOnce("SetCustomer", [this](float dt) { SetCustomer(dt); }, kTimerSeconds);
  if (game::ISHINTACTIVE) return;  // the guided cooking starts the rest when it ends
  StartLevelTimers();
}

// Schedules a customer again as at an ordinary start, then the timers StartTimers held back.
// Clearing ISHINTACTIVE also changes what cookFlags returns from now on.
void KitchenScene::setupagain() {
  scheduleOnce("SetCustomer", [this](float dt) { SetCustomer(dt); }, kTimerSeconds);
  StartLevelTimers();
  game::ISHINTACTIVE = false;
  game::HINTACTIVENO = 0;
  game::HINTTOUCHNO = toInt(TutorialStep::STEP_WAIT);
  // Shown once per dish: the flag is saved at once, the dish key stays.
  engine::KeyValueStore& store = game::SaveStore();
  store.setBool(hintFlagKey(tables_), false);
  store.flush();
}

// The names are the handles by which timers are stopped: LevelTimer unschedules itself and
// CustAllTimeCall by these strings, so a renamed timer must be changed there too.
void KitchenScene::StartLevelTimers() {
  schedule("CustAllTimeCall", [this](float dt) { CustAllTimeCall(dt); }, kCustomerCallSeconds,
           engine::kRepeatForever, kFirstCustomerCallSeconds);
  schedule("LevelTimer", [this](float dt) { LevelTimer(dt); }, kTimerSeconds, engine::kRepeatForever, kTimerSeconds);
  schedule("TotalPlayTimer", [this](float dt) { TotalPlayTimer(dt); }, kTimerSeconds, engine::kRepeatForever,
           kTimerSeconds);
  scheduleOnce("CharRandAnim", [this](float dt) { CharRandAnim(dt); }, kTimerSeconds);
}

// Copies the level's settings from the globals into a KitchenLevel and builds the shift from it.
// The boost and hint flags are taken as they are at this moment.
void KitchenScene::StartShift() {
  KitchenLevel level;
  level.LEVEL_NO = game::LEVEL_NO;
  const auto on = levelRow(game::ISTARGETON, game::LEVEL_NO);
  const auto values = levelRow(game::TARGETVALUE, game::LEVEL_NO);
  for (int kind = 1; kind <= kTargetKinds; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    // Only kinds 1 to 3 carry a number to reach; the others are enabled with 0.
    if (on[k]) level.enableTarget(static_cast<TargetKind>(kind), kind <= 3 ? values[k] : 0);
  }
  level.RECIPETYPE3 = game::RECIPETYPE3;
  level.INCTARGET = levelCell(game::INCTARGET, game::LEVEL_NO);
  level.LPTIME = game::LPTIME;
  level.patienceBomb = game::ISBOOSTACTIVE[game::BOOST_PATIENCE_BOMB];
  level.doubleTips = game::ISBOOSTACTIVE[game::BOOST_DOUBLE_TIPS];
  level.hintActive = game::ISHINTACTIVE;
  level.HINTACTIVENO = game::HINTACTIVENO;

  // The second kitchens keep their dish counts by prison.
  const std::span<int> foodServed =
      tables_.keys.takesPrison ? std::span<int>(game::ALLTOTALFOODSERVED.at(static_cast<std::size_t>(tables_.prison)))
                               : std::span<int>(game::TOTALFOODSERVED);
  // Made before the shift, which is handed a reference to it. The members are declared in the same
  // order, so the shift is also destroyed first.
  records_ = std::make_unique<StoredRecords>(game::SaveStore(), tables_,
                                             StoredRecords::Counters{foodServed, game::TOTALCOINEARNED,
                                                                     game::TOTALCUSTSERVED});
  shift_ = std::make_unique<KitchenShift>(tables_, level, currentUnlocks(),
                                          [](int lo, int hi) { return game::RandomInt(lo, hi); }, *records_);
  // The layer's own timers call the arrivals; the shift only decides them.
  shift_->start(0);
}

// Gathers what the layout rows depend on and lets buildLayout fill nodes_. An exactly square
// screen counts as landscape.
void KitchenScene::BuildNodes() {
  const engine::Size visible = VisibleSize();
  const LayoutContext context{.tables = tables_,
                              .layer = *this,
                              .unlocks = currentUnlocks(),
                              .language = game::LanNo,
                              .btnShift = static_cast<float>(game::BtnPosI5),
                              .toolShift = static_cast<float>(game::ToolPosI5),
                              .portrait = visible.height > visible.width,
                              .packPath = packPath_,
                              .text = [](std::string_view key) { return GetLanguageManager(key); }};
  buildLayout(context, nodes_);
}

// Shows the level's targets in at most two slots, in rising order of kind: with kinds 2 and 4 on,
// slot 1 shows 2 and slot 2 shows 4. A third kind would get no slot.
void KitchenScene::FillTargetPanel() {
  const TargetPanelTables& panel = tables_.targetPanel;
  if (auto* title = nodes_.get<engine::Label>(panel.names.title)) {
    title->setString(GetLanguageManager("Target"));
    if (game::LanNo == panel.smallTitleLanguage) title->setFontSize(panel.smallTitleSize);
  }
  const auto on = levelRow(game::ISTARGETON, game::LEVEL_NO);
  std::vector<int> kinds;
  for (int kind = 1; kind <= 5; ++kind) {
    if (on[static_cast<std::size_t>(kind)]) kinds.push_back(kind);
  }
  engine::Node* slot1 = node(panel.names.slot, 1);
  engine::Node* slot2 = node(panel.names.slot, 2);
  if (!slot1 || !slot2) return;
  // TargetCount was counted from the same level row as kinds, so kinds has an entry here. The
  // unused slot is scaled to 0 rather than removed, and its node stays registered.
  if (TargetCount == 1) {
    slot2->setScale(0);
    slot1->setPosition(panel.singleSlotPos);
    FillTargetSlot(1, kinds.front());
    return;
  }
  // The second slot pulses like the first.
  if (const LayoutRow* row = tables_.layoutRow(panel.names.slot, 1)) runMotion(row->motion, false, packPath_, *slot2);
  for (std::size_t n = 0; n < kinds.size() && n < 2; ++n) FillTargetSlot(static_cast<int>(n) + 1, kinds[n]);
}

// Fills one slot in one of two ways: a kind outside the counted range gets the special plate, its
// icon and a hidden label, a counted one its icon and its goal. TargetGoal must already be set.
void KitchenScene::FillTargetSlot(int slot, int kind) {
  const TargetPanelTables& panel = tables_.targetPanel;
  auto* plate = nodes_.get<engine::Sprite>(panel.names.slot, slot);
  auto* icon = nodes_.get<engine::Sprite>(panel.names.icon, slot);
  auto* label = nodes_.get<engine::Label>(panel.names.label, slot);
  if (!plate || !icon || !label) return;
  const bool counted = kind >= panel.firstCountedKind && kind <= panel.lastCountedKind;
  const std::string_view iconName = panel.icons[static_cast<std::size_t>(kind)];
  if (!counted) {
    plate->setPicture(std::string(panel.keepCleanPlate));
    icon->setPicture(std::string(iconName));
    label->setScale(0);
    return;
  }
  // Only a lone target changes its plate; with two, both keep the plates the layout gave them.
  if (TargetCount == 1) plate->setPicture(std::string(panel.countedPlate));
  const bool dish = kind == game::TARGET_FOOD;
  // The dish target's icon name is a pattern filled with the wanted dish's number, and the picture
  // may lie in the pack folder.
  const std::string picture = dish ? fillNumbers(iconName, {game::RECIPETYPE3}) : std::string(iconName);
  icon->setPicture(dish && panel.foodIconFromPack ? game::RESPATH_P2 + picture : picture);
  // The counted kinds in the panel table must stay within 1 to 3, the range that has goals.
  label->setString(std::to_string(TargetGoal[static_cast<std::size_t>(kind)]));
  label->setTag(kind);
}

void KitchenScene::ShowClock() {
  if (!tables_.clockAtBuild) return;
  auto* clock = nodes_.get<engine::Label>("ClockLabel");
  if (!clock) return;
  char text[16];
  // Both parts are padded to two digits: 1 minute and 5 seconds show as 01:05.
  std::snprintf(text, sizeof text, "%02d:%02d", ClockMin, ClockSec);
  clock->setString(text);
}

// Builds a fresh set from the globals at each call. A global whose name is not known reads as 0,
// so its dish or tool counts as locked.
UnlockState KitchenScene::currentUnlocks() const {
  UnlockState unlocks;
  for (DishId dish = 1; dish <= tables_.dishCount; ++dish) {
    unlocks.setFoodUnlocked(dish, game::ReadGlobal(fillNumbers(tables_.unlockGlobals.food, {dish})).value_or(0) != 0);
  }
  for (int tool = 1; tool <= tables_.toolCount; ++tool) {
    unlocks.setToolUnlocked(tool, game::ReadGlobal(fillNumbers(tables_.unlockGlobals.tool, {tool})).value_or(0) != 0);
  }
  return unlocks;
}

// Read from the globals at each call, so the end of the guidance shows in the next flags asked
// for.
CookFlags KitchenScene::cookFlags() const {
  return {.hintActive = game::ISHINTACTIVE,
          .noBurning = game::ISBOOSTACTIVE[game::BOOST_NO_BURNING],
          .quickCooking = game::ISBOOSTACTIVE[game::BOOST_QUICK_COOKING]};
}

// A null target parks the pointer off the kitchen; without a HintHand node nothing happens.
void KitchenScene::MoveHintTo(const engine::Node* target) {
  if (engine::Node* hint = node("HintHand")) hint->setPosition(target ? target->position() : game::ParkPosition);
}

}  // namespace kitchen
