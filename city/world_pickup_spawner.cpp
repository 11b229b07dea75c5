/*
 * Places pooled items on spawn points and carries each pick-up through to its popup and scene
 * actions. CreateItem records every placed item in activeItems with its subscription token; the
 * item's event then removes that entry, returns the copy to the pool, and calls ItemTaken and
 * TutorialGate. The gate runs OnItemPickedUp at once or when the unseen tutorial closes. Awake has
 * to run first, because it finds the points that SpawnPoints reads.
 */
#include "city/world_pickup_spawner.h"

#include <algorithm>

#include "city/world_pickup_item.h"
#include "core/points.h"
#include "core/timed_popup.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "ui/simple_tutorial_ui.h"

void WorldPickupSpawner::Describe(engine::Fields& f) {
  f("tutorial", tutorial);
  f("pickupPopup", pickupPopup);
  f("onPickup", onPickup);
}

void WorldPickupSpawner::Awake() { points = GetComponentInChildren<Points>(true); }

void WorldPickupSpawner::OnDisable() {
  StopAllRoutines();
  // A spawner disabled while its tutorial is open drops the pending OnItemPickedUp; closing the
  // tutorial later no longer reaches it.
  SimpleTutorialUI::onTutorialClosed.Unsubscribe(this, &WorldPickupSpawner::OnTutorialClosed);
}

void WorldPickupSpawner::OnDestroy() {
  for (ActiveItem& entry : activeItems)
    if (entry.item) entry.item->onItemPickedUp.Unsubscribe(entry.token);
  activeItems.clear();
}

std::vector<engine::Transform*> WorldPickupSpawner::SpawnPoints() {
  std::vector<engine::Transform*> result;
  if (!points) return result;
  for (const auto& point : points->points())
    if (point) result.push_back(point.Get());
  return result;
}

WorldPickupItem* WorldPickupSpawner::CreateItem(PrefabPool::Template prefab, engine::Transform& point) {
  engine::GameObject* copy =
      PrefabPool::InstantiatePooledObj(prefab, point.Position(), point.Rotation(), &transform());
  if (!copy) return nullptr;
  auto* item = copy->GetComponent<WorldPickupItem>();
  if (!item) {
    engine::Debug::LogError("{0}: the pickup template has no WorldPickupItem", Name());
    // The unusable copy goes back to the pool before null is returned, so no entry is recorded for
    // it.
    PrefabPool::Destroy(prefab, copy, POOL_CACHE_TIME);
    return nullptr;
  }
  copy->SetActive(true);
  ActiveItem entry;
  entry.item = item;
  entry.point = &point;
  entry.prefab = prefab;
  engine::Ref<WorldPickupSpawner> self(this);
  entry.token = item->onItemPickedUp.Subscribe([self](WorldPickupItem* taken) {
    if (self) self->Item_onItemPickedUp(taken);
  });
  activeItems.push_back(entry);
  return item;
}

void WorldPickupSpawner::Item_onItemPickedUp(WorldPickupItem* item) {
  auto it = std::find_if(activeItems.begin(), activeItems.end(),
                         [item](const ActiveItem& entry) { return entry.item.Get() == item; });
  if (it == activeItems.end()) return;
  // A copy is needed because erase invalidates the iterator, while the token and the template are
  // still used below.
  ActiveItem entry = *it;
  activeItems.erase(it);  // its spawn point is free again
  // Unsubscribing comes before the return to the pool, since a reused copy would otherwise still
  // call this handler.
  item->onItemPickedUp.Unsubscribe(entry.token);
  PrefabPool::Destroy(entry.prefab, &item->gameObject(), POOL_CACHE_TIME);
  // ItemTaken runs before the gate, so a derived spawner's bookkeeping does not wait for the
  // tutorial.
  ItemTaken();
  TutorialGate();
}

void WorldPickupSpawner::TutorialGate() {
  if (!tutorial || tutorial->IsViewed()) {
    OnItemPickedUp();
    return;
  }
  tutorial->Show();
  SimpleTutorialUI::onTutorialClosed.Subscribe(this, &WorldPickupSpawner::OnTutorialClosed);
}

void WorldPickupSpawner::OnTutorialClosed(SimpleTutorialUI* closed) {
  // The closing event is shared by all tutorials, so others are filtered out here.
  if (!tutorial || closed != tutorial.Get()) return;
  SimpleTutorialUI::onTutorialClosed.Unsubscribe(this, &WorldPickupSpawner::OnTutorialClosed);
  OnItemPickedUp();
}

void WorldPickupSpawner::OnItemPickedUp() {
  if (pickupPopup) pickupPopup->Show();
  onPickup.Invoke();
}

void WorldPickupSpawner::LogNoFreePoint() {
  if (loggedNoPoint_) return;
  loggedNoPoint_ = true;
  engine::Debug::LogWarning("{0}: no free spawn point for its pickups", Name());
}
