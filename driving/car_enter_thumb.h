#pragma once
// The button at a car's door that gets the player into the car, or in the cabin out of it,
// through the play-scene driver.
#include "driving/button_thumb.h"

class Vexa_EnterExitCar;

class CarEnterThumb : public ButtonThumb {
 public:
  enum class Type { ENTER = 0, EXIT = 1 };

  /// The car the button belongs to.
  engine::Ref<Vexa_EnterExitCar> car;
  Type action = Type::ENTER;

  void OnInteract() override;
  void Describe(engine::Fields& f) override;
};
