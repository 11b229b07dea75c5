#pragma once
// A show-room of the play scene. So far only what the car manager uses: where a bought or
// test-driven car appears.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class CarShowRoom : public engine::Behaviour {
 public:
  /// Where a car delivered or test-driven here is spawned.
  engine::Ref<engine::Transform> carSpawnPlace;

  void Describe(engine::Fields& f) override;
};
