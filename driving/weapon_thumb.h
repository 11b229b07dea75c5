#pragma once
// The button at a weapon stowed in a car: takes it into the player's hands or puts it back.
#include "driving/button_thumb.h"
#include "driving/weapon_hooks.h"

class WeaponThumb : public ButtonThumb {
 public:
  /// The stowed weapon.
  engine::Ref<IWeapon> weapon;
  /// The scene's weapon holder, found at creation.
  engine::Ref<IWeaponHolder> weaponHolder;

  /// The stowed weapon is taken: its object is inactive.
  bool IsWeaponPickedUp() const;

  void Awake() override;
  void OnInteract() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::GameObject* WeaponObject() const;
};
