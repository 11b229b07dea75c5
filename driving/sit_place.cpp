/*
 * Works out where a person stands to enter a seat, from the seat's door and the car body that
 * Awake looks up.
 */
#include "driving/sit_place.h"

#include "driving/car_accessories.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"

void SitPlace::Awake() {
  selfRig = GetComponentInParent<engine::Rigidbody>();
  // A seat without a door needs no body, since EnterPosition then returns the seat's own position.
  if (enterDoor && !selfRig)
    engine::Debug::LogWarning("The seat {0} has no car body in its parents; passengers stand at its door",
                              gameObject().Name());
}

ICarDoorHolder* SitPlace::EnterDoor() const {
  if (!enterDoor) return nullptr;
  // The referenced component itself wins over another holder on the same object.
  if (auto* holder = dynamic_cast<ICarDoorHolder*>(enterDoor.Get())) return holder;
  return enterDoor->gameObject().GetComponent<ICarDoorHolder>();
}

engine::Vector3 SitPlace::EnterPosition() const {
  ICarDoorHolder* holder = EnterDoor();
  if (!holder) return transform().Position();
  const engine::Vector3 door = enterDoor->transform().Position();
  if (!selfRig) return door;
  // The body's axis is used, so a swung door doesn't turn the offset. With right at (1, 0, 0), a
  // right-hand door at x 1 gives 1.7 and a left-hand one at -1 gives -1.7.
  const engine::Vector3 right = selfRig->transform().Right();
  switch (holder->DoorType()) {
    case CarPartType::DOOR_FR:
    case CarPartType::DOOR_RR:
      return door + right * ENTER_OFFSET;
    case CarPartType::DOOR_FL:
    case CarPartType::DOOR_RL:
      return door - right * ENTER_OFFSET;
    default:
      return door;
  }
}

void SitPlace::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("enterDoor", enterDoor);
}
