#pragma once
// The marker a race shows at the player's next waypoints; the race places and configures it.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class RaceWaypoint final : public engine::Behaviour {
 public:
  /// Shown when the marker stands for the finish.
  engine::Ref<engine::Image> finish;
  /// The ordinary waypoint image.
  engine::Ref<engine::Image> image;
  /// The gate model shown in the world for the current waypoint.
  engine::Ref<engine::GameObject> triggerModel;

  void Describe(engine::Fields& f) override;
};
