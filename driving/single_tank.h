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
  /// Whether the flap and the pistol place are there and the flap is open.
  bool FlapOpened() const;
  /// What the tank lacks, comma-separated; empty when complete.
  virtual std::string Missing() const;
};
