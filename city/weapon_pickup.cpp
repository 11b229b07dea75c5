/*
 * Resolves the weapon id to its record, hides the pickup at the start if that weapon is already
 * unlocked, and on interaction unlocks it, saves, refreshes the menu and equips it during a
 * mission. Start and StartInteraction both go through SetWeapon, which keeps the first record
 * found.
 */
#include "city/weapon_pickup.h"

#include "city/weapon_manager.h"
#include "city/weapon_state.h"
#include "city/weapon_ui.h"
#include "city/weapons_config.h"
#include "core/game_save_manager.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "ui/pause_ui.h"

void WeaponPickup::Describe(engine::Fields& f) {
  InteractiveObject::Describe(f);
  f("weaponId", weaponId);
  f("unlockAtPickup", unlockAtPickup);
}

void WeaponPickup::SetWeapon() {
  // Only a successful lookup is kept; after a failed one the next call searches again, so an
  // interaction can still resolve what Start could not.
  if (weapon_) return;
  WeaponManager* manager = WeaponManager::Instance();
  if (manager && manager->weaponsConfig) weapon_ = manager->weaponsConfig->Find(weaponId);
}

// An id not in the list is never "already available": the pickup stays, and taking it does
// nothing more than the base step.
void WeaponPickup::Start() {
  SetWeapon();
  if (unlockAtPickup && weapon_ && weapon_->Available()) gameObject().SetActive(false);
}

void WeaponPickup::StartInteraction() {
  InteractiveObject::StartInteraction();
  SetWeapon();
  if (!weapon_) return;
  const WeaponState* taken = weapon_;
  if (unlockAtPickup) {
    // Must come before Save and the button refresh, so that both work with the new state.
    taken->SetAvailable(true);
    GameSaveManager::Save();
    gameObject().SetActive(false);
  }
  WeaponManager* manager = WeaponManager::Instance();
  if (manager && manager->ui) manager->ui->RefreshWeaponButtons();
  if (manager && PauseUI::ActiveMission()) manager->OnWeaponSelected(weaponId);
  if (onWeaponPickedUp.HasListeners()) onWeaponPickedUp.Raise(taken);
}
