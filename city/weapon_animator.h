#pragma once
// The weapon's animation triggers. The engine has no animator component yet, so this is the one
// place weapons reach it through: Find and SetTrigger do nothing until it lands, and then find
// the animator among the weapon's children and reset and set the trigger.
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

class WeaponAnimator {
 public:
  /// Looks for the animator among the weapon's children (at the weapon's creation).
  void Find(engine::GameObject&) {}
  /// Resets and sets the trigger so that a quick second fire restarts the animation.
  void SetTrigger(const std::string&) {}
};
