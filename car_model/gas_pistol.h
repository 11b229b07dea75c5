#pragma once
// The pistol of a pump: glides between the pump and the car's filler, and falls and vanishes when
// the car that carried it has gone.
#include <functional>
#include <vector>

#include "driving/interactive_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine
class InteractiveThumb;
class Rope;

class GasPistol final : public InteractiveObject {
 public:
  /// Seconds a dropped pistol lies before it vanishes (give or take a quarter).
  float lifeTime = 5;
  /// Where the hose attaches.
  engine::Ref<engine::Transform> ropeEnd;
  engine::Ref<engine::Rigidbody> rig;
  engine::Ref<engine::Collider> col;
  engine::Ref<Rope> rope;
  std::vector<engine::Ref<engine::Collider>> ropeColliders;
  engine::Ref<InteractiveThumb> thumb;
  engine::Vector3 originPistolPos;
  engine::Quaternion originPistolRot;
  bool isMoving = false;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;

  /// Physics on: the pistol falls; off: it is carried and its button shows.
  void SetPhysicsEnabled(bool enabled);
  /// Glides into its parent's pose in `time` seconds, then calls onFinishMoving; ignored while a
  /// glide runs.
  void MoveToTargetPosition(std::function<void()> onFinishMoving);
  /// Deactivates the pistol after about lifeTime seconds.
  void DisableDelayed();

 private:
  engine::Routine MoveRoutine(std::function<void()> onFinishMoving);
  engine::Routine DisableRoutine(float delay);
};
