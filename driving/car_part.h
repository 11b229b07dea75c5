#pragma once
// Names one openable part of a car body by its type and holds the part's interactive object;
// relays the object's interactions as the part's own open events. The trunk also raises the
// global trunk event with the car it belongs to.
#include "driving/car_part_type.h"
#include "driving/interactive_car_part.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

class CarPartThumb;
class Vexa_EnterExitCar;

class CarPart : public engine::Behaviour {
 public:
  CarPartType type = CarPartType::DOOR_FL;
  /// The part's own on-screen button.
  engine::Ref<CarPartThumb> carPartThumb;

  /// Raised when an interaction starts, with the state the part is about to reach.
  engine::Event<CarPart*, bool> onBeginOpenStateChange;
  /// Raised when an interaction finishes, with the settled state.
  engine::Event<CarPart*, bool> onOpenStateChanged;

  /// The interactive object on the same object; none for a part that does not open (the chassis).
  InteractiveCarPart* Interactive() const { return interactive_.Get(); }
  /// The last settled open state.
  bool IsOpened() const { return isOpened_; }
  /// The car's get-in component, found in the parents at creation for a trunk only.
  Vexa_EnterExitCar* car() const { return car_.Get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Describe(engine::Fields& f) override;

 private:
  void OnInteractionStateChanged(bool started);

  engine::Ref<InteractiveCarPart> interactive_;
  engine::Ref<InteractiveCarPart> listened_;
  engine::Ref<Vexa_EnterExitCar> car_;
  bool isOpened_ = false;
};
