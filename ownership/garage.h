#pragma once
// A garage of the play scene: a zone with a door, a price and a row of places. Opening the door
// shows the cars of its places (spawned on first show) and free-place markers; a closed door
// hides them. The player arriving and leaving is raised for the garage's panel.
#include <string>
#include <vector>

#include "car_model/lock_type.h"
#include "core/collider_trigger.h"
#include "core/trigger_body_counter.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class CameraTargetV2;
class GarageDoor;
class GaragePlace;
class InteractiveThumb;

class Garage : public TZ::Global::ColliderTrigger {
 public:
  /// Squared distance within which an unlocked garage that shows its cars always opens at once.
  static constexpr float OpenDistance = 5000;

  std::string nameTextId;
  engine::Sprite* icon = nullptr;
  /// The garage's identity; part of its stored keys.
  std::string id;
  std::vector<engine::Ref<GaragePlace>> Places;
  /// The door's on-screen buttons.
  std::vector<engine::Ref<InteractiveThumb>> doorThumbs;
  LockType lockType = LockType::MONEY;
  /// 0 or less: always owned.
  int price = 20000;
  /// Where the player on foot is put at the start of the scene and on a respawn.
  engine::Ref<engine::Transform> playerSpawnPlace;
  engine::Ref<GarageDoor> door;
  /// Layers of the colliders that count as the player arriving.
  engine::LayerMask mask;
  /// Opens by itself when the player arrives.
  bool showCarsAlways = false;
  engine::Sprite* freePlaceIcon = nullptr;
  std::string freePlaceTextId;
  /// The free-place markers shown.
  std::vector<engine::Ref<CameraTargetV2>> targets;

  /// A garage has been unlocked.
  static inline engine::WorldEvent<Garage*> onGarageUnlocked;
  /// The player has entered (true) or left (false) a garage's zone.
  static inline engine::WorldEvent<Garage*, bool> onPlayerInGarageStateChanged;
  /// A door begins to open (true) or has finished closing (false).
  static inline engine::WorldEvent<Garage*, bool> onGarageOpenStateChanged;

  /// The stored unlock key: "{id}_unlocked".
  std::string UnlockKey() const;
  /// Price 0 or less, or the stored integer 1.
  bool Unlocked() const;
  /// Stores 1 or 0.
  void SetUnlocked(bool value);
  /// The door is open.
  bool IsOpened() const;
  /// The first free place, or null.
  GaragePlace* GetFreePlace();
  /// Opens a closed door unless the player is online.
  void Open();
  /// Closes an open door.
  void Close();
  /// Unlocks, stores and saves; opens when it shows its cars always and the player is near.
  void Unlock();
  /// Shows a free-place marker at the place unless one targets it.
  void AddTarget(engine::Transform& place);
  /// Hides the place's marker.
  void RemoveTarget(engine::Transform& place);
  /// Each door button is active exactly while the garage is unlocked.
  void RefreshDoorThumbs();
  /// Shows (opened) or hides the places' cars and markers; the door and a respawn call it.
  void OnGarageOpenedStateChanged(bool opened);

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void OnDoorInteraction(bool started);
  void OnPlaceEntered(const std::string& carId, engine::GameObject* car, GaragePlace* place);
  void OnPlaceLeft(const std::string& carId, engine::GameObject* car, GaragePlace* place);
  bool IsTargeted(const engine::Transform& place) const;
  void ShowFreePlaceMarker(engine::Transform& place);

  TriggerBodyCounter bodies_;
  engine::Ref<GarageDoor> listenedDoor_;
};
