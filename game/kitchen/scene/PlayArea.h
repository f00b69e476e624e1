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
  void afterLoadAttempt(int unitIndex) override;
  bool onTutorialTeaTap() override { return TeaTutorialTap(); }
  void raiseCounterForFinale() override;
  bool onTeaMachineTap() override;
  void onTeaTaken() override;
  std::string_view levelWonEvent() const override { return "LevelComp_1_%d"; }

 private:
  // The tea machine (KitchenTea): a brew starts at the tap, without her.
  void StartTea(const TeaTiming& times);

  void TeaReady();
  void FetchTea();

  FirstKitchenArt art_;
};

}  // namespace kitchen
