#pragma once
// The weapon's animation triggers: the one place weapons reach the animator through. It finds the
// animator among the weapon's children when the weapon is created; a weapon without one animates
// nothing.
#include <string>

#include "engine/object/ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class WeaponAnimator {
 public:
  /// Looks for the animator among the weapon's children (at the weapon's creation).
  void Find(engine::GameObject& weapon);
  /// Resets and sets the trigger so that a quick second fire restarts the animation.
  void SetTrigger(const std::string& trigger);

 private:
  engine::Ref<engine::Animator> animator_;
};
