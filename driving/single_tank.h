#pragma once
// A tank with one filler, opened by the car part on the same object.
#include <string>

#include "driving/tank.h"

class CarPart;

class SingleTank : public Tank {
 public:
  /// The car part on the same object, found at creation.
  engine::Ref<CarPart> carPart;
  TankObjects tankObjects;

  void Awake() override;
  void CheckPistol() override;
  engine::Transform* PistolPosition(const engine::Transform* pistol) override;
  CarPartThumb* Thumb() const override;
  void Describe(engine::Fields& f) override;

 protected:
  /// Whether the parts the filler needs are there and the flap is open.
  bool FlapOpened() const;
  /// Whether the parts the filler needs are there; without them the tank reads closed and offers
  /// no pistol place and no thumb.
  virtual bool HasParts() const;
  /// The parts the filler needs that are missing, comma-separated; empty when complete.
  virtual std::string MissingParts() const;
};
