#include "ui/environment_controller.h"

#include "core/game_timer.h"
#include "engine/log/debug.h"
#include "engine/math/vector3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_local.h"

namespace {
struct CurrentController {
  engine::Ref<EnvironmentController> controller;
};
// The day factor is 0 when the sun is this far below the horizon (in raw height).
constexpr float HORIZON_OFFSET = 0.2f;
}  // namespace

EnvironmentController* EnvironmentController::Instance() {
  if (!engine::World::TryCurrent()) return nullptr;
  return engine::WorldLocal<CurrentController>().controller.Get();
}

void EnvironmentController::Describe(engine::Fields& f) {
  f("sun", sun);
  f("defaultPosition", defaultPosition);
  f("dayDuration", dayDuration);
  f("nightDuration", nightDuration);
  f("lightTreshold", lightTreshold);
  f("onLightsStateChanged", onLightsStateChanged);
}

void EnvironmentController::Awake() {
  engine::WorldLocal<CurrentController>(gameObject().world()).controller.Reset(this);
  dayRotateSpeed_ = dayDuration != 0 ? -180 / dayDuration : 0;
  nightRotateSpeed_ = nightDuration != 0 ? -180 / nightDuration : 0;
}

void EnvironmentController::OnEnable() {
  if (!sun) {
    engine::Debug::LogError("Sun variable is NULL!");
    SetEnabled(false);
    return;
  }
  // The lights start off and turn on at the first refresh that finds the factor low enough.
  lightsEnabled_ = false;
  onLightsStateChanged.Invoke(false);
}

void EnvironmentController::Start() {
  if (!sun) return;
  const engine::Vector3 euler = sun->transform().EulerAngles();
  sun->transform().SetEulerAngles({defaultPosition, euler.y, 0});
}

void EnvironmentController::Update() { RefreshEnvironment(false); }

float EnvironmentController::SunAngle() const { return sun ? sun->transform().EulerAngles().x : 0; }

void EnvironmentController::SetSunAngle(float value) {
  if (!sun) return;
  const engine::Vector3 euler = sun->transform().EulerAngles();
  sun->transform().SetEulerAngles({value, euler.y, 0});
}

float EnvironmentController::SunHeight() const {
  return engine::Vector3::Dot(sun->transform().Forward().normalized(), engine::Vector3::down);
}

void EnvironmentController::RefreshEnvironment(bool ignoreUpdateIntervals) {
  if (!sun) return;
  dot_ = (SunHeight() + HORIZON_OFFSET) / (1 + HORIZON_OFFSET);
  // Game time, so a paused game stops the sun.
  const float speed = dot_ > 0 ? dayRotateSpeed_ : nightRotateSpeed_;
  sun->transform().Rotate(engine::Vector3{speed * engine::Time::deltaTime(), 0, 0});
  const bool on = dot_ < lightTreshold;
  if (on != lightsEnabled_) {
    lightsEnabled_ = on;
    onLightsStateChanged.Invoke(on);
  }
  if (ignoreUpdateIntervals || GameTimer::LongUpdateInterval())
    sun->shadows = SunHeight() > 0 ? engine::LightShadows::Soft : engine::LightShadows::None;
}
