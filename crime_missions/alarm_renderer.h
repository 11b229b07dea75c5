#pragma once
// A lamp mesh of an alarm: while the alarm is on, its material's emission follows the blink
// (the gradient at 0 dark, at 1 lit); while off it keeps its last colour.
#include "crime_missions/alarm_system.h"
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// Holds a renderer's material slot as the car templates' renderer holders do; a behaviour, since
// it repaints every frame.
class AlarmRenderer : public engine::Behaviour {
 public:
  /// The renderer's material slot that blinks.
  int materialIndex = 0;
  engine::Gradient emissionGradient;
  /// The alarm above this lamp, found at creation.
  engine::Ref<AlarmSystem> alarm;
  /// The lamp's own copy of the slot's material.
  engine::Ref<engine::Material> material;

  static constexpr const char* EMISSION_COLOR = "_EmissionColor";

  /// The renderer on the same object, or null.
  engine::Renderer* Renderer() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Update() override;
};
