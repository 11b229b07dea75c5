#pragma once
// A reflection probe: the box around a spot whose surroundings shiny surfaces reflect. Headless,
// it keeps what a renderer would read: its box, its strength and how often it was captured (once
// each time it is switched on, as a real-time probe is).
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"

namespace engine {

class ReflectionProbe final : public Behaviour {
 public:
  /// The box the probe covers, centred on its object plus `center`.
  Vector3 size{10, 10, 10};
  Vector3 center;
  /// How strongly reflections show.
  float intensity = 1;
  /// Higher wins where probes overlap.
  int importance = 1;

  void Describe(Fields& f) override;
  void OnEnable() override { ++captures_; }

  /// Times the probe captured its surroundings (each time it was switched on).
  int Captures() const { return captures_; }
  /// On and capturing: enabled with its object active.
  bool IsCapturing() const { return IsActiveAndEnabled(); }

 private:
  int captures_ = 0;
};

}  // namespace engine
