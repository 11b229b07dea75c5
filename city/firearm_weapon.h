#pragma once
// A firearm: each fire takes a bullet from the object pool at the active camera, along its line
// of sight; the bullet reports its own hit back to the weapon.
#include <string>
#include <vector>

#include "city/weapon.h"
#include "city/weapon_animator.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class Transform;
}  // namespace engine

class Bullet;

class FirearmWeapon : public Weapon {
 public:
  float bulletSpeed = 300;
  /// The muzzle point.
  engine::Ref<engine::Transform> bulletStart;
  std::string reloadTrigger = "reload";
  std::string fireTrigger = "fire";
  /// Muzzle effect.
  engine::Prefab* fireParticle = nullptr;
  /// Bullet template (carries a Bullet).
  engine::Prefab* bullet = nullptr;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  void OnFire() override;
  /// Bullets report their own hits.
  bool OnHit() override { return false; }
  void OnReload() override;

 private:
  /// A bullet in flight and the token of this weapon's handler on it.
  struct Flight {
    engine::Ref<Bullet> bullet;
    int token = 0;
  };
  void OnBulletHit(Bullet& bullet, const engine::RaycastHit& hit);
  void EndFlights();

  WeaponAnimator animator_;
  std::vector<Flight> flights_;
};
