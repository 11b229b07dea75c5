#pragma once
// A weapon lying in the world, taken with the interaction button: it makes the weapon available
// for good (saved) and goes; during a mission the weapon is also put in the player's hands.
#include <string>

#include "driving/interactive_object.h"
#include "engine/runtime/world_event.h"

class WeaponState;

class WeaponPickup final : public InteractiveObject {
 public:
  std::string weaponId;
  bool unlockAtPickup = true;

  /// Raised with the record of the weapon taken.
  static inline engine::WorldEvent<const WeaponState*> onWeaponPickedUp;

  /// The weapon's record, resolved once; none for an id not in the list.
  const WeaponState* weapon() const { return weapon_; }
  /// Resolves the record from the scene's weapon list when not resolved yet.
  void SetWeapon();

  void StartInteraction() override;

  void Describe(engine::Fields& f) override;
  void Start() override;

 private:
  const WeaponState* weapon_ = nullptr;
};
