#pragma once
// The map marker of a garage on the map where a bought car is given a garage: a toggle showing
// taken and total places, selectable while the garage is unlocked, drawn at 0.3 of its colour
// while locked.
#include "city/map_projectable.h"

class CarState;
class Garage;
class GaragePlace;

class GarageShowRoomMapProjectable final : public MapProjectable {
 public:
  /// Factor of the target image's colour (alpha included) while the garage is locked.
  static constexpr float LOCKED_COLOR_FACTOR = 0.3f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnCreateProjection(engine::GameObject& marker) override;
  void OnApplyProjection(engine::GameObject& marker) override;

 private:
  void OnGarageUnlocked(Garage* garage);
  void OnCarPlacesToGarage(const CarState* car, GaragePlace* place);

  engine::Ref<Garage> garage_;
};
