#include "ownership/garage_door.h"

#include "ownership/garage.h"

void GarageDoor::Initialize() { garage.Reset(GetComponentInParent<Garage>(true)); }

void GarageDoor::Awake() {
  InteractiveTransform::Awake();
  Initialize();
}

void GarageDoor::StartInteraction() {
  InteractiveTransform::StartInteraction();
  // The cars appear as the door begins to open.
  if (IsOpened() && garage) garage->OnGarageOpenedStateChanged(true);
}

void GarageDoor::FinishInteraction() {
  InteractiveTransform::FinishInteraction();
  // They disappear once it has closed.
  if (!IsOpened() && garage) garage->OnGarageOpenedStateChanged(false);
}
