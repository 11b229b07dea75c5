/*
 * Ties together a garage's stored ownership, its door and the cars on its places. The door reports
 * back through OnGarageOpenedStateChanged, which shows or hides the cars and the free-place
 * markers; entering the zone may open the door and leaving it closes it. While enabled, the garage
 * listens to its own door and to the place events that all garages share, and it passes arrivals,
 * departures, unlocks and door movement on as static events. `targets` holds the markers this
 * garage put up, so that closing can take them down.
 */
#include "ownership/garage.h"

#include "engine/physics/box_collider.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "driving/interactive_thumb.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/net/network.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"
#include "ownership/garage_door.h"
#include "ownership/garage_place.h"
#include "ui/camera_target_manager.h"
#include "ui/camera_target_v2.h"

std::string Garage::UnlockKey() const { return id + "_unlocked"; }

// The price is tested first, so a free garage stays unlocked even after SetUnlocked(false).
bool Garage::Unlocked() const { return price <= 0 || GameData::GetInt(UnlockKey(), 0) == 1; }

void Garage::SetUnlocked(bool value) { GameData::SetInt(UnlockKey(), value ? 1 : 0); }

bool Garage::IsOpened() const { return door && door->IsOpened(); }

GaragePlace* Garage::GetFreePlace() {
  for (const auto& place : Places)
    if (place && place->Free()) return place.Get();
  return nullptr;
}

// Open and Close both call Interact, so the door's state is checked first; without that, opening
// an open door would set it closing.
void Garage::Open() {
  // Never online: the online ride closes every garage and keeps them shut.
  if (door && !door->IsOpened() && !engine::net::Network::IsConnected()) door->Interact();
}

void Garage::Close() {
  if (door && door->IsOpened()) door->Interact();
}

void Garage::Unlock() {
  // Stored before the event is raised, because listeners such as the map marker ask Unlocked()
  // again.
  SetUnlocked(true);
  onGarageUnlocked.Raise(this);
  RefreshDoorThumbs();
  GameSaveManager::Save(true);
  // Without a driver there is no player to be far from.
  bool near = true;
  // Both sides are squared, so 5000 means about 70.7 units: a player 50 away gives 2500 and is
  // near, one 80 away gives 6400 and is not.
  if (engine::Transform* point = PlaySceneServices::PlayerPoint())
    near = (transform().Position() - point->Position()).sqrMagnitude() < OpenDistance;
  if (showCarsAlways && near) Open();
}

bool Garage::IsTargeted(const engine::Transform& place) const {
  return CameraTargetManager::FindTarget(place) != nullptr;
}

void Garage::ShowFreePlaceMarker(engine::Transform& place) {
  if (CameraTargetV2* marker = CameraTargetManager::ShowTarget(place, freePlaceTextId, false, true, false,
                                                               freePlaceIcon, nullptr, false))
    targets.emplace_back(marker);
}

void Garage::AddTarget(engine::Transform& place) {
  if (!IsTargeted(place)) ShowFreePlaceMarker(place);
}

void Garage::RemoveTarget(engine::Transform& place) {
  // Also drops references to markers that no longer exist, so the list does not fill with dead
  // ones.
  std::erase_if(targets, [&place](const engine::Ref<CameraTargetV2>& m) { return !m || m->target.Get() == &place; });
  CameraTargetManager::HideTarget(place);
}

void Garage::RefreshDoorThumbs() {
  const bool unlocked = Unlocked();
  for (const auto& thumb : doorThumbs)
    if (thumb) thumb->gameObject().SetActive(unlocked);
}

void Garage::OnGarageOpenedStateChanged(bool opened) {
  // A door cannot close on the car the player sits in.
  for (const auto& place : Places) {
    engine::GameObject* car = place ? place->CarInPlace() : nullptr;
    auto* enterExit = car ? car->GetComponent<Vexa_EnterExitCar>() : nullptr;
    // Returning here skips the hiding below, so the car the player sits in stays visible.
    if (enterExit && enterExit->isPlayerIn) {
      Open();
      return;
    }
  }
  for (const auto& place : Places) {
    if (!place) continue;
    if (opened) {
      place->ShowCar();
      // Asked after ShowCar, which may have just spawned the car; a place still without one is
      // free and gets a marker.
      if (!place->CarInPlace() && !IsTargeted(place->transform())) ShowFreePlaceMarker(place->transform());
    } else {
      place->HideCar();
    }
  }
  if (!opened) {
    for (const auto& marker : targets)
      if (marker) CameraTargetManager::HideTarget(marker.Get());
    targets.clear();
  }
}

void Garage::OnDoorInteraction(bool started) {
  // Heard before the door flips at its start and after it flipped at its finish: a closed door
  // here is one beginning to open (true) or one that has finished closing (false).
  if (!IsOpened()) onGarageOpenStateChanged.Raise(this, started);
}

// The place events are static, so a garage hears of other garages' places too and must pass over
// them.
void Garage::OnPlaceEntered(const std::string&, engine::GameObject*, GaragePlace* place) {
  if (!place || place->Garage() != this) return;
  RemoveTarget(place->transform());
}

void Garage::OnPlaceLeft(const std::string&, engine::GameObject*, GaragePlace* place) {
  if (!place || place->Garage() != this) return;
  if (IsOpened() && !place->CarInPlace() && !IsTargeted(place->transform())) ShowFreePlaceMarker(place->transform());
}

void Garage::OnEnable() {
  if (door) {
    // Remembers which door was subscribed to, so OnDisable unsubscribes from that one even if
    // `door` has since been changed.
    listenedDoor_ = door;
    listenedDoor_->onInteractionStateChanged.Subscribe(this, &Garage::OnDoorInteraction);
  }
  GaragePlace::onEnterPlace.Subscribe(this, &Garage::OnPlaceEntered);
  GaragePlace::onEnterOccupiedPlace.Subscribe(this, &Garage::OnPlaceEntered);
  GaragePlace::onExitPlace.Subscribe(this, &Garage::OnPlaceLeft);
  RefreshDoorThumbs();
}

void Garage::OnDisable() {
  if (listenedDoor_) listenedDoor_->onInteractionStateChanged.Unsubscribe(this, &Garage::OnDoorInteraction);
  listenedDoor_.Reset();
  GaragePlace::onEnterPlace.Unsubscribe(this, &Garage::OnPlaceEntered);
  GaragePlace::onEnterOccupiedPlace.Unsubscribe(this, &Garage::OnPlaceEntered);
  GaragePlace::onExitPlace.Unsubscribe(this, &Garage::OnPlaceLeft);
  bodies_.Clear();
}

void Garage::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (!mask.Contains(other.gameObject().Layer())) return;
  // One arrival per body: its first collider in.
  if (!bodies_.Enter(other)) return;
  // In this branch the arrival asks the door to open and is not raised as an event.
  if (showCarsAlways && Unlocked() && !IsOpened()) {
    Open();
    return;
  }
  onPlayerInGarageStateChanged.Raise(this, true);
}

void Garage::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  // One departure per body: its last collider out.
  if (!bodies_.Exit(other)) return;
  // A zone switched off (the first-launch tutorial does) hears everyone leave; nobody left, so
  // the door stays as it is.
  if (auto* zone = GetComponent<engine::BoxCollider>(); zone && !zone->Enabled()) return;
  if (IsOpened()) Close();
  onPlayerInGarageStateChanged.Raise(this, false);
}

void Garage::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("nameTextId", nameTextId);
  f("icon", icon);
  f("id", id);
  f("Places", Places);
  f("doorThumbs", doorThumbs);
  f("lockType", lockType);
  f("price", price);
  f("playerSpawnPlace", playerSpawnPlace);
  f("door", door);
  f("mask", mask);
  f("showCarsAlways", showCarsAlways);
  f("freePlaceIcon", freePlaceIcon);
  f("freePlaceTextId", freePlaceTextId);
}
