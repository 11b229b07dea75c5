#pragma once
// The city plan, used as the full-screen map and as the minimap. So far only the object it
// follows as the player: the play-scene driver points it at the current car while the player
// drives and at the walking player on foot.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class InteractiveMap final : public engine::Behaviour {
 public:
  /// The object tracked as the player.
  engine::Ref<engine::Transform> target;

  void Describe(engine::Fields& f) override;
};
