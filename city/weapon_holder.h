#pragma once
// The player's hands (on the on-foot body): holds at most one weapon, at the holder's origin.
#include "driving/weapon_hooks.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class Weapon;

class WeaponHolder final : public engine::Behaviour, public IWeaponHolder {
 public:
  /// The weapon attached; none by default.
  engine::Ref<Weapon> weapon;

  /// The first holder of the current world; null without one.
  static WeaponHolder* FindInWorld();

  /// A weapon is attached.
  bool IsWeaponShown() const override;
  /// Hides the attached weapon first; then makes `next` a child at the holder's origin.
  void AttachWeapon(Weapon* next);
  /// Deactivates the attached weapon's object and forgets it.
  void HideWeapon() override;
  /// Activates the attached weapon's object; nothing without one.
  void ShowWeapon() override;
  /// The attached weapon's Fire.
  void Fire();

  void Describe(engine::Fields& f) override;
  /// Deactivates every weapon found among its children.
  void Awake() override;
};
