#pragma once
// One weapon of the game's weapon list: its id, its menu picture and colour, the template of
// the object the player holds, and whether the player has unlocked it.
#include <string>

#include "engine/math/color.h"

namespace engine {
class Fields;
class Prefab;
class Sprite;
}  // namespace engine

class WeaponState {
 public:
  std::string id;
  /// Picture of the weapon's menu button.
  engine::Sprite* icon = nullptr;
  engine::Color color = engine::Color::white;
  /// The object that the player holds; its Weapon component carries the same id.
  engine::Prefab* prefab = nullptr;

  /// The saved-game record holds 1 under "{id}_available".
  bool Available() const;
  /// Stores 1 or 0 under that key.
  void SetAvailable(bool value) const;

  void Describe(engine::Fields& f);
};
