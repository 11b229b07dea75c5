#pragma once
// The dirt of one of the player's cars: gathered while the car is driven fast over dirty ground,
// kept per car in the saved game, shown by the chassis materials' contrast, and cleaned by the car
// wash with a fade. Offline only: other players' cars drop the component.
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/routine.h"

class Vexa_CarControllerV3;
class Vexa_EnterExitCar;
class Vexa_WheelCollider;

class DirtController final : public engine::Behaviour {
 public:
  /// Stored key name (stable-hashed) of a car's dirt, {0} = car id.
  static constexpr const char* DIRT_FORMAT = "{0}_dirtiness";
  static inline const engine::Color DIRT_COLOR{0.43f, 0.39f, 0.24f, 1};

  /// Contrast of a fully dirty car.
  float maxDirt = 20;

  engine::Ref<Vexa_WheelCollider> wheel;
  engine::Ref<Vexa_CarControllerV3> car;
  engine::Ref<Vexa_EnterExitCar> enterExitCar;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  std::string carId;
  bool dirtUpdate = false;

  /// The factor of the dirt-speed setting, shared by all cars of the world.
  static float dirtSpeed();
  static void SetDirtSpeed(float value);

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  /// The saved dirt of this car, 0..1 (0 when never stored). Writing clamps and does not save.
  float Dirtiness() const;
  void SetDirtiness(float value);

  /// Turns dirt on in every chassis material and shows the saved dirt; again after each tuning,
  /// which may replace the materials.
  void InitMaterials();
  /// Shows the saved dirt.
  void UpdateDirty();
  /// Clean at once.
  void FastCleanCar();
  /// Clean now and saved; the picture fades out over time seconds after waiting wait seconds.
  void CleanCar(float time, float wait);

 private:
  engine::Routine GatherRoutine();
  engine::Routine CleanRoutine(float time, float wait);
  void SetContrast(float contrast);
  std::vector<engine::Material*> Materials();
  void FindParts();
  static bool IsOnline();
  bool found_ = false;
};
