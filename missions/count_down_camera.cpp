/*
 * Plays a looping sequence of camera shots around a target and reports a fade amount for each
 * frame. LateUpdate advances the cycle timer, has Place position the camera for the current shot,
 * moves on once the cycle is exceeded, and then raises onFade. Enabling restarts the sequence and
 * disabling clears the fade. Without a target the camera stays where it is, while timer, shots and
 * fade go on.
 */
#include "missions/count_down_camera.h"

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

namespace {
// The shots look at a point this far above the target's origin.
constexpr float CENTRE_RAISE = 0.7f;
}  // namespace

void CountDownCamera::Describe(engine::Fields& f) {
  f("target", target);
  f("order", order);
  f("cycleTime", cycleTime);
  f("rotationVerticalAngle", rotationVerticalAngle);
  f("rotationStartAngle", rotationStartAngle);
  f("rotationSpeed", rotationSpeed);
  f("rotationDistance", rotationDistance);
  f("projectionDistance", projectionDistance);
  f("height", height);
  f("onFade", onFade);
}

void CountDownCamera::Awake() {
  self_ = &transform();
  up_ = engine::Vector3::up;
}

// Switching the camera on begins again at the first shot, while Reset keeps the current shot and
// rewinds just its angle and timer.
void CountDownCamera::OnEnable() {
  current_ = 0;
  currentAngle_ = rotationStartAngle;
  timer_ = 0;
}

void CountDownCamera::OnDisable() { onFade.Invoke(0.0f); }

void CountDownCamera::Reset() {
  currentAngle_ = rotationStartAngle;
  timer_ = 0;
}

CountDownCamera::Mode CountDownCamera::CurrentMode() const {
  if (order.empty()) return Mode::ROTATE;
  // The modulo keeps the index in range when order is replaced by a shorter list during a
  // sequence.
  return order[static_cast<std::size_t>(current_) % order.size()];
}

void CountDownCamera::LateUpdate() {
  const float cycle = CycleTime();
  timer_ += engine::Time::deltaTime();
  timerDot_ = timer_ / cycle;
  // The frame that oversteps the cycle is clamped to the end of the pass: 2.25 s of a 2 s cycle
  // gives 1.125, placed at 1.
  if (target) Place(CurrentMode(), engine::Mathf::Clamp01(timerDot_));
  // Strictly greater, so a timer at exactly the cycle length still belongs to this shot. The
  // overshoot is dropped, not carried into the next shot.
  if (timer_ > cycle) {
    current_ = order.empty() ? 0 : (current_ + 1) % static_cast<int>(order.size());
    currentAngle_ = rotationStartAngle;
    timer_ = 0;
  }
  // The first and last fifth of a shot hide the cut to the next one.
  float fade = 0;
  // timerDot_ still holds the value from before the timer was zeroed, so the switching frame is
  // fully faded. At 0.1 the fade is (0.2 - 0.1) / 0.2 = 0.5.
  if (timerDot_ < MIN_FADE)
    fade = (MIN_FADE - timerDot_) / MIN_FADE;
  else if (timerDot_ > MAX_FADE)
    fade = engine::Mathf::Min((timerDot_ - MAX_FADE) / (1 - MAX_FADE), 1.0f);
  onFade.Invoke(fade);
}

void CountDownCamera::Place(Mode mode, float t) {
  const engine::Vector3 aim = target->Position();
  // Just the yaw is taken, so a target that pitches or rolls on a slope does not tilt the passes.
  const float yaw = target->EulerAngles().y;
  forward_ = engine::Quaternion::Euler(0, yaw, 0) * engine::Vector3::forward;
  right_ = engine::Quaternion::Euler(0, yaw + 90, 0) * engine::Vector3::forward;
  const engine::Vector3 centre = aim + up_ * CENTRE_RAISE;
  const float halfPass = projectionDistance / 2;
  engine::Vector3 start, end;
  engine::Quaternion rotation;
  switch (mode) {
    case Mode::ROTATE: {
      // The angle advances in this shot alone; at 10 degrees per second a 2 s cycle turns it by
      // 20.
      currentAngle_ += engine::Time::deltaTime() * rotationSpeed;
      const engine::Vector3 direction =
          engine::Quaternion::Euler(rotationVerticalAngle, currentAngle_, 0) * engine::Vector3::forward;
      const engine::Vector3 position = centre - direction * rotationDistance;
      // The orbit is centred on the raised point but looks at the origin, so with the defaults the
      // view tilts down about 35 degrees, not 30.
      self_->SetPositionAndRotation(position, engine::Quaternion::LookRotation(aim - position));
      return;
    }
    case Mode::TOP:
      start = centre + up_ * height + forward_ * halfPass;
      end = centre + up_ * height - forward_ * halfPass;
      rotation = engine::Quaternion::Euler(90, yaw, 0);
      break;
    case Mode::RIGHT:
      start = centre + right_ * rotationDistance + forward_ * halfPass;
      end = centre + right_ * rotationDistance - forward_ * halfPass;
      rotation = engine::Quaternion::Euler(0, yaw - 90, 0);
      break;
    case Mode::LEFT:
      start = centre - right_ * rotationDistance + forward_ * halfPass;
      end = centre - right_ * rotationDistance - forward_ * halfPass;
      rotation = engine::Quaternion::Euler(0, yaw + 90, 0);
      break;
    case Mode::BACK:
      start = centre - forward_ * rotationDistance + right_ * halfPass;
      end = centre - forward_ * rotationDistance - right_ * halfPass;
      rotation = engine::Quaternion::Euler(0, yaw, 0);
      break;
    case Mode::FORWARD:
      start = centre + forward_ * rotationDistance + right_ * halfPass;
      end = centre + forward_ * rotationDistance - right_ * halfPass;
      rotation = engine::Quaternion::Euler(0, yaw + 180, 0);
      break;
  }
  self_->SetPositionAndRotation(engine::Vector3::Lerp(start, end, t), rotation);
}
