/*
 * Runs a touch pick-up from enabling to collection. Enabling hides a static item already recorded
 * as taken, or else arms its collider after a delay. A trigger contact on a masked layer then
 * leads to Pickup, which records, hides and announces the item.
 */
#include "city/world_pickup_item.h"

#include "core/coroutine_utility.h"
#include "core/game_data.h"
#include "core/global_audio_system.h"
#include "core/utilities.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"

namespace {
std::string PickedUpKey(const std::string& id) { return id + "_picked_up"; }
}  // namespace

void WorldPickupItem::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("mask", mask);
  f("isStatic", isStatic);
  f("staticId", staticId);
  f("pickupClip", pickupClip);
  f("volume", volume);
}

// Items that are not static keep no record, so they can be taken again after each enabling.
bool WorldPickupItem::IsPickedUp() const { return isStatic && GameData::GetInt(PickedUpKey(staticId), 0) == 1; }

void WorldPickupItem::SetPickedUp(bool value) {
  if (isStatic) GameData::SetInt(PickedUpKey(staticId), value ? 1 : 0);
}

void WorldPickupItem::OnEnable() {
  taken_ = false;
  EnableItem();
}

void WorldPickupItem::EnableItem() {
  if (IsPickedUp()) {
    gameObject().SetActive(false);
    return;
  }
  engine::Collider* collider = GetComponent<engine::Collider>();
  if (collider) collider->SetEnabled(false);
  // The collider may be destroyed during the delay, so the routine checks a Ref.
  engine::Ref<engine::Collider> held(collider);
  CoroutineUtility::Do(
      *this,
      [held] {
        if (held) held->SetEnabled(true);
      },
      PICKUP_DELAY);
}

void WorldPickupItem::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (taken_ || !gameObject().ActiveInHierarchy()) return;
  if (TZ::Global::Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) Pickup();
}

void WorldPickupItem::Pickup() {
  // Set first, so another contact during the callbacks below cannot take the item twice.
  taken_ = true;
  SetPickedUp(true);
  OnPickup();
  gameObject().SetActive(false);
  if (onWorldItemPickedUp.HasListeners()) onWorldItemPickedUp.Raise(this);
  if (onItemPickedUp.HasListeners()) onItemPickedUp.Raise(this);
  if (pickupClip) GlobalAudioSystem::PlayGuiSound(pickupClip, volume);
}
