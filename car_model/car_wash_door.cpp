/*
 * Ties a set of objects to the door's movement: they go active when an opening starts and inactive
 * when a closing finishes. IsOpened is read after the base call, and needHide false skips both
 * switches.
 */
#include "car_model/car_wash_door.h"

#include "engine/reflect/fields.h"

void CarWashDoor::Describe(engine::Fields& f) {
  InteractiveTransform::Describe(f);
  f("hideObjs", hideObjs);
  f("needHide", needHide);
}

void CarWashDoor::OnEnable() {
  InteractiveTransform::OnEnable();
  SetHidden(false);
}

void CarWashDoor::StartInteraction() {
  InteractiveTransform::StartInteraction();
  if (IsOpened() && needHide) SetHidden(true);
}

void CarWashDoor::FinishInteraction() {
  InteractiveTransform::FinishInteraction();
  if (!IsOpened() && needHide) SetHidden(false);
}

void CarWashDoor::SetHidden(bool active) {
  for (auto& obj : hideObjs)
    if (obj) obj->SetActive(active);
}
