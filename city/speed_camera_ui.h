#pragma once
// The play scene's speed-camera panel: on every pass it shows the car's speed, and either the
// completed panel with its stars lit one after another or the failed panel with the needed speed.
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class GUIGroup;
class SpeedCameraTrigger;
class TimedPopup;
class Vexa_CarControllerV3;

class SpeedCameraUI final : public engine::Behaviour {
 public:
  /// Seconds between two stars.
  static constexpr float STARS_DELAY_TIME = 0.5f;

  engine::Ref<GUIGroup> main;
  engine::Ref<TimedPopup> completed;
  engine::Ref<TimedPopup> failed;
  engine::Ref<engine::Text> currentSpeedText;
  engine::Ref<engine::Text> requiredSpeedText;
  /// Localization ids of formats with one integer speed.
  std::string speedFormat;
  std::string requiredSpeedFormat;
  std::vector<engine::Ref<engine::Toggle>> stars;

  /// The completed panel's display time for a pass at ratio d: (3 d + 2, cut) × 0.5 s.
  static float CompletedDuration(float d);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTriggered(SpeedCameraTrigger* camera, Vexa_CarControllerV3* car);
  engine::Routine ShowStars(float d);

  engine::RoutineHandle stars_;
};
