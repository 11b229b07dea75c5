#pragma once
// The notice of a taken present: its coin and blueprint amounts on a timed popup.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

class TimedPopup;

namespace engine {
class Text;
}

class GetPresentUI final : public engine::Behaviour {
 public:
  engine::Ref<TimedPopup> popup;
  engine::Ref<engine::Text> money;
  engine::Ref<engine::Text> blueprints;

  /// Writes the amounts as plain numbers and shows the popup.
  void SetDataAndShow(int coins, int blueprintCount);
  void Describe(engine::Fields& f) override;
};
