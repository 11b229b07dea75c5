#pragma once
// The map marker of a car the player can get into: shown while the player is not in that car,
// taken off every map when the player gets in and put back when the player gets out.
#include "city/map_projectable.h"

class Vexa_EnterExitCar;

class CarMapProjectable final : public MapProjectable {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);

  engine::Ref<Vexa_EnterExitCar> enterExit_;
};
