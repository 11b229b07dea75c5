#pragma once
// A display place of a show-room: the car shown there and the box the player steps into to
// open its car card. A car or the player counts once (its first collider in, its last out).
#include "core/collider_trigger.h"
#include "core/trigger_body_counter.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine
class CarShowRoom;
class CarState;

class ShowRoomPlace : public TZ::Global::ColliderTrigger {
 public:
  /// What counts as the player stepping on the place.
  engine::LayerMask mask;
  /// The car shown here; set when its object is spawned.
  const CarState* Car = nullptr;
  /// The display car object.
  engine::Ref<engine::GameObject> InstantiatedCar;
  /// The player stepped on (true) or off (false) a display place.
  static inline engine::WorldEvent<ShowRoomPlace*, bool> onPlayerEnterStateChanged;
  /// The show-room among its parents, found at creation.
  engine::Ref<CarShowRoom> showRoom;

  /// The box the player steps into; null when the place has none.
  engine::BoxCollider* Box() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  TriggerBodyCounter bodies_;
};
