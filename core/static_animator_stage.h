#pragma once
// Sets the "stage" parameter of the animator on its object after a delay each time it is enabled,
// so that placed animations do not all start in step.
#include "engine/object/behaviour.h"

class StaticAnimatorStage final : public engine::Behaviour {
 public:
  int stage = 0;
  float delaySeconds = 0;
  /// Waits a uniformly random time between 0 and delaySeconds instead.
  bool randomDelay = false;

  /// The animator parameter it sets.
  static constexpr const char* STAGE_PARAMETER = "stage";

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
};
