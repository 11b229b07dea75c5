#pragma once
// A car part that opens and closes together with another one (an inner lid with its hood): it
// starts its own interaction whenever the parent starts one from the same state.
#include "driving/interactive_car_part.h"

class InteractiveCarPartChild : public InteractiveCarPart {
 public:
  engine::Ref<InteractiveCarPart> parent;

  void OnEnable() override;
  void OnDisable() override;
  void Describe(engine::Fields& f) override;

 private:
  void OnParentInteractionStateChanged(bool started);

  engine::Ref<InteractiveCarPart> listened_;
};
