#pragma once
// Everything that makes one kitchen differ from the other, as data: stop
// points and walking routes, action codes with their targets, gates and stop
// points, the stations with their units, dishes and cook times, prices,
// animation and slot names, saved-key families, the hit-test order and the
// layout of every node. The kitchens' logic reads these tables and nothing
// else, so both kitchens run the same code.
//
// Arrays that the game indexes from 1 keep an unused element 0.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/kitchen/KitchenVocabulary.h"
#include "game/kitchen/LayoutRow.h"

namespace kitchen {

// --- walking ---

// A stop point the heroine may be sent to, and how she stands there.
struct GoalRule {
  int point = 0;
  float standScaleX = 1;                         // GirlStand's horizontal scale at this goal
  std::optional<int> standDepth = std::nullopt;  // the heroine's depth once she stands here
};

// One row of the route table: the stop points in walking order and the
// duration of each leg between them.
struct WalkRoute {
  int from = 0;
  int to = 0;
  std::vector<int> points;
  std::vector<float> legSeconds;
};

// A leg along the row at this height sets the heroine's depth.
struct RowDepth {
  float y = 0;
  int depth = 0;
};

// The heroine's depth at the level end: the finale figure and her views
// stand in front on the lower row, behind the counter on the upper one.
struct FinaleDepths {
  float lowerRowY = 0;  // at or below this height she is on the lower row
  int lower = 0;
  int upper = 0;
};

struct WalkTables {
  std::vector<engine::Vec2> WayPoint;  // [0] the start point, then the stop points
  int startPoint = 0;                  // the stop point GirlPos starts on
  std::vector<GoalRule> goals;
  std::vector<WalkRoute> RouteTable;
  std::vector<RowDepth> rowDepth;
  // A walk at least this long that starts with empty hands ends with the
  // rest animation played once.
  float idleRestartMinSeconds = 0;
  // None: the finale keeps the heroine's depth.
  std::optional<FinaleDepths> finaleDepths = std::nullopt;
};

// --- taps ---

enum class TapTargetKind { FoodPanel, ButterMilkTray, TeaMachine, StationUnit, Dustbin, Customer };

struct TapGate {
  enum class Kind { None, FoodUnlocked, ToolUnlocked };
  Kind kind = Kind::None;
  int number = 0;  // the dish or the tool
};

struct CodeTarget {
  ActionCode code = 0;
  TapTargetKind kind = TapTargetKind::FoodPanel;
  int number = 0;  // the dish (panels, tray, tea), the unit index, or the character
  TapGate gate;
  int wayPoint = 0;          // CodeWayPoint; 0 for customers, who go by their seat
  std::string_view tapArea;  // the node whose bounding box is hit
  std::string_view carrier;  // the node that runs the walk-and-arrive sequence
  int carrierIndex = 0;
  std::string_view altTapArea = {};  // a second node that is hit as well (a customer's order bubble)

  // The element of the tap area's family: the panel's dish, the unit, the
  // character; 0 for the single nodes.
  int tapAreaIndex() const {
    return kind == TapTargetKind::FoodPanel || kind == TapTargetKind::StationUnit || kind == TapTargetKind::Customer
               ? number
               : 0;
  }
};

// A run of targets in the hit test. A group either queues every target hit
// (the first kitchen's food panels) or only the first; a group that ends the
// tap stops the test once it has queued something. A tap that opened the
// help sheet skips the groups marked for it.
struct HitGroup {
  std::vector<ActionCode> codes;
  bool takesEvery = false;
  bool endsTap = false;
  bool skippedAfterHelp = false;
};

// --- stations ---

struct StationFood {
  DishId dish = kNoDish;
  FoodStage loadStage = FoodStage::STAGE_RAW;      // the stage a hand must hold it at
  FoodStage readyStage = FoodStage::STAGE_COOKED;  // the stage it is taken at when ready
};

// One row of the cook times: D is how long the bubble stays at full size, T
// how long the timer takes from 0 % to the mark; the burn phase takes it on
// from 70 % to 100 %.
struct CookTiming {
  float D = 0;
  float T = 0;
  float mark = 100;
  std::optional<float> burnPhase = std::nullopt;
  bool readyBlink = false;    // the bubble pulses between ready and burnt
  bool tutorialHint = false;  // the ready step moves the tutorial hint
  // When set, the ready moment counted from the load (the soup's ladle),
  // and the timer only shows progress.
  std::optional<float> readyAfter = std::nullopt;
  float workFrameSeconds = 0;  // frame time of the dish's working animation, if any
};

struct CookRow {
  CookMode mode = CookMode::COOK_NORMAL;
  CookTiming times;
};

// Pictures of the dish on a unit; "%d" is the dish. An empty `working`
// keeps the raw picture while cooking.
struct UnitArt {
  std::string_view raw;
  std::vector<std::string_view> working;
  std::string_view ready;
  std::string_view burnt;
};

struct UnitDef {
  StationKind station = StationKind::STATION_STOVE;
  int unit = 1;  // 1 or 2 within its station
  ActionCode code = 0;
  int UnitSlot = 0;  // the unit's timer bubble
};

struct StationDef {
  StationKind kind = StationKind::STATION_STOVE;
  std::string_view name;
  std::vector<int> units;                 // unit indexes, unit 1 first
  std::vector<StationFood> StationFoods;  // in the order a load looks for them
  bool burns = false;
  std::vector<CookRow> CookTimes;  // the modes this station has timings for
  UnitArt art;
  // Where the unit's dish picture sits, by unit and dish, for stations that
  // place it per dish (the frying pan); otherwise empty.
  struct DishPlace {
    int unit = 1;
    DishId dish = kNoDish;
    engine::Vec2 pos{};
  };
  std::vector<DishPlace> dishPlaces;
  int tutorialUnit = 1;  // the unit (1 or 2) the guided first cooking uses
  // The take stops the unit's timer and bubble; a station whose bubble has
  // gone by the time its dish can be taken leaves them to end by themselves.
  bool takeStopsBubble = true;
  // Where the guided cooking's pointer sits for this station, when not on
  // its tutorial unit (the second kitchen's frying pan, over its dish).
  std::optional<engine::Vec2> tutorialHintPoint = std::nullopt;
};

// The first kitchen's tea machine: times by mode, seconds from the tap.
struct TeaTiming {
  CookMode mode = CookMode::COOK_NORMAL;
  std::optional<float> bubbleHold = std::nullopt;  // no bubble and no timer in the tutorial
  std::optional<float> timerFill = std::nullopt;
  float steam = 0;
  float cupFadeIn = 0;
  float readyAfter = 0;
};

// The second kitchen's soup pot: P is the ladle's pause, S the soup time,
// `fillFade` how long the soup takes to pour.
struct SoupTiming {
  CookMode mode = CookMode::COOK_NORMAL;
  float ladlePause = 0;
  float soupTime = 0;
  float fillFade = 0;
};

// --- customers and heroine ---

struct CustomerRange {
  int fromLevel = 1;
  int toLevel = 50;
  int characters = 3;  // characters 1..n may come
};

struct PatienceRow {
  int fromLevel = 1;
  float seconds = 0;
};

// The greeting's animations in order; the first `timedCount` of them make
// the greeting time after which the idle cycle starts.
struct Greeting {
  std::vector<std::string_view> anims;
  int timedCount = 1;
};

struct CustomerTables {
  std::array<engine::Vec2, 4> SeatPoint{};  // [1..3]
  std::array<engine::Vec2, 4> HitBoxPoint{};
  std::array<engine::Vec2, 4> BubblePoint{};
  std::array<int, 4> seatWayPoint{};  // the stop point a customer on seat s is served from
  std::vector<CustomerRange> CustCountByLevel;
  std::vector<PatienceRow> PatienceTime;
  // Up to this level a customer who runs out of patience counts as absent
  // at once, before its seat is freed; 0: only when it has left.
  int absentAtExpiryUpToLevel = 0;
  int groupBFrom = 4;  // characters from this one on use the B lists
  Greeting greetingA;
  Greeting greetingB;
  std::vector<std::string_view> CustIdleAnimsA;
  std::vector<std::string_view> CustIdleAnimsB;
  std::vector<std::string_view> CustSadAnimsA;
  std::vector<std::string_view> CustSadAnimsB;
};

// The heroine's item slots of one stage: "P_<hand>_Food_<dish>" + suffix,
// for the dishes listed.
struct HandSlotRow {
  FoodStage stage = FoodStage::STAGE_RAW;
  std::string_view suffix;
  std::vector<DishId> dishes;
};

struct HeroineTables {
  std::vector<std::string_view> GirlIdleAnims;
  std::array<std::string_view, 4> idleByHands{};  // by HandsState
  std::array<std::string_view, 4> runByHands{};
  std::vector<HandSlotRow> handSlots;
};

// --- saved keys and assets ---

// Key families; "%d" takes the prison first where the family has two.
struct KeyFamilies {
  int prison = 1;
  bool takesPrison = false;
  std::string_view foodUnlocked;
  std::string_view toolUnlocked;
  std::string_view foodServed;
  std::string_view hintFlag;
  std::string_view hintDish;
};

// A saved value the build reads back into a game global: `key` and `global`
// ("TOTALFOODSERVED[%d]") take the numbers 1..count, or none when count is 0.
struct StoredGlobal {
  std::string_view key;
  std::string_view global;
  int count = 0;
  bool isBool = false;
};

// The globals that hold this prison's unlocks, "%d" = the dish or tool.
struct UnlockGlobals {
  std::string_view food;
  std::string_view tool;
};

struct KitchenAssets {
  bool fromPack = false;       // kitchen art is read from the pack's folder
  std::string_view thinkFood;  // order pictures, "%d" = dish
  std::string_view arrivalParticle;
  std::string_view readyBeep;
  std::string_view tapSound;
  std::string_view tapTick;
  std::array<std::string_view, 2> serveVoices{};
  std::string_view scoreSound;
  std::array<std::string_view, 4> starIcons{};  // by stars 0..3
  engine::Vec2 penaltyLabelPos{};
};

// The in-level target panel: its nodes, and what a slot shows for each
// target kind (1 coins, 2 customers, 3 the level's dish, 4 no dustbin,
// 5 no lost customer). Kinds 1..3 show their goal; 4 and 5 show none and
// sit on the keep-clean plate.
struct TargetPanelTables {
  TargetPanelNames names;
  std::array<std::string_view, 6> icons{};  // [3] takes the dish for "%d"
  bool foodIconFromPack = false;
  std::string_view countedPlate;
  std::string_view keepCleanPlate;
  engine::Vec2 singleSlotPos{};  // where slot 1 goes on a one-target level
  int firstCountedKind = 1;
  int lastCountedKind = 3;
  int smallTitleLanguage = 0;  // in this language the title is made smaller
  float smallTitleSize = 0;
};

// --- the whole kitchen ---

struct KitchenTables {
  std::string_view name;  // the scene class
  int prison = 1;
  int dishCount = 0;
  int toolCount = 0;
  int customerCount = 5;
  int seatCount = 3;
  ActionCode firstCustomerCode = 0;
  ActionCode dustbinCode = 0;
  int seatTickBase = 0;  // the tick of seat s is TapTick[seatTickBase + s]
  int unitSlotCount = 0;
  // The clock label reads "00:00" until the first tick instead of the
  // level time.
  bool clockShowsZeroUntilFirstTick = false;
  // The guided cooking's tap on its customer shows the seat's tick.
  bool tutorialCustomerTicked = false;

  std::vector<CodeTarget> codes;  // [code]
  std::vector<HitGroup> hitOrder;
  std::vector<UnitDef> units;  // [unit index]
  std::vector<StationDef> stations;
  std::vector<FoodStage> ServeStage;           // [dish]
  std::vector<std::array<int, 4>> PriceTable;  // [dish][band]

  WalkTables walk;
  HeroineTables heroine;
  CustomerTables customers;
  std::vector<TeaTiming> TeaTimes;
  std::vector<SoupTiming> SoupTimes;
  KeyFamilies keys;
  KitchenAssets assets;
  std::vector<LayoutRow> layout;

  // --- the scene build ---
  std::string_view playEvent;  // analytics event sent by the build, "%d" = level; "" for none
  std::string_view moreGamesEvent;  // sent by the more-games button; "" for none
  std::vector<StoredGlobal> statsReload;
  std::vector<StoredGlobal> unlockReload;
  UnlockGlobals unlockGlobals;
  TargetPanelTables targetPanel;
  bool clockAtBuild = false;  // the clock label shows the level time from the build on
  // Families of nodes held per station unit, indexed by unit; in the first
  // kitchen their node names carry the unit's action code instead.
  std::vector<std::string_view> unitNodeFamilies;
  bool unitNodesNamedByCode = false;

  // Lookups; nothing for a value outside the tables.
  const CodeTarget* target(ActionCode code) const;
  const UnitDef* unit(int unitIndex) const;
  const StationDef* station(StationKind kind) const;
  const StationDef* stationOfUnit(int unitIndex) const;
  const LayoutRow* layoutRow(std::string_view node, int index = 0) const;
};

const KitchenTables& firstKitchenTables();
const KitchenTables& secondKitchenTables();

}  // namespace kitchen
