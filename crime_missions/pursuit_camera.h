#pragma once
// A camera of its own that takes over from another camera exactly where that one stands and
// then only turns and zooms towards a target (the last wrecked suspect of a pursuit); it can turn
// and zoom back, and gives the view back on Hide.
#include "engine/math/quaternion.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class PursuitCamera : public engine::Behaviour {
 public:
  /// Smoothing rate, per second.
  static constexpr float SPEED = 3;

  engine::Ref<engine::Transform> target;
  /// Degrees.
  float targetFov = 60;
  /// The camera it took over from.
  engine::Ref<engine::Camera> from;
  /// Own transform and camera, cached at creation.
  engine::Ref<engine::Transform> self;
  engine::Ref<engine::Camera> cam;
  engine::Quaternion lookDirection = engine::Quaternion::identity;
  bool isMovingBack = false;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Update() override;

  /// Stands where `from` stands (under its parent, with its field of view), switches it off and
  /// starts turning towards `target`.
  virtual void Show(engine::Camera* from, engine::Transform* target, float targetFov);
  /// Detached, `from` on again, own object off.
  virtual void Hide();
  /// Turns and zooms back towards `from`.
  void MoveBack() { isMovingBack = true; }
};
