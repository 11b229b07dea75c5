#pragma once
// An item lying in the city (coin, fuel canister...): a trigger zone that a collider of its
// layers takes by entering it. The kind's reward is OnPickup; a static item remembers in the
// saved game that it was taken.
#include <string>

#include "core/collider_trigger.h"
#include "driving/world_pickup_events.h"
#include "engine/object/layer_mask.h"
#include "engine/runtime/event.h"
#include "engine/runtime/routine.h"

namespace engine {
class AudioClip;
}

class WorldPickupItem : public TZ::Global::ColliderTrigger {
 public:
  using ItemDelegate = engine::Event<WorldPickupItem*>;

  /// Seconds after enabling during which the item cannot be taken.
  static constexpr float PICKUP_DELAY = 0.5f;

  /// Layers of the colliders that take the item.
  engine::LayerMask mask;
  /// Taken once and for all: the taken state is stored under staticId.
  bool isStatic = false;
  std::string staticId;
  engine::AudioClip* pickupClip = nullptr;
  float volume = 1;

  /// Raised with the item once it is taken (already inactive).
  ItemDelegate onItemPickedUp;
  /// Raised with every item taken in the world; the in-car display hears it below city/.
  static inline engine::WorldEvent<engine::Component*>& onWorldItemPickedUp = WorldPickupEvents::onWorldItemPickedUp;

  /// The stored taken state; always false for an item that is not static.
  bool IsPickedUp() const;
  /// Stores 1 or 0; nothing for an item that is not static.
  void SetPickedUp(bool value);

  /// Takes the item: stored state, reward, deactivation, events, sound.
  void Pickup();

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  /// The kind's reward.
  virtual void OnPickup() = 0;
  /// The common enable step: a taken static item hides, others wait PICKUP_DELAY to be taken.
  virtual void EnableItem();

 private:
  /// Set by the pick-up until the next enabling, so colliders of one body that enter in the
  /// same step take it once.
  bool taken_ = false;
};
