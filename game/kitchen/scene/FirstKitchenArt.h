#pragma once
// The first kitchen's station parts: the stove's pan and flame, the
// mixer's frames, switch and shaking, the chopping board's knife. The fryer
// and the tandoor show only the shared dish and smoke.
#include "game/kitchen/scene/StationArt.h"

namespace kitchen {

class StoveArt final : public StationArt {
 public:
  void loaded(const UnitView& unit) const override;
  void taken(const UnitView& unit) const override;
};

class MixtureArt final : public StationArt {
 public:
  void loaded(const UnitView& unit) const override;
  void started(const UnitView& unit) const override;
  void ready(const UnitView& unit) const override;
};

class ChopBoardArt final : public StationArt {
 public:
  void started(const UnitView& unit) const override;
  void ready(const UnitView& unit) const override;
};

struct FirstKitchenArt {
  StationArt plain;
  StoveArt stove;
  MixtureArt mixture;
  ChopBoardArt chopBoard;

  const StationArt& of(StationKind station) const;
};

}  // namespace kitchen
