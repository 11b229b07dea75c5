/*
 * Looks up carId in the car catalogue when the action runs and logs an error if there is no such
 * car.
 */
#include "missions/place_car_into_trailer_parking_point_action.h"

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

void PlaceCarIntoTrailerParkingPointAction::Describe(engine::Fields& f) {
  f("carId", carId);
  f("localPosition", localPosition);
  f("localRotation", localRotation);
}

void PlaceCarIntoTrailerParkingPointAction::DoAction(Mission& /*mission*/, CarManagerCar& /*currentCar*/) {
  const CarState* car = CarSettings::FindCarById(carId);
  // An unknown id ends the action here, with the mission and car untouched.
  if (!car) {
    engine::Debug::LogError("Cannot find car with id {0}", carId);
    return;
  }
}
