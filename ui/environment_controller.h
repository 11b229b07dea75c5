#pragma once
// The play scene's day and night cycle: the time of day is the rotation of the scene's sun, which
// turns about its own horizontal axis every frame (faster by night), and the lights-on state
// follows how steeply it shines down. Other parts set the time of day through SunAngle and freeze
// the cycle by disabling the component.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/render/light.h"
#include "engine/widgets/scene_event.h"

class EnvironmentController : public engine::Behaviour {
 public:
  /// The sun; its rotation is the time of day.
  engine::Ref<engine::Light> sun;
  /// The sun's angle about its horizontal axis when the scene starts (90: straight down, noon).
  float defaultPosition = 90;
  /// Seconds for 180 degrees of sun rotation while the day factor is above 0, and otherwise.
  float dayDuration = 60;
  float nightDuration = 30;
  /// Day factor below which the lights are on.
  float lightTreshold = 0.3f;
  /// Raised with the new lights state on every change, and with false on every enabling.
  engine::SceneEvent<bool> onLightsStateChanged;

  /// The controller created last in the current world, or null.
  static EnvironmentController* Instance();

  /// The sun's angle about its horizontal axis (0 to 360); setting it keeps the vertical-axis
  /// angle and does not refresh the look (call RefreshEnvironment(true) for that).
  float SunAngle() const;
  void SetSunAngle(float value);
  /// Recomputes the look from the sun's direction and turns the sun by one frame's rotation;
  /// with ignoreUpdateIntervals the shadow mode follows at once rather than one frame in 20.
  void RefreshEnvironment(bool ignoreUpdateIntervals);

  bool IsLightsEnabled() const { return lightsEnabled_; }
  /// The current day factor: 1 with the sun straight down, 0 slightly below the horizon.
  float DayFactor() const { return dot_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  /// How straight down the sun shines: 1 straight down, 0 at the horizon, -1 from below.
  float SunHeight() const;
  float dayRotateSpeed_ = 0;
  float nightRotateSpeed_ = 0;
  float dot_ = 0;
  bool lightsEnabled_ = false;
};
