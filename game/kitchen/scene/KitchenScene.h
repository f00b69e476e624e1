#pragma once
// The level scene both kitchens share: one screen layer holding every node,
// counter and table of a level while it is played. Everything that makes a
// kitchen differ comes from its KitchenTables (stop points and routes, tap
// rows, stations and cook times, hand slots, layout rows, key families) and
// from the few hooks below (each station's own art, the tutorial's pointer
// moves); the first kitchen is PlayArea, the second CP_PlayArea.
//
// What the shared scene does:
//  - the build: the level setup read once, statistics reloaded, boosts
//    consumed, clock and targets fixed, timers started, every node made
//    from the layout rows, the target panel filled;
//  - taps: the heads-up buttons, then the kitchen targets in the table's
//    hit order, each gated, locked, ticked and queued;
//  - the queue: one action at a time, a walk then its arrival, then the
//    next action;
//  - the heroine's walk over the route table, her hands and what her four
//    figures show;
//  - the station units: load, cooking timeline, ready beep and blink,
//    burning, take.
//
//  - the shift: customers seated, served and leaving, the dustbin, the
//    level clock and the level end, as the KitchenShift decides them; the
//    scene shows and times them (its files KitchenCustomers, KitchenServing
//    and KitchenLevelEnd).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/SkeletonNode.h"
#include "game/kitchen/HeroineHands.h"
#include "game/kitchen/KitchenFlags.h"
#include "game/kitchen/KitchenRecords.h"
#include "game/kitchen/KitchenShift.h"
#include "game/kitchen/KitchenTables.h"
#include "game/kitchen/StationUnit.h"
#include "game/kitchen/TapRules.h"
#include "game/kitchen/scene/KitchenNodes.h"
#include "game/kitchen/scene/StationArt.h"
#include "game/shell/LanguageText.h"
#include "game/shell/ScreenShape.h"

namespace kitchen {

// The skeleton track every kitchen animation plays on.
inline constexpr int kKitchenTrack = 1;
// The heads-up controls' opacity states: a button's OpacityLock (ready or
// busy) and the pause overlay's (hidden or shown while paused).
inline constexpr std::uint8_t kHudReady = 255;
inline constexpr std::uint8_t kHudBusy = 254;

class KitchenScene : public game::ScreenLayer, public game::LanguageLookups {
 public:
  ~KitchenScene() override;

  const KitchenTables& tables() const { return tables_; }
  const KitchenNodes& nodes() const { return nodes_; }
  engine::Node* node(std::string_view field, int index = 0, int sub = 0) const {
    return nodes_.find(field, index, sub);
  }
  // A unit outside the table reads as the empty stand-in of index 0.
  const StationUnit& unit(int unitIndex) const {
    return tables_.unit(unitIndex) ? units_[static_cast<std::size_t>(unitIndex)] : units_.front();
  }
  int unitIndexOf(StationKind station, int unitInStation) const;

  // --- taps and the queue ---
  // Runs one queued action: the walk to its stop point, then its arrival.
  void MoveGirlChar(ActionCode code);
  // Queues a kitchen target as an accepted tap does: the tap sound, its
  // lock, its tick (unless `withTick` is false), the queue; starts the walk
  // when the queue was empty.
  void QueueTarget(ActionCode code, bool withTick = true);

  // --- the heroine ---
  // The walk to a stop point; returns its length in seconds (0: nothing moves).
  float SetMove(ActionCode code, int goal);
  // Puts a dish at a stage into the first free hand and shows it.
  void SetFood(DishId dish, FoodStage stage);
  // The heroine's idle: a random idle animation while her hands are empty.
  void CharRandAnim(float dt);

  // --- stations ---
  // The station's load operation on an empty unit.
  void LoadUnit(int unitIndex);

  // The level end has begun: from now on arrivals and station events
  // change nothing and the queue stands still.
  void BeginLevelEnd() { LevelEnding = true; }

  // --- the shift ---
  // Nothing before the build.
  const KitchenShift* shift() const { return shift_.get(); }
  // One arrival attempt: seats at most one customer.
  void SetCustomer(float dt);
  // The guided first cooking is over (its customer was served): the
  // ordinary level's timers start, the guidance is cleared and its saved
  // flag turned off.
  void setupagain();
  // CheckLevelCF: the first request freezes input now and evaluates at the
  // next engine step; later ones do nothing.
  void CheckLevelCF();

  // --- the level's state, by the names the other kitchen parts use ---
  engine::Vec2 TouchPos{};
  engine::Vec2 GirlPos{};
  HeroineHands Hands;
  TapLocks TapLock;
  kitchen::ActionQueue ActionQueue;
  std::array<int, 6> CustSeat{};  // [character] the seat it sits on, 0 while absent
  int TargetCount = 0;
  std::array<int, 4> TargetGoal{};  // goals of the coins, customers and dish targets
  float StarPerCoin = 0;
  int ClockMin = 0, ClockSec = 0, LevelSeconds = 0;
  bool LevelEnding = false;

 protected:
  explicit KitchenScene(const KitchenTables& tables);

  // The build, in its order; false only when the screen frame cannot be made.
  bool BuildKitchen();

  // The art a station changes beyond the shared steps; none by default.
  virtual const StationArt& stationArt(StationKind station) const;

  // --- the guided first cooking (KitchenGuide) ---
  // A pick-up or the tea arrived while the guidance runs: the pointer goes
  // to the station that cooks the dish, or to the customer.
  virtual void onTutorialArrival(ActionCode code);
  // A unit cooking in the tutorial's mode is ready / its dish was taken.
  virtual void onTutorialReady(int unitIndex);
  virtual void onTutorialTake(int unitIndex, DishId dish);
  // The station visit ran the load operation on an empty unit.
  virtual void afterLoadAttempt(int /*unitIndex*/) {}
  // The guidance's own tap rules, instead of the kitchen targets: only the
  // one target of the current step is taken.
  virtual void onTutorialTap();
  // A tap on the tea machine while it is the taught dish's source; true
  // when it was taken. No kitchen has one by default.
  virtual bool onTutorialTeaTap() { return false; }
  // The tutorial customer's order has opened: the pointer goes to the
  // taught dish's source.
  virtual void onTutorialOrderShown();
  // The tap the current step names, queued; false when the touch is not on it.
  bool TakeTutorialTap();
  // Where the taught dish is picked up and which station loads it at a stage.
  const CodeTarget* sourceOf(DishId dish) const;
  const StationDef* stationLoading(DishId dish, FoodStage stage) const;
  // The station's tutorial unit is the target of the current step.
  bool tutorialUnitWanted(const StationDef& station) const;
  // The pointer onto a station's tutorial unit (or its own point there).
  void MoveHintToUnit(const StationDef& station);
  // The step is the tutorial customer, and the pointer shows its hit box.
  void PointToCustomer();

  // --- the heads-up controls (KitchenHud) ---
  void onLevelButton();
  void onMoreGamesButton();
  void onPauseButton();
  void onResumeTap();
  void onHelpButton();
  // Adds a leave-level popup over the kitchen (the child form).
  void addLeavePopup();
  // The pause button's pause is on (its overlay shown).
  bool isPausedByButton() const;
  // A leave-level popup waits for its answer or the level button's press
  // is about to add one.
  bool leavePopupOpenOrComing() const;

  // --- hooks of the tea machine, the dustbin and the customers ---
  // A tap on the tea machine: true queues the pick-up (a ready brew).
  virtual bool onTeaMachineTap() { return false; }
  // The tea was taken: the machine goes back to idle.
  virtual void onTeaTaken() {}
  void visitDustbin();
  void CustomerTapMacro(int character);

  // --- timers of the level clock and the customers ---
  void LevelTimer(float dt);
  void TotalPlayTimer(float dt);
  void CustAllTimeCall(float dt);
  void CustDoneCall(float dt);

  // The level end: the counter's front pieces are raised so that the
  // heroine's finale figure stands behind them; none by default.
  virtual void raiseCounterForFinale() {}
  // The analytics event of a won level, "%d" = the level; "" for none.
  virtual std::string_view levelWonEvent() const { return {}; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void onBackKey() override;

  // The touch is inside the node's bounding box / the target's tap area.
  bool isHit(const engine::Node* node) const;
  bool isTargetHit(ActionCode code) const;
  // Places the tutorial pointer on a node (or parks it).
  void MoveHintTo(const engine::Node* target);
  engine::SkeletonNode* girl(std::string_view view) const { return nodes_.get<engine::SkeletonNode>(view); }
  // The unlock flags of this prison as the game state holds them now.
  UnlockState currentUnlocks() const;
  CookFlags cookFlags() const;

 private:
  // build
  void ReloadStoredGlobals(const std::vector<StoredGlobal>& rows);
  void ConsumeBoosts();
  void FixClockAndTargets();
  void StartTimers();
  void StartLevelTimers();
  void StartShift();
  void BuildNodes();
  void FillTargetPanel();
  void FillTargetSlot(int slot, int kind);
  void ShowClock();

  // taps
  void HitTest();
  engine::Node* tick(ActionCode code) const;

  // arrivals
  void Arrive(ActionCode code);
  void FinishPart(ActionCode code);

  // customers
  void ShowArrival(const Arrival& arrival);
  void OrderShown(VisitId visit, int character);
  void Expire(VisitId visit);
  void Depart(VisitId visit);
  void CustRandAnim(int character);
  void SyncCustomerLock(int character);
  void LeaveAnimation(int character);
  float patienceShown(int character) const;

  // serving and the score
  void ShowServed(int character, VisitId visit, const ServeResult& served);
  void ShowStarBar(const StarBarState& star);
  void ShowTargetCounters();
  void ScoreEffect(int character);
  void PenaltyLabel();

  // level end
  // A result of the shift started the end: evaluate at the next step.
  void EndRequested();
  void EvaluateLevel();
  void FreezeKitchen();
  engine::SkeletonNode* PlaceFinale();
  void RunFinale(const LevelResult& result);

  // hands
  void ShowHandItem(int hand, DishId dish, FoodStage stage);
  void HideHandItems(int hand);
  void RefreshPose();
  void RestartIdleAfterWalk();

  // stations
  void VisitStation(int unitIndex);
  void PresentLoad(int unitIndex, const VisitResult& loaded);
  void PresentTake(int unitIndex, const VisitResult& taken);
  // The unit moves on by `advance` (unless the level end has begun) and
  // shows its new state; false when nothing changed.
  bool AdvanceUnit(int unitIndex, bool (StationUnit::*advance)());
  void SyncUnitTag(int unitIndex);
  void ReadyStep(int unitIndex);
  void BurntStep(int unitIndex);
  void ShowUnitDish(int unitIndex, UnitState state);
  UnitView viewOf(int unitIndex) const;

  const KitchenTables& tables_;
  KitchenNodes nodes_;
  std::vector<StationUnit> units_;     // [unit index]; [0] is a stand-in
  std::vector<CookTimeline> cycles_;   // [unit index] the running cycle
  std::array<std::vector<std::string>, 3> handSlots_;  // [hand] every item slot
  std::string packPath_;
  StationArt plainArt_;

  std::unique_ptr<StoredRecords> records_;
  std::unique_ptr<KitchenShift> shift_;
  std::array<VisitId, 6> tapVisit_{};  // [character] the visit a queued tap was made for
};

}  // namespace kitchen
