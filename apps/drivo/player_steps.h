#pragma once
// The play script's player steps (walkTo, tapThumb, driveTo, aimAt): each frame they look at the world
// and answer with at most one widget action on the controls a finger would use, so the run they
// steer records and replays like any other input.
#include <optional>
#include <string>

#include "apps/drivo/play_script.h"
#include "apps/drivo/widget_action.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
class World;
}

namespace drivo {

class PlayerSteps {
 public:
  /// The on-foot joystick and the in-car controls the steps hold.
  static constexpr const char* kJoystick = "FPSCanvas/Joystick";
  /// The on-foot look area that aimAt drags.
  static constexpr const char* kLookArea = "FPSCanvas/DragArea";
  static constexpr const char* kGas = "CarCanvas/MobileControls/Gas";
  static constexpr const char* kBrake = "CarCanvas/MobileControls/Brake";
  static constexpr const char* kLeft = "CarCanvas/MobileControls/Left";
  static constexpr const char* kRight = "CarCanvas/MobileControls/Right";

  enum class Answer { Act, Wait, Done, Fail };
  struct Result {
    Answer answer = Answer::Wait;
    WidgetAction action;
    /// Done: the outcome's detail ("at 41 km/h"); Fail: why.
    std::string detail;
  };

  /// A new step begins: forgets the last one's progress.
  void Begin();
  /// This frame's answer for the step, `elapsed` seconds after it began.
  Result Next(const PlayScript::Step& step, double elapsed);

 private:
  Result Walk(const PlayScript::Step& step, bool timeUp);
  Result TapThumb(const PlayScript::Step& step, bool timeUp);
  /// Turns the on-foot view to an object by dragging the look area.
  Result Aim(const PlayScript::Step& step, bool timeUp);
  Result Drive(const PlayScript::Step& step, bool timeUp, double elapsed);
  /// To a scene object, stopping on it.
  Result DriveToObject(const PlayScript::Step& step, bool timeUp, double elapsed);
  /// The steering buttons toward a point (positive angle: the wheel goes right), or none to press.
  std::optional<Result> Wheel(float steer);
  /// Lets go of one held control; Done once none is held.
  Result ReleaseAll(std::string detail);

  /// Set once the goal is met or the time is up: the step only lets go from then on.
  bool ending_ = false;
  bool failing_ = false;
  std::string endDetail_;
  float peakSpeed_ = 0;
  engine::Vector2 lastPull_;
  double stoppedSince_ = -1;
  /// Seconds this step has held the car for something moving in its way, and when it last looked.
  double gaveWay_ = 0;
  double lastElapsed_ = -1;
};

}  // namespace drivo
