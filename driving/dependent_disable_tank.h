#pragma once
// A filler under the dependent part (the hood): reachable only with it open.
#include "driving/dependent_tank.h"

class DependentDisableTank : public DependentTank {
 public:
  bool IsOpened() const override;
};
