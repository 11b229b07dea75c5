/*
 * Keeps a target's standing or lying state and turns the object to match. Hits and the range's
 * calls end in SetState, which stores the state, tells the listeners and then sets the pose at
 * once or through the Turn routine.
 */
#include "crime_missions/shooting_target.h"

#include "core/global_audio_system.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

void ShootingTarget::Describe(engine::Fields& f) {
  f("time", time);
  f("downRotation", downRotation);
  f("downClip", downClip);
  f("resetClip", resetClip);
}

void ShootingTarget::Awake() { initialRotation_ = transform().Rotation(); }

void ShootingTarget::Hit(engine::Component*, engine::GameObject*) {
  if (!isDown_) Down(true);
}

void ShootingTarget::Down(bool animate) { SetState(true, animate); }

void ShootingTarget::OnReset(bool animate) { SetState(false, animate); }

void ShootingTarget::Reset(bool animate) {
  if (isDown_) OnReset(animate);
}

// Multiplied on the right, so downRotation turns about the target's own axes, however it is
// placed.
engine::Quaternion ShootingTarget::Pose(bool down) const {
  return down ? initialRotation_ * engine::Quaternion::Euler(downRotation) : initialRotation_;
}

void ShootingTarget::SetState(bool down, bool animate) {
  // Stored before the event, so a listener asking IsDown gets the new state.
  isDown_ = down;
  onTargetStateChanged.Raise(this, down);
  // A listener may have changed the state again (a range with one target raises it at once):
  // the later change owns the pose.
  if (isDown_ != down) return;
  // A turn still under way would keep writing its own rotation over the new one.
  if (turn_) StopRoutine(turn_);
  turn_ = {};
  if (animate && gameObject().ActiveInHierarchy()) {
    turn_ = StartRoutine(Turn(down));
  } else {
    transform().SetRotation(Pose(down));
  }
}

engine::Routine ShootingTarget::Turn(bool down) {
  co_await engine::Wait::NextFrame();
  const engine::Quaternion from = Pose(!down);
  const engine::Quaternion to = Pose(down);
  GlobalAudioSystem::PlayClipAtPoint(down ? downClip : resetClip, transform().Position(), 1);
  float timer = time;
  while (timer >= 0) {
    timer -= engine::Time::deltaTime();
    // Runs from 1 down to 0: with time 0.5 and 0.25 s left, t is 0.5, halfway. A time of 0 goes
    // straight to the end pose.
    const float t = time > 0 ? engine::Mathf::Clamp01(timer / time) : 0.0f;
    transform().SetRotation(engine::Quaternion::Slerp(to, from, t));
    if (timer < 0) break;
    co_await engine::Wait::NextFrame();
  }
  transform().SetRotation(to);
}
