#pragma once
// Sends a configured analytics event when the button beside it is pressed: with the one
// parameter "arg" when `arg` is set, else without parameters.
#include <string>

#include "engine/object/behaviour.h"

class GUIAnalyticsButton final : public engine::Behaviour {
 public:
  std::string eventName;
  std::string arg;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
};
