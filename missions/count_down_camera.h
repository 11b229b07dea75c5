#pragma once
// The preview camera shown before a countdown: a sequence of shots, one per cycle, that circle
// the target car in world yaw or glide past it from above, its sides, behind or in front. The
// first and last fifth of every shot raise a fade so the cut to the next shot is hidden.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class Transform;
}

class CountDownCamera : public engine::Behaviour {
 public:
  /// The shots of a sequence.
  enum class Mode { ROTATE = 0, TOP = 1, RIGHT = 2, LEFT = 3, BACK = 4, FORWARD = 5 };
  /// A scene-bound event with the fade amount (1 hidden, 0 clear).
  using FloatEvent = engine::SceneEvent<float>;

  /// Fractions of a cycle: the fade covers the part before MIN_FADE and after MAX_FADE.
  static constexpr float MIN_FADE = 0.2f;
  static constexpr float MAX_FADE = 0.8f;

  /// The transform looked at.
  engine::Ref<engine::Transform> target;
  /// The shot sequence; empty acts as one circling shot.
  std::vector<Mode> order{Mode::ROTATE};
  /// Seconds of one shot; 0 or less acts as 2.
  float cycleTime = 2;
  /// Downward pitch of the circling shot, degrees.
  float rotationVerticalAngle = 30;
  /// World yaw at which each circling shot starts, degrees.
  float rotationStartAngle = 180;
  /// Degrees per second of the circling shot.
  float rotationSpeed = 10;
  /// Metres from the centre of the circling shot and of the side, back and front passes.
  float rotationDistance = 6;
  /// Length of a pass, metres.
  float projectionDistance = 3;
  /// Height of the top pass above the centre, metres.
  float height = 1.5f;
  /// Raised every frame with the fade amount, and with 0 when the camera is switched off.
  FloatEvent onFade;

  engine::Transform* Target() const { return target.Get(); }
  void SetTarget(engine::Transform* value) { target.Reset(value); }
  /// The current world yaw of the circling shot.
  float CurrentAngle() const { return currentAngle_; }
  /// The index into order of the current shot.
  int Current() const { return current_; }
  /// Back to the first angle and the start of a cycle (what resetting the settings does).
  void Reset();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float CycleTime() const { return cycleTime > 0 ? cycleTime : 2; }
  Mode CurrentMode() const;
  void Place(Mode mode, float t);
  int current_ = 0;
  engine::Transform* self_ = nullptr;
  engine::Vector3 forward_;
  engine::Vector3 right_;
  engine::Vector3 up_ = engine::Vector3::up;
  float currentAngle_ = 180;
  float timer_ = 0;
  float timerDot_ = 0;
};
