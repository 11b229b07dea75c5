#include "driving/car_enter_thumb.h"

#include "driving/play_scene_services.h"
#include "driving/vexa_enter_exit_car.h"

void CarEnterThumb::OnInteract() {
  ButtonThumb::OnInteract();
  // Without a driver there is nobody to move the player.
  PlaySceneServices::ChangePlayerInCarState(action == Type::ENTER, car.Get(), false);
}

void CarEnterThumb::Describe(engine::Fields& f) {
  ButtonThumb::Describe(f);
  f("car", car);
  f("action", action);
}
