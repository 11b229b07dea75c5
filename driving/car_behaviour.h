#pragma once
// The car's openable parts and its two bodies: one combined mesh (cheap, nothing opens) or
// separately moving parts. Accessories that must follow the visible body hang on a part chosen
// by the body in use.
#include <vector>

#include "driving/car_part_type.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

class CarPart;
class Vexa_CarControllerV3;

class CarBehaviour : public engine::Behaviour {
 public:
  enum class ChasisType : int { COMBINED = 0, SEPARATED = 1 };

  ChasisType chasisType = ChasisType::SEPARATED;
  engine::Ref<engine::Transform> combinedChasis;
  engine::Ref<engine::Transform> separatedChasis;
  /// Every part under the car, inactive ones included, found at creation.
  std::vector<engine::Ref<CarPart>> parts;
  engine::Ref<Vexa_CarControllerV3> controller;

  engine::Event<ChasisType> onChasisStartUpdate;
  engine::Event<ChasisType> onChasisTypeUpdated;

  ChasisType Chasis() const { return chasisType; }
  /// Applies the type even when it is the current one.
  void SetChasis(ChasisType type);
  void UpdateChasis();
  /// The first part of that type, or none.
  CarPart* Get(CarPartType type) const;
  bool IsCarPartOpened(CarPartType type) const;
  /// Hangs obj, keeping its world pose, on the part of type separate or combined by the body in use.
  void MakeCarPartChild(engine::Transform& obj, CarPartType separate, CarPartType combined);

  void Awake() override;
  void Describe(engine::Fields& f) override;
};
