#pragma once
// A single tank whose access also depends on a second car part (the trunk, the hood).
#include "driving/single_tank.h"

class DependentTank : public SingleTank {
 public:
  /// The part that governs access to the filler.
  engine::Ref<CarPart> dependent;

  void Describe(engine::Fields& f) override;

 protected:
  /// The dependent part is needed too: the subclasses read it once the flap is open.
  bool HasParts() const override;
  std::string MissingParts() const override;
};
