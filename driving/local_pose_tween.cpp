/*
 * Interpolates a local pose between two fixed ends, one step a frame, changing rotation and
 * position only where their flags ask for it.
 */
#include "driving/local_pose_tween.h"

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

void LocalPoseTween::Apply(engine::Transform& t, float k) const {
  if (rotate) t.SetLocalRotation(engine::Quaternion::Lerp(startRotation, targetRotation, k));
  if (move) t.SetLocalPosition(engine::Vector3::Lerp(startPosition, targetPosition, k));
}

// The tween is taken by value because the routine runs on after the call returns; the transform is
// a reference and must outlive the run.
engine::Routine LocalPoseTween::Run(LocalPoseTween tween, engine::Transform& t, float duration) {
  if (!(duration > 0)) {
    // A designer duration of zero or less lands at once instead of dividing by it.
    tween.Apply(t, 1);
    co_await engine::Wait::NextFrame();
    co_return;
  }
  float timer = 0;
  // The loop ends only once the timer has passed the duration, so the last step is at the target:
  // for 0.5 s in frames of 0.25 s, k is 0.5, 1 and then 1.5 clamped to 1.
  while (timer <= duration) {
    timer += engine::Time::deltaTime();
    tween.Apply(t, engine::Mathf::Clamp01(timer / duration));
    co_await engine::Wait::NextFrame();
  }
}
