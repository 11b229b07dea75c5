#pragma once
// A car part that is hidden rather than moved while open: its renderer shows only when closed.
#include "driving/interactive_car_part.h"

namespace engine {
class MeshRenderer;
}

class InvisibleInteractiveCarPart : public InteractiveCarPart {
 public:
  engine::Ref<engine::MeshRenderer> meshRenderer;

  engine::Routine InteractionProcess() override;
  void Describe(engine::Fields& f) override;
};
