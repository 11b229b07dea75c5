#include "missions/count_down_camera.h"

#include "engine/math/quaternion.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

namespace {
// The shot looks at a point this far above the target's origin.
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
}

void CountDownCamera::OnEnable() {
  current_ = 0;
  currentAngle_ = rotationStartAngle;
  timer_ = 0;
}

void CountDownCamera::LateUpdate() {
  timer_ += engine::Time::deltaTime();
  if (target) {
    const engine::Vector3 centre = target->Position() + engine::Vector3::up * CENTRE_RAISE;
    // Other shots are not built yet; every shot circles.
    currentAngle_ += engine::Time::deltaTime() * rotationSpeed;
    const engine::Vector3 direction =
        engine::Quaternion::Euler(rotationVerticalAngle, currentAngle_, 0) * engine::Vector3::forward;
    const engine::Vector3 position = centre - direction * rotationDistance;
    transform().SetPositionAndRotation(position, engine::Quaternion::LookRotation(target->Position() - position));
  }
  if (timer_ > cycleTime) {
    current_ = order.empty() ? 0 : (current_ + 1) % static_cast<int>(order.size());
    currentAngle_ = rotationStartAngle;
    timer_ = 0;
  }
}
