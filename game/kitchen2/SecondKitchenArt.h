#pragma once
// The second kitchen's station parts: the flames under the momo steamers
// and the frying pans, the oven doors, and the soup pot's ladle pouring
// into the bowl. The grill shows only the shared dish and smoke.
#include "game/kitchen/scene/StationArt.h"

namespace kitchen {

// The momo steamer and the frying pan: the unit's flame burns while it
// holds food.
class FiredUnitArt final : public StationArt {
 public:
  void loaded(const UnitView& unit) const override;
  void taken(const UnitView& unit) const override;
};

// The oven: its door shows the lit picture while it holds food.
class OvenArt final : public StationArt {
 public:
  void loaded(const UnitView& unit) const override;
  void taken(const UnitView& unit) const override;
};

// The soup pot: the bowl comes out at the load, the ladle dips, tilts and
// pours, and the soup rises in the bowl; the take clears the bowl.
class SoupArt final : public StationArt {
 public:
  void loaded(const UnitView& unit) const override;
  void taken(const UnitView& unit) const override;
};

struct SecondKitchenArt {
  StationArt plain;
  FiredUnitArt fired;
  OvenArt oven;
  SoupArt soup;

  const StationArt& of(StationKind station) const;
};

}  // namespace kitchen
