/*
 * Finds the animator among a weapon's children once and passes trigger names on to it, ignoring
 * empty names or a missing animator.
 */
#include "city/weapon_animator.h"

#include "engine/animation/animator.h"
#include "engine/object/game_object.h"

void WeaponAnimator::Find(engine::GameObject& weapon) {
  animator_.Reset(weapon.GetComponentInChildren<engine::Animator>(true));
}

void WeaponAnimator::SetTrigger(const std::string& trigger) {
  if (!animator_ || trigger.empty()) return;
  animator_->ResetTrigger(trigger);
  animator_->SetTrigger(trigger);
}
