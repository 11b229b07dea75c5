/*
 * Drives the scene's lighting from one number, the day factor, worked out from the sun's
 * direction. Awake gathers the flare, sky, emissive materials and turning speeds, Start sets the
 * opening angle, and Update then calls RefreshEnvironment, which samples the curves and gradients,
 * writes the results and turns the sun a little further. No clock is kept apart from the sun's
 * rotation, so changing that angle moves the time of day, and the next refresh carries on from
 * there.
 */
#include "ui/environment_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "core/game_timer.h"
#include "core/static_camera.h"
#include "engine/log/debug.h"
#include "engine/math/vector3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/render/lens_flare.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "ui/emit_renderer.h"

namespace {
struct CurrentController {
  engine::Ref<EnvironmentController> controller;
};
// The day factor is 0 when the sun is this far below the horizon (in raw height).
constexpr float HORIZON_OFFSET = 0.2f;
constexpr float DEFAULT_DAY_DURATION = 60;
constexpr float DEFAULT_NIGHT_DURATION = 30;

// Degrees per second for 180 degrees in `duration`; a duration that is not positive would turn
// the sun infinitely fast, so it falls back to the default with one log line.
float RotateSpeed(float duration, float fallback, const char* name) {
  // Written as a negation so that NaN takes the fallback as well.
  if (!(duration > 0)) {
    engine::Debug::LogWarning("EnvironmentController: {0} {1} is not positive, using {2}", name, duration, fallback);
    duration = fallback;
  }
  // Negative, so the sun's x angle falls with time: 60 gives -3 degrees a second, 30 gives -6.
  return -180 / duration;
}
}  // namespace

EnvironmentController* EnvironmentController::Instance() {
  if (!engine::World::TryCurrent()) return nullptr;
  return engine::WorldLocal<CurrentController>().controller.Get();
}

void EnvironmentController::Describe(engine::Fields& f) {
  f("sun", sun);
  f("defaultPosition", defaultPosition);
  f("applyConfigToLensFlare", applyConfigToLensFlare);
  f("sunColor", sunColor);
  f("sunIntencity", sunIntencity);
  f("reflectionIntencity", reflectionIntencity);
  f("fogColor", fogColor);
  f("fogDensity", fogDensity);
  f("waterLevel", waterLevel);
  f("underwaterSunColor", underwaterSunColor);
  f("underwaterSunIntencity", underwaterSunIntencity);
  f("underwaterReflectionIntencity", underwaterReflectionIntencity);
  f("underwaterFogColor", underwaterFogColor);
  f("underwaterFogDensity", underwaterFogDensity);
  f("ambientIntencity", ambientIntencity);
  f("fogScale", fogScale);
  f("atmosphereThickness", atmosphereThickness);
  f("skyboxTint", skyboxTint);
  f("dayDuration", dayDuration);
  f("nightDuration", nightDuration);
  f("emissionGradient", emissionGradient);
  f("lightTreshold", lightTreshold);
  f("onLightsStateChanged", onLightsStateChanged);
}

void EnvironmentController::Awake() {
  engine::World& world = gameObject().world();
  engine::WorldLocal<CurrentController>(world).controller.Reset(this);
  // Looked up once: a flare added to the sun later stays uncoloured until Awake runs again.
  flare_.Reset(sun ? sun->GetComponent<engine::LensFlare>() : nullptr);
  sky_.Reset(engine::RenderSettings::Current().skybox);
  dayRotateSpeed_ = RotateSpeed(dayDuration, DEFAULT_DAY_DURATION, "dayDuration");
  nightRotateSpeed_ = RotateSpeed(nightDuration, DEFAULT_NIGHT_DURATION, "nightDuration");
  // Emptied first so that a second Awake does not list the same materials twice.
  emitMaterials_.clear();
  for (EmitRenderer* emit : world.FindObjectsOfType<EmitRenderer>())
    if (engine::Material* m = emit->material()) emitMaterials_.emplace_back(m);
}

void EnvironmentController::OnEnable() {
  if (!sun) {
    engine::Debug::LogError("Sun variable is NULL!");
    SetEnabled(false);
    return;
  }
  // The lights start off and turn on at the first refresh that finds the factor low enough.
  lightsEnabled_ = false;
  // Re-enabling by night thus raises false, then true at the next refresh.
  onLightsStateChanged.Invoke(false);
}

void EnvironmentController::Start() {
  if (!sun) return;
  const engine::Vector3 euler = sun->transform().EulerAngles();
  // Keeps the scene's compass direction (y) but overrides its x angle and clears any roll.
  sun->transform().SetEulerAngles({defaultPosition, euler.y, 0});
}

void EnvironmentController::Update() { RefreshEnvironment(false); }

float EnvironmentController::SunAngle() const { return sun ? sun->transform().EulerAngles().x : 0; }

void EnvironmentController::SetSunAngle(float value) {
  if (!sun) return;
  const engine::Vector3 euler = sun->transform().EulerAngles();
  sun->transform().SetEulerAngles({value, euler.y, 0});
}

std::string EnvironmentController::FormatTime(float seconds) {
  const int hours = static_cast<int>(seconds / 3600);
  // 3725 seconds leave 125 after the whole hour, which gives 2 minutes; the last 5 seconds are
  // dropped.
  const int minutes = static_cast<int>(std::fmod(seconds, 3600.0f) / 60);
  return fmt::format("{:02}:{:02}", hours, minutes);
}

float EnvironmentController::SunHeight() const {
  // Reads the sun without a check, so callers must have made sure it is set. The result is the
  // sine of the x angle: 30 degrees give 0.5.
  return engine::Vector3::Dot(sun->transform().Forward().normalized(), engine::Vector3::down);
}

void EnvironmentController::RefreshEnvironment(bool ignoreUpdateIntervals) {
  if (!sun) return;
  // Rescaled so that height 1 stays 1 and -0.2 becomes 0: the horizon gives 0.2 / 1.2, about 0.17,
  // and a sun straight below gives -0.8 / 1.2, about -0.67.
  dot_ = (SunHeight() + HORIZON_OFFSET) / (1 + HORIZON_OFFSET);
  // No camera: nobody is under water.
  const engine::Transform* camera = StaticCamera::Transform();
  underwater_ = camera && camera->Position().y < waterLevel;

  engine::RenderSettings& scene = engine::RenderSettings::Current();
  const engine::Color day = sunColor.Evaluate(dot_);
  sun->color = underwater_ ? underwaterSunColor.Evaluate(dot_) : day;
  sun->intensity = (underwater_ ? underwaterSunIntencity : sunIntencity).Evaluate(dot_);
  scene.reflectionIntensity = (underwater_ ? underwaterReflectionIntencity : reflectionIntencity).Evaluate(dot_);
  scene.fogColor = (underwater_ ? underwaterFogColor : fogColor).Evaluate(dot_);
  scene.fogDensity = (underwater_ ? underwaterFogDensity : fogDensity).Evaluate(dot_) * fogScale;
  // Flare and ambient follow the above-water colour also under water.
  if (applyConfigToLensFlare && flare_) flare_->color = day;
  scene.ambientIntensity = ambientIntencity.Evaluate(dot_);
  scene.ambientLight = day;
  if (engine::Material* sky = sky_.Get()) {
    sky->SetFloat("_AtmosphereThickness", atmosphereThickness.Evaluate(dot_));
    sky->SetColor("_Tint", skyboxTint.Evaluate(dot_));
  }

  // Game time, so a paused game stops the sun.
  const float speed = dot_ > 0 ? dayRotateSpeed_ : nightRotateSpeed_;
  // Turned only after the light values are set, so this frame's look belongs to the angle before
  // the turn.
  sun->transform().Rotate(engine::Vector3{speed * engine::Time::deltaTime(), 0, 0});

  const engine::Color emission = emissionGradient.Evaluate(dot_);
  for (const auto& material : emitMaterials_)
    if (engine::Material* m = material.Get()) m->SetColor("_EmissionColor", emission);

  const bool on = dot_ < lightTreshold;
  if (on != lightsEnabled_) {
    // Stored before the event goes out, so a listener that asks IsLightsEnabled gets the new
    // state.
    lightsEnabled_ = on;
    onLightsStateChanged.Invoke(on);
  }
  // The height is measured again here, after the turn, and the limit is the true horizon rather
  // than factor 0, so shadows stop while the day factor is still about 0.17.
  if (ignoreUpdateIntervals || GameTimer::LongUpdateInterval())
    sun->shadows = SunHeight() > 0 ? engine::LightShadows::Soft : engine::LightShadows::None;
}
