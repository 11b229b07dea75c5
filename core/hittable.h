#pragma once
// What a weapon can hit: a bullet calls it on the first Hittable above the collider it struck,
// a melee swing on what it reaches. The weapon is the component that fired or swung (city's
// weapon type, which core cannot name), so it stays a plain component here.
namespace engine {
class Component;
class GameObject;
}  // namespace engine

class Hittable {
 public:
  virtual ~Hittable() = default;
  /// Called once per hit by `weapon`, held or fired by `hitter`; either may be null.
  virtual void Hit(engine::Component* weapon, engine::GameObject* hitter) = 0;
};
