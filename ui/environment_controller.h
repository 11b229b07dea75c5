#pragma once
// The play scene's day and night cycle: the time of day is the rotation of the scene's sun, which
// turns about its own horizontal axis every frame (faster by night). Every lighting value (sun,
// reflections, fog, ambient, sky, emissive materials) follows the day factor, how steeply the sun
// shines down; below the water level the camera sees a separate set. Other parts set the time of
// day through SunAngle and freeze the cycle by disabling the component.
#include <string>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/render/light.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class LensFlare;
class Material;
class Transform;
}  // namespace engine

class EnvironmentController : public engine::Behaviour {
 public:
  /// A scene-wired event with one bool.
  using BoolEvent = engine::SceneEvent<bool>;

  /// The sun; its rotation is the time of day.
  engine::Ref<engine::Light> sun;
  /// The sun's angle about its horizontal axis when the scene starts (90: straight down, noon).
  float defaultPosition = 90;
  /// Also colour the sun's lens flare.
  bool applyConfigToLensFlare = true;
  /// Sun colour by day factor; also the ambient and the lens flare colour (above and under water).
  engine::Gradient sunColor;
  engine::AnimationCurve sunIntencity{{{0, 0.2f}, {1, 1}}};
  engine::AnimationCurve reflectionIntencity{{{0, 0.1f}, {1, 1}}};
  engine::Gradient fogColor;
  /// Fog density before fogScale.
  engine::AnimationCurve fogDensity{{{0, 0.008f}, {1, 0.004f}}};
  /// Camera height in metres below which the underwater set applies.
  float waterLevel = 5;
  engine::Gradient underwaterSunColor;
  engine::AnimationCurve underwaterSunIntencity{{{0, 0}, {1, 0.4f}}};
  engine::AnimationCurve underwaterReflectionIntencity{{{0, 0.1f}, {1, 1}}};
  engine::Gradient underwaterFogColor;
  engine::AnimationCurve underwaterFogDensity{{{0, 0.08f}, {1, 0.02f}}};
  /// Ambient intensity, above and under water.
  engine::AnimationCurve ambientIntencity{{{0, 0.6f}, {1, 1}}};
  float fogScale = 1;
  /// The sky material's "_AtmosphereThickness" and "_Tint".
  engine::AnimationCurve atmosphereThickness{{{0, 0.4f}, {1, 0.87f}}};
  engine::Gradient skyboxTint;
  /// Seconds for 180 degrees of sun rotation while the day factor is above 0, and otherwise.
  float dayDuration = 60;
  float nightDuration = 30;
  /// "_EmissionColor" of every emissive material.
  engine::Gradient emissionGradient;
  /// Day factor below which the lights are on.
  float lightTreshold = 0.3f;
  /// Raised with the new lights state on every change, and with false on every enabling.
  BoolEvent onLightsStateChanged;

  /// The controller created last in the current world, or null.
  static EnvironmentController* Instance();

  /// The sun's angle about its horizontal axis (0 to 360); setting it keeps the vertical-axis
  /// angle and does not refresh the look (call RefreshEnvironment(true) for that).
  float SunAngle() const;
  void SetSunAngle(float value);
  /// Recomputes the look from the sun's direction and turns the sun by one frame's rotation;
  /// with ignoreUpdateIntervals the shadow mode follows at once rather than one frame in 20.
  void RefreshEnvironment(bool ignoreUpdateIntervals);
  /// "hh:mm" of whole hours and whole remaining minutes.
  static std::string FormatTime(float seconds);

  bool IsLightsEnabled() const { return lightsEnabled_; }
  bool IsPlayerUnderwater() const { return underwater_; }
  /// The current day factor: 1 with the sun straight down, 0 slightly below the horizon.
  float DayFactor() const { return dot_; }
  /// The emissive materials collected at creation, in scene order.
  const std::vector<engine::Ref<engine::Material>>& EmitMaterials() const { return emitMaterials_; }
  /// The rotation speeds about x in degrees per second.
  float DayRotateSpeed() const { return dayRotateSpeed_; }
  float NightRotateSpeed() const { return nightRotateSpeed_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  /// How straight down the sun shines: 1 straight down, 0 at the horizon, -1 from below.
  float SunHeight() const;
  std::vector<engine::Ref<engine::Material>> emitMaterials_;
  engine::Ref<engine::LensFlare> flare_;
  engine::Ref<engine::Material> sky_;
  float dayRotateSpeed_ = 0;
  float nightRotateSpeed_ = 0;
  float dot_ = 0;
  bool lightsEnabled_ = false;
  bool underwater_ = false;
};
