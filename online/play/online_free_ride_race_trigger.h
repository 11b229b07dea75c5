#pragma once
// The start zone of an online race: the player's car entering or leaving it tells the race, and
// its sign shows the race's name, icon and occupancy while the race is open to this player.
#include "core/collider_trigger.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class OnlineFreeRideRace;
class TriggerMaterialAnimation;

class OnlineFreeRideRaceTrigger final : public TZ::Global::ColliderTrigger {
 public:
  engine::Ref<OnlineFreeRideRace> race;
  /// Layers of the colliders that count (the player's car).
  engine::LayerMask mask;
  /// The visible start zone.
  engine::Ref<engine::GameObject> trigger;
  engine::Ref<TriggerMaterialAnimation> additionalTrigger;
  /// The sign above the zone.
  engine::Ref<engine::GameObject> uiRoot;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> nameText;
  /// "{0} / {1}": registered players and start places.
  engine::Ref<engine::Text> text;

  /// Shown only while the race is offered, not started and the player not registered.
  void OnRaceStateUpdated();

  void Describe(engine::Fields& f) override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void RefreshName();
  int languageToken_ = -1;
};
