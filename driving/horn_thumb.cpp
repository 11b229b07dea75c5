/*
 * Looks up the controller among the parents and the horn below that controller, then passes each
 * press to both.
 */
#include "driving/horn_thumb.h"

#include "core/global_events.h"
#include "driving/vexa_car_controller_v3.h"

void HornThumb::Awake() {
  InteractiveButtonThumb::Awake();
  car = GetComponentInParent<Vexa_CarControllerV3>();
  if (car) horn = car->GetComponentInChildren<ICarHorn>();
  if (!car)
    WarnMissingOnce("Vexa_CarControllerV3 in its parents");
  else if (!horn)
    WarnMissingOnce("horn on its car");
}

void HornThumb::OnInteract() {
  InteractiveButtonThumb::OnInteract();
  if (horn) horn->PlayOnShot();
  // Raised even when no horn was found, so listeners learn of a silent press too.
  GlobalEvents::OnCarHorn(car.Get());
}
