#pragma once
// A filler that can only be reached with the dependent part (the trunk) shut.
#include "driving/dependent_tank.h"

class DependentCloseTank : public DependentTank {
 public:
  bool IsOpened() const override;
};
