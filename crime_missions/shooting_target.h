#pragma once
// One pop-up target of a shooting range: a hit knocks a standing target over; the range raises
// it again. It turns between its standing pose (taken at creation) and its lying pose.
#include "core/hittable.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"
#include "engine/runtime/routine.h"

class ShootingTarget : public engine::Behaviour, public Hittable {
 public:
  /// The target and whether it now lies.
  using TargetDelegate = engine::Event<ShootingTarget*, bool>;

  /// Seconds of the fall and of the rise.
  float time = 0.5f;
  /// Degrees from the standing pose to the lying one.
  engine::Vector3 downRotation{90, 0, 0};
  engine::AudioClip* downClip = nullptr;
  engine::AudioClip* resetClip = nullptr;
  /// Raised on every change of state.
  TargetDelegate onTargetStateChanged;

  bool IsDown() const { return isDown_; }
  /// The standing pose: the world rotation at creation.
  const engine::Quaternion& initialRotation() const { return initialRotation_; }

  /// A standing target falls with its animation; a lying one ignores the hit.
  void Hit(engine::Component* weapon, engine::GameObject* hitter) override;
  /// Lays the target down, turning (with sound) or at once.
  void Down(bool animate);
  /// Stands the target up, turning (with sound) or at once.
  void OnReset(bool animate);
  /// Stands a lying target up.
  void Reset(bool animate);

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  void SetState(bool down, bool animate);
  engine::Routine Turn(bool down);
  engine::Quaternion Pose(bool down) const;

  bool isDown_ = false;
  engine::Quaternion initialRotation_;
  engine::RoutineHandle turn_;
};
