#pragma once
// Shows how long a WorldPickupStatic still needs: the remaining panel with "m:ss" (or "h:mm:ss"
// from an hour on) while it runs, the available panel once the item is due.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
}
class GUIGroup;
class WorldPickupStatic;

class WorldPickupTimer final : public engine::Behaviour {
 public:
  engine::Ref<WorldPickupStatic> worldPickup;
  engine::Ref<GUIGroup> remaining;
  engine::Ref<GUIGroup> available;
  engine::Ref<engine::Text> timeRemainigText;

  /// The text for a remaining time in seconds: empty once due.
  static std::string Format(float remainingSeconds);

  void Describe(engine::Fields& f) override;
  void LateUpdate() override;
};
