#pragma once
// What both pickup spawners share: spawn points among their children, items taken from the
// object pool and given back once taken, and the after-pick-up step (popup and scene actions),
// held back behind a one-time tutorial the first time.
#include <vector>

#include "core/prefab_pool.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class Transform;
}
class Points;
class SimpleTutorialUI;
class TimedPopup;
class WorldPickupItem;

class WorldPickupSpawner : public engine::Behaviour {
 public:
  /// Real seconds a taken item waits in the pool.
  static constexpr float POOL_CACHE_TIME = 10;

  /// An optional one-time tutorial shown at the first pick-up.
  engine::Ref<SimpleTutorialUI> tutorial;
  /// An optional self-hiding popup shown at each pick-up.
  engine::Ref<TimedPopup> pickupPopup;
  /// Actions configured in the scene, run at each pick-up.
  engine::SceneEvent<> onPickup;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// An item in the world, with the spawn point it occupies and the template it came from.
  struct ActiveItem {
    engine::Ref<WorldPickupItem> item;
    engine::Ref<engine::Transform> point;
    PrefabPool::Template prefab = nullptr;
    int token = 0;
  };

  /// The after-pick-up step.
  virtual void OnItemPickedUp();
  /// Called when one of this spawner's items was taken (its entry already removed).
  virtual void ItemTaken() = 0;

  /// The spawn points; empty without a Points child.
  std::vector<engine::Transform*> SpawnPoints();
  /// A pooled item of the template at the point, as a child; null (logged) when the template
  /// has no item.
  WorldPickupItem* CreateItem(PrefabPool::Template prefab, engine::Transform& point);
  /// Runs OnItemPickedUp at once, or after the tutorial the first time.
  void TutorialGate();
  /// Logs a spawner that cannot place its items, once per spawner.
  void LogNoFreePoint();

  std::vector<ActiveItem> activeItems;

 private:
  void Item_onItemPickedUp(WorldPickupItem* item);
  void OnTutorialClosed(SimpleTutorialUI* closed);

  engine::Ref<Points> points;
  bool loggedNoPoint_ = false;
};
