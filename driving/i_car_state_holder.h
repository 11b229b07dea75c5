#pragma once
// What driving/ reads of the catalogue entry a car object was made from (car_model's
// CarStateHolder implements it): found on the car with GetComponent.
#include <string>

class ICarStateHolder {
 public:
  virtual ~ICarStateHolder() = default;
  /// The catalogue id of the car; empty when the holder has no entry.
  virtual const std::string& CarId() const = 0;
  /// Whether the entry is set and the player owns the car.
  virtual bool CarAvailable() const = 0;
};
