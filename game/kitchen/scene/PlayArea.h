#pragma once
// The first prison's kitchen: eight stop points in two rows, five stations
// of two units (stove, mixer, fryer, tandoor, chopping board), the tea
// machine and the butter-milk tray, fourteen dishes. The shared kitchen
// scene runs it from the first kitchen's tables; this class adds the
// stations' own parts and the guided cooking's pointer moves.
#include "engine/core/Scene.h"
#include "game/kitchen/scene/FirstKitchenArt.h"
#include "game/kitchen/scene/KitchenScene.h"

namespace kitchen {

class PlayArea final : public KitchenScene {
 public:
  // A new scene holding one kitchen layer built from the level setup
  // (without the layer when its build fails).
  static engine::Scene* createScene();

  PlayArea();
  // The build; false only when the screen frame cannot be made.
  bool init();

  // The stations' load operations, unit 1 or 2 of the station.
  void SetStove(int unit) { LoadUnit(unitIndexOf(StationKind::STATION_STOVE, unit)); }
  void SetMixture(int unit) { LoadUnit(unitIndexOf(StationKind::STATION_MIXTURE, unit)); }
  void SetDeepFry(int unit) { LoadUnit(unitIndexOf(StationKind::STATION_DEEPFRY, unit)); }
  void SetTandoor(int unit) { LoadUnit(unitIndexOf(StationKind::STATION_TANDOOR, unit)); }
  void SetChopB(int unit) { LoadUnit(unitIndexOf(StationKind::STATION_CHOPB, unit)); }

  // The guided cooking's tap on the tea machine (its own rules: the first
  // tap brews, the tap after the ready step fetches, any other does
  // nothing); true when it was taken.
  bool TeaTutorialTap();

 protected:
  const StationArt& stationArt(StationKind station) const override { return art_.of(station); }
  void onTutorialReady(int unitIndex) override;
  void onTutorialTake(int unitIndex, DishId dish) override;
  void afterLoadAttempt(int unitIndex) override;
  void onTutorialOrderShown() override;
  void raiseCounterForFinale() override;
  void onTutorialArrival(ActionCode code) override;
  void onTutorialTap() override;
  bool onTeaMachineTap() override;
  void onTeaTaken() override;
  std::string_view levelWonEvent() const override { return "LevelComp_1_%d"; }

 private:
  // The tea machine (KitchenTea): a brew starts at the tap, without her.
  void StartTea(const TeaTiming& times);

  // The guided cooking (PlayAreaGuide): the tap rules, true when a tap was
  // taken; where the taught dish comes from and where it is cooked.
  bool TakeTutorialTap();
  const CodeTarget* sourceOf(DishId dish) const;
  const StationDef* stationLoading(DishId dish, FoodStage stage) const;
  engine::Node* tutorialUnitNode(const StationDef& station) const;
  // The station's tutorial unit is the target of the current step.
  bool tutorialUnitWanted(const StationDef& station) const;
  void TeaReady();
  void FetchTea();

  FirstKitchenArt art_;
};

}  // namespace kitchen
