#pragma once
// A garage's door: the cars appear as it begins to open and disappear once it has closed.
#include "driving/interactive_transform.h"
#include "engine/object/ref.h"

class Garage;

class GarageDoor : public InteractiveTransform {
 public:
  /// The garage among the parents, found at creation.
  engine::Ref<Garage> garage;

  /// Finds the garage.
  void Initialize();

  void Awake() override;
  void StartInteraction() override;
  void FinishInteraction() override;
};
