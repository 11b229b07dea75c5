#pragma once
// A melee weapon: timeToHit after a swing it strikes what lies within range in front of the
// active camera, pushing a struck body.
#include <string>

#include "city/weapon.h"
#include "city/weapon_animator.h"

class WeaponMeele : public Weapon {
 public:
  std::string fireTrigger = "fire";
  /// Push given to a struck body, newtons, for one physics step.
  float force = 1000;

  void Describe(engine::Fields& f) override;
  void Awake() override;

 protected:
  void OnFire() override;
  bool OnHit() override;

 private:
  WeaponAnimator animator_;
};
