/*
 * Projects the car's marker on enable unless the player already sits inside, then follows the
 * global in-car event to stop or restart the projection, ignoring events about other cars.
 */
#include "city/car_map_projectable.h"

#include "core/global_events.h"
#include "driving/vexa_enter_exit_car.h"

void CarMapProjectable::OnEnable() {
  enterExit_ = GetComponent<Vexa_EnterExitCar>();
  if (!enterExit_) enterExit_ = GetComponentInChildren<Vexa_EnterExitCar>(true);
  if (!enterExit_ || !enterExit_->isPlayerIn) Project();
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &CarMapProjectable::OnPlayerInCarStateChanged);
}

void CarMapProjectable::OnDisable() {
  if (IsProjeted()) StopProjection();
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarMapProjectable::OnPlayerInCarStateChanged);
}

void CarMapProjectable::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car) {
  // A missing enterExit_ is null and matches no car, so that marker stays projected.
  if (!car || car != enterExit_.Get()) return;
  if (inCar && IsProjeted())
    StopProjection();
  else if (!inCar && !IsProjeted())
    Project();
}
