#pragma once
// The second prison's kitchen: six stop points laid out as a U, grill,
// momo steamer, frying pan and oven with two units each, the soup pot and
// ten dishes, its art read from the downloaded pack (RESPATH_P2). The
// shared kitchen scene runs it from the second kitchen's tables; this class
// adds the stations' own parts (flames, oven doors, the soup's ladle).
#include "engine/core/Scene.h"
#include "game/kitchen/Prices.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/kitchen2/SecondKitchenArt.h"

namespace kitchen {

class CP_PlayArea final : public KitchenScene {
 public:
  // A new scene holding one kitchen layer built from the level setup
  // (without the layer when its build fails).
  static engine::Scene* createScene();

  CP_PlayArea();
  // The build; false only when the screen frame cannot be made.
  bool init();

  // The stations' load operations, unit 1 or 2 of the station; the soup
  // pot has one unit and ignores its argument.
  void MakeInGril(int unit) { LoadUnit(unitIndexOf(StationKind::STATION_GRILL, unit)); }
  void MakeInMomo(int unit) { LoadUnit(unitIndexOf(StationKind::STATION_MOMO, unit)); }
  void MakeInFPan(int unit) { LoadUnit(unitIndexOf(StationKind::STATION_FPAN, unit)); }
  void MakeInOven(int unit) { LoadUnit(unitIndexOf(StationKind::STATION_OVEN, unit)); }
  void MakeInSoup(int /*unused*/) { LoadUnit(unitIndexOf(StationKind::STATION_SOUP, 1)); }

  // The coins a dish is worth in a patience band (0 outside the table).
  int GetPrice(DishId dish, PatienceBand band) const { return kitchen::GetPrice(tables(), dish, band); }

  // The visit of a customer at the end of the walk to it.
  using KitchenScene::CustomerTapMacro;

 protected:
  const StationArt& stationArt(StationKind station) const override { return art_.of(station); }

 private:
  SecondKitchenArt art_;
};

}  // namespace kitchen
