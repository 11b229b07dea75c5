#pragma once
// The visible wheel of a traffic car: each frame it takes its wheel collider's pose, unless its
// renderer is out of view. The car reads which wheels steer and which are driven from here.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Renderer;
class Transform;
class WheelCollider;
}  // namespace engine

class TrafficCarWheel final : public engine::Behaviour {
 public:
  /// The physics wheel that carries this model.
  engine::Ref<engine::WheelCollider> wheelCollider;
  /// This wheel steers (authored: the front wheels).
  bool applySteering = false;
  /// This wheel is driven; the car sets it at creation from its drive type.
  bool applyTorque = false;
  /// The first renderer under the wheel model.
  engine::Ref<engine::Renderer> selfRenderer;

  /// The collider is on the ground (false without a collider).
  bool IsGrounded() const;
  /// The wheel model's transform, cached on first use.
  engine::Transform* Transform();
  /// Places the wheel collider at the model, raised by its suspension distance times its radius
  /// (an authoring aid).
  void ApplyColliderPosition();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  // Shared scratch of the pose copy: every wheel reuses them.
  static inline engine::Vector3 wheelPosition;
  static inline engine::Quaternion wheelRotation;
  engine::Ref<engine::Transform> self_;
};
