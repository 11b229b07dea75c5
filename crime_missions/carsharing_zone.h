#pragma once
// A car-sharing stand: a trigger zone whose enter and exit events (for the layers in its mask)
// the car-sharing mission above it hears; the stand's rental car stands at carSpawn.
#include "core/trigger_events.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class CarsharingZone : public TriggerEvents {
 public:
  /// Where the stand's rental car stands.
  engine::Ref<engine::Transform> carSpawn;

  void Describe(engine::Fields& f) override;
};
