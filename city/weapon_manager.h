#pragma once
// Turns a chosen weapon id into the weapon the player holds. So far only putting the weapon
// away: the weapon list is not part of the city yet, so every choice leaves the player's hands
// empty (the holder is the one WeaponHooks finds).
#include <string>

#include "engine/object/behaviour.h"

class WeaponManager final : public engine::Behaviour {
 public:
  /// The current world's manager, set at its creation; null without one.
  static WeaponManager* Instance();

  /// Chooses the weapon with that id; none (empty) puts the held weapon away.
  void OnWeaponSelected(const std::string& weaponId);

  void Awake() override;
  void OnDestroy() override;
};
