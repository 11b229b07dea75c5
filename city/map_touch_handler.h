#pragma once
// Turns a two-finger pinch into zoom on the map; one finger drags it through the drag trigger,
// which is switched off while two fingers pinch.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class EventTrigger;
class GameObject;
}  // namespace engine
class InteractiveMap;

class MapTouchHandler final : public engine::Behaviour {
 public:
  engine::Ref<InteractiveMap> map;
  /// Forwards one-finger drags to the map.
  engine::Ref<engine::EventTrigger> trigger;
  /// While any of these is active in the scene, pinching is off.
  std::vector<engine::Ref<engine::GameObject>> blockers;
  float previosTouchDistance = 0;

  void Describe(engine::Fields& f) override;
  void Update() override;
};
