#pragma once
// The seasonal present: it rides on its carrier until the carrier's mover reaches `dropPoint`,
// then falls free with a marker over it, and pays its coins and blueprints once to whoever of
// `mask` drives or walks into it.
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

class GetPresentUI;
class SimpleWaypointsMoveObject;

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

class Present final : public engine::Behaviour {
 public:
  /// The text id of the marker over a dropped present.
  static constexpr const char* TAKE_LABEL = "label_take";

  /// Layers of the colliders that take it.
  engine::LayerMask mask;
  /// The carrier's mover; reaching dropPoint drops the present.
  engine::Ref<SimpleWaypointsMoveObject> moveObject;
  /// The pick-up collider, off until the drop.
  engine::Ref<engine::Collider> trigger;
  /// Where the marker points.
  engine::Ref<engine::Transform> cameraTargetPosition;
  int dropPoint = 0;
  int coins = 0;
  int blueprints = 0;
  engine::Ref<GetPresentUI> ui;
  /// Raised when the present is taken.
  engine::Event<> OnGetPresent;

  /// Drops the present: pick-up on, free of its parent, falling, marked.
  void Activate();
  bool Taken() const { return taken_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<engine::Rigidbody> body_;
  int reachListener_ = -1;
  bool taken_ = false;
};
