#pragma once
// Names one openable part of a car body by its type and holds the part's interactive object.
#include "car_model/car_part_type.h"
#include "driving/interactive_car_part.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class CarPart : public engine::Behaviour {
 public:
  CarPartType type = CarPartType::DOOR_FL;

  /// The interactive object on the same object; none for a part that does not open (the chassis).
  InteractiveCarPart* Interactive() const { return interactive_.Get(); }

  void Awake() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::Ref<InteractiveCarPart> interactive_;
};
