#pragma once
// The graphics quality buttons: one toggle per engine quality level, in level order. The level
// itself is the engine's (kept between runs by the engine).
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Toggle;
}

class GraphicSettings final : public engine::Behaviour {
 public:
  /// Collected under the component at creation.
  std::vector<engine::Ref<engine::Toggle>> toggles;

  /// Sets the engine's quality level and raises the hub's quality event with it.
  void SetQualitySettings(int level);

  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  /// Turns on the current level's toggle (clamped to the last) and listens to every toggle.
  void Start() override;
};
