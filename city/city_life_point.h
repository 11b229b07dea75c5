#pragma once
// Marks a point object of the city (a pedestrian spawn place, a traffic graph node) so that
// sphere overlap queries on its layer find it: its collider, or a small sphere added for it,
// becomes a trigger.
#include "engine/object/behaviour.h"

class CityLifePoint : public engine::Behaviour {
 public:
  /// Radius of the sphere given to a point without a collider.
  static constexpr float DEFAULT_RADIUS = 0.1f;

  void Awake() override;
};
