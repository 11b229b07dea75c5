#pragma once
// A tank with several fillers, each behind its own flap; open when any flap is.
#include <vector>

#include "driving/tank.h"

class CarPart;

class MultipleTank : public Tank {
 public:
  /// One filler with its own flap.
  struct AdditionalTankObjects : TankObjects {
    engine::Ref<CarPart> carPart;

    /// Whether its flap is there and open and it has a pistol place.
    bool Opened() const;
    void Describe(engine::Fields& f);
  };

  std::vector<AdditionalTankObjects> tankObjects;

  void Awake() override;
  bool IsOpened() const override;
  void CheckPistol() override;
  /// The open filler nearest to pistol (the earlier on equal distances); the first when none is open.
  engine::Transform* PistolPosition(const engine::Transform* pistol) override;
  /// The first filler's car-part thumb, or none.
  CarPartThumb* Thumb() const override;
  void Describe(engine::Fields& f) override;
};
