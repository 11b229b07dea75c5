#pragma once
// Numbers the text labels below it by their place among their siblings, from 1.
#include "engine/object/behaviour.h"

class NumerateText final : public engine::Behaviour {
 public:
  void Awake() override;
};
