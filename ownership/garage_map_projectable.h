#pragma once
// The map marker of a garage: a button, clickable while the garage is unlocked, that shows the
// garage's cars in the maps' cars window. Made anew when the player gets into a car, when a
// garage is unlocked and when a car is put into a garage place.
#include "city/map_projectable.h"

class CarState;
class CarsWindowUI;
class Garage;
class GaragePlace;
class Vexa_EnterExitCar;

class GarageMapProjectable final : public MapProjectable {
 public:
  /// Shows the garage's cars, as its places hold them now, in the cars window.
  void OnInteract();
  CarsWindowUI* CarsWindow() const { return carsWindow_.Get(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnApplyProjection(engine::GameObject& marker) override;

 private:
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  void OnGarageUnlocked(Garage* garage);
  void OnCarPlacesToGarage(const CarState* car, GaragePlace* place);

  engine::Ref<Garage> garage_;
  engine::Ref<CarsWindowUI> carsWindow_;
};
