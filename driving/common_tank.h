#pragma once
// A single tank that is open while its flap is.
#include "driving/single_tank.h"

class CommonTank : public SingleTank {
 public:
  bool IsOpened() const override { return FlapOpened(); }
};
