#pragma once
// What the repair panel needs of the service station's screen above it: the car being serviced
// and the station's default sound.
class TuningController;

class ICarServiceUI {
 public:
  virtual ~ICarServiceUI() = default;
  /// The tuning component of the car in the station; none outside a visit.
  virtual TuningController* ServicedCar() = 0;
  /// Plays the station's default clip at the volume.
  virtual void PlayDefaultClip(float volume) = 0;
};
