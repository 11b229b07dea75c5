#pragma once
// A car lamp: reads the car's controller on every fifth frame and fades its brightness towards
// on or off; each kind of lamp shows that brightness its own way (Lighting).
#include "driving/vexa_light_type.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class Vexa_CarControllerV3;

class Vexa_LightBase : public engine::Behaviour {
 public:
  /// The default fade rate.
  static constexpr float INERTIA = 40;

  Vexa_LightType lightType = Vexa_LightType::HeadLight;
  bool overrideInertia = false;
  float newInertia = 20;
  /// 0..1, the lamp's current brightness (read by the emission components).
  float LightIntencity = 0;
  engine::Ref<Vexa_CarControllerV3> carController;

  /// Shows a brightness 0..1.
  virtual void Lighting(float brightness) = 0;
  /// The brightness the car asks of this lamp now.
  float TargetIntencity() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Update() override;
};
