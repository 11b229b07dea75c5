#pragma once
// Turns a chosen weapon id into the weapon the player holds: a pooled copy of the weapon's
// template, attached to the scene's holder, announced on onWeaponChanged.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"

class Weapon;
class WeaponHolder;
class WeaponState;
class WeaponUI;
class WeaponsConfig;

class WeaponManager final : public engine::Behaviour {
 public:
  /// The weapon list.
  WeaponsConfig* weaponsConfig = nullptr;
  /// The player's hands; when unset, the holder WeaponHooks finds.
  engine::Ref<WeaponHolder> weaponHolder;
  /// The weapon part of the on-foot screen.
  engine::Ref<WeaponUI> ui;

  /// The weapon now held, or none; raised after every choice.
  static inline engine::WorldEvent<Weapon*> onWeaponChanged;

  /// The current world's manager, set at its creation; null without one.
  static WeaponManager* Instance();
  /// The record of the weapon chosen last (none for no weapon); kept across scenes.
  static const WeaponState* CurrentWeapon();

  /// Chooses the weapon with that id: a fresh pooled copy in the holder's hands. None, an empty
  /// id or an id not in the list puts the held weapon away.
  void OnWeaponSelected(const std::string& weaponId);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  WeaponHolder* Holder() const;
};
