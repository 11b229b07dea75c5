/*
 * Moves a weapon between its stowed place and the player's hands when the button is used. The
 * stowed object's active flag is the only record of which it is.
 */
#include "driving/weapon_thumb.h"

#include "engine/object/component.h"
#include "engine/object/game_object.h"

void WeaponThumb::Awake() {
  ButtonThumb::Awake();
  weaponHolder = WeaponHooks::FindHolder();
}

// IWeapon gives no access to an object, so the cast reaches the Component that implements it; null
// when unset or unattached.
engine::GameObject* WeaponThumb::WeaponObject() const {
  auto* component = dynamic_cast<engine::Component*>(weapon.Get());
  return component && component->IsAttached() ? &component->gameObject() : nullptr;
}

bool WeaponThumb::IsWeaponPickedUp() const {
  engine::GameObject* go = WeaponObject();
  return go && !go->ActiveSelf();
}

void WeaponThumb::OnInteract() {
  ButtonThumb::OnInteract();
  engine::GameObject* stowed = WeaponObject();
  if (!stowed) {
    WarnMissingOnce("weapon");
    return;
  }
  // Tried again here because Awake may have run before a holder existed.
  if (!weaponHolder) weaponHolder = WeaponHooks::FindHolder();
  if (!weaponHolder) {
    WarnMissingOnce("weapon holder in the scene");
    return;
  }
  // With this weapon in place and another in the player's hands, nothing more.
  if (!IsWeaponPickedUp() && weaponHolder->IsWeaponShown()) return;
  if (weaponHolder->IsWeaponShown())
    weaponHolder->HideWeapon();
  else
    weaponHolder->ShowWeapon();
  // Asks the holder again after the call, so the stowed object follows what really happened.
  stowed->SetActive(!weaponHolder->IsWeaponShown());
}

void WeaponThumb::Describe(engine::Fields& f) {
  ButtonThumb::Describe(f);
  f("weapon", weapon);
}
