#pragma once
// The Santa night: a zone that, entered by one of `mask`, fades the screen, restarts the bells,
// switches the sleigh's movers, puts the entering car at `target` and turns the day to night,
// then switches itself off for the rest of the scene. One sequence runs at a time.
#include "core/collider_trigger.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

class DelayedLoopSound;
class GUIGroup;
class Vexa_CarControllerV3;
class WaypointsSwitcher;

namespace engine {
class Transform;
}

class SantaTrigger final : public TZ::Global::ColliderTrigger {
 public:
  /// Seconds the bells wait before they ring again.
  static constexpr float SOUND_DELAY = 3;
  /// The sun's angle of the night.
  static constexpr float NIGHT_SUN_ANGLE = -90;

  engine::LayerMask mask;
  engine::Ref<WaypointsSwitcher> switcher;
  engine::Ref<DelayedLoopSound> santaSound;
  /// The fade panel.
  engine::Ref<GUIGroup> preloader;
  /// Where the entering car is put.
  engine::Ref<engine::Transform> target;

  bool Running() const { return running_; }

  void Describe(engine::Fields& f) override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// Stops the sequence where it is.
  void OnDisable() override;

 private:
  engine::Routine Sequence(engine::Ref<Vexa_CarControllerV3> car);
  bool running_ = false;
};
