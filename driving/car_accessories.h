#pragma once
// What driving/ may ask of the car accessories that live in car_model/ (horn, radio, door
// holders). car_model's components implement these; driving finds them on the car with
// GetComponent / GetComponentInChildren (the lookups test the interface by dynamic_cast).
#include "driving/car_part_type.h"

/// The car's horn.
class ICarHorn {
 public:
  virtual ~ICarHorn() = default;
  /// One honk.
  virtual void PlayOnShot() = 0;
};

/// The car's radio.
class ICarMusicPlayer {
 public:
  virtual ~ICarMusicPlayer() = default;
  virtual bool IsPlaying() const = 0;
  virtual void PlayNext() = 0;
  virtual void PlayPrevious() = 0;
};

/// A door object that knows which car part it belongs to.
class ICarDoorHolder {
 public:
  virtual ~ICarDoorHolder() = default;
  /// The type of the door's car part.
  virtual CarPartType DoorType() const = 0;
};
