#pragma once
// The preview camera that shows a target car before a countdown; by default it circles the car
// in world yaw, one shot per cycle, starting each shot at the same angle.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class CountDownCamera : public engine::Behaviour {
 public:
  /// The shots of a sequence; only the circling shot is built so far.
  enum class Mode { ROTATE = 0, TOP = 1, RIGHT = 2, LEFT = 3, BACK = 4, FORWARD = 5 };

  /// The transform looked at.
  engine::Ref<engine::Transform> target;
  /// The shot sequence.
  std::vector<Mode> order{Mode::ROTATE};
  /// Seconds of one shot.
  float cycleTime = 2;
  /// Downward pitch of the circling shot, degrees.
  float rotationVerticalAngle = 30;
  /// World yaw at which each circling shot starts, degrees.
  float rotationStartAngle = 180;
  /// Degrees per second of the circling shot.
  float rotationSpeed = 10;
  /// Metres from the centre of the circling shot.
  float rotationDistance = 6;
  /// Length of a pass, metres.
  float projectionDistance = 3;
  /// Height of the top pass above the centre, metres.
  float height = 1.5f;

  engine::Transform* Target() const { return target.Get(); }
  void SetTarget(engine::Transform* value) { target.Reset(value); }
  /// The current world yaw of the circling shot.
  float CurrentAngle() const { return currentAngle_; }

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  int current_ = 0;
  float currentAngle_ = 180;
  float timer_ = 0;
};
