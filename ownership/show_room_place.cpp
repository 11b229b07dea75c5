/*
 * Turns physics triggers on a display place into one "stepped on" and one "stepped off" event per
 * body. A body must pass the layer mask before the counter sees it, and the event goes out only
 * while the car management UI exists.
 */
#include "ownership/show_room_place.h"

#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"
#include "ownership/car_management_v2_ui.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_show_room.h"

engine::BoxCollider* ShowRoomPlace::Box() const { return GetComponent<engine::BoxCollider>(); }

void ShowRoomPlace::Awake() {
  ColliderTrigger::Awake();
  showRoom = GetComponentInParent<CarShowRoom>(true);
}

// Drops bodies still inside, so old counts do not carry over into the next enabling.
void ShowRoomPlace::OnDisable() { bodies_.Clear(); }

void ShowRoomPlace::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (!mask.Contains(other.gameObject().Layer()) || !bodies_.Enter(other)) return;
  // No card while a bought car waits to be delivered.
  if (CarManagementV2UI::Instance() && !CarManagerV2::BuyingInProgress()) onPlayerEnterStateChanged.Raise(this, true);
}

void ShowRoomPlace::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  // Unlike entering, leaving does not look at BuyingInProgress, so listeners can get false without
  // a true before it.
  if (!mask.Contains(other.gameObject().Layer()) || !bodies_.Exit(other)) return;
  if (CarManagementV2UI::Instance()) onPlayerEnterStateChanged.Raise(this, false);
}

void ShowRoomPlace::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("mask", mask);
}
