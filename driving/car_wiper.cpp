#include "driving/car_wiper.h"

void CarWiper::Interact() {
  if (isActive_) {
    isActive_ = false;
    // A wiper at rest must not start the sweep it had queued; one standing out still returns,
    // since that sweep is started directly at the far end.
    CancelInvoke("DoInteraction");
    return;
  }
  InteractiveTransform::Interact();
  isActive_ = true;
}

void CarWiper::FinishInteraction() {
  InteractiveTransform::FinishInteraction();
  if (IsOpened())
    DoInteraction();  // the return sweep, on or off
  else if (isActive_)
    Invoke("DoInteraction", cycleDelay);
}

void CarWiper::Describe(engine::Fields& f) {
  InteractiveTransform::Describe(f);
  f("cycleDelay", cycleDelay);
}
