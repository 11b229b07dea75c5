#pragma once
// One piece of a broken object: it falls as a light body when its breakable breaks, vanishes 30
// seconds later and stands back at the place it was made at, ready for the next break.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Rigidbody;
}  // namespace engine

class BrokenFragment final : public engine::Behaviour {
 public:
  /// Seconds of game time a fragment lies about before it vanishes.
  static constexpr float LIFE_TIME = 30;
  /// Mass of the body added at creation.
  static constexpr float MASS = 0.1f;

  /// World pose recorded at creation, to which the fragment returns whenever it is disabled.
  engine::Vector3 originPos;
  engine::Vector3 originEulers;
  /// The light body that carries the fragment, added at creation.
  engine::Ref<engine::Rigidbody> rig;

  void Awake() override;
  /// Starts the fall from rest and the timer that removes the fragment.
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine VanishLater();
};
