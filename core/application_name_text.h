#pragma once
// A label that shows the application's product name, written once when it is created.
#include "engine/object/behaviour.h"

class ApplicationNameText final : public engine::Behaviour {
 public:
  void Awake() override;
};
