/*
 * Turns a weapon hit into a pickup: Hit calls Pickup, and OnPickup pays the reward.
 */
#include "city/shooting_target_item.h"

#include "core/player_coins.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"

void ShootingTargetItem::Describe(engine::Fields& f) {
  WorldPickupItem::Describe(f);
  f("reward", reward);
}

void ShootingTargetItem::OnEnable() {
  WorldPickupItem::OnEnable();
  if (auto* collider = GetComponent<engine::Collider>()) {
    // Set after the base class's OnEnable, so that the solid setting has the last word.
    collider->isTrigger = false;
    collider->SettingsChanged();
  }
}

void ShootingTargetItem::Hit(engine::Component*, engine::GameObject*) { Pickup(); }

void ShootingTargetItem::OnPickup() { PlayerCoins::AddCoins(reward, true); }
