/*
 * Turns the state of a car into the brightness of one lamp. On the frames the timer lets through,
 * Update asks TargetIntencity for a goal, moves LightIntencity part of the way there and passes it
 * to the subclass through Lighting. The stored value carries the fade from one update to the next.
 */
#include "driving/vexa_light_base.h"

#include "core/game_timer.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

void Vexa_LightBase::Awake() { carController = GetComponentInParent<Vexa_CarControllerV3>(); }

float Vexa_LightBase::TargetIntencity() const {
  // Without a car the goal is dark, so the lamp fades out.
  if (!carController) return 0;
  const Vexa_CarControllerV3& car = *carController;
  using I = Vexa_CarControllerV3::IndicatorsOn;
  switch (lightType) {
    case Vexa_LightType::HeadLight: return car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn ? 1.0f : 0.0f;
    case Vexa_LightType::BrakeLight: return car.brakeInput >= 0.1f ? 1.0f : 0.0f;
    case Vexa_LightType::ReverseLight: return car.direction == -1 ? 1.0f : 0.0f;
    case Vexa_LightType::RunningLight: return car.engineRunning() ? 0.95f : 0.0f;
    case Vexa_LightType::Indicator: {
      // Every blinker follows level time, so all of them blink in step.
      const float blink = engine::Mathf::Repeat(engine::Time::timeSinceLevelLoad(), 1) <= 0.5f ? 1.0f : 0.0f;
      // The sign of x in the car's space gives the side: negative is left, positive is right. A
      // lamp at exactly 0 passes both tests and blinks for either side.
      const float x = car.transform().InverseTransformPoint(transform().Position()).x;
      switch (car.indicatorsOn()) {
        case I::Off: return 0;
        case I::Right: return x < 0 ? 0.0f : blink;
        case I::Left: return x > 0 ? 0.0f : blink;
        case I::All: return blink;
      }
    }
  }
  return 0;
}

void Vexa_LightBase::Update() {
  if (!GameTimer::ShortUpdateInterfal()) return;
  const float targetIntencity = TargetIntencity();
  const float rate = overrideInertia ? newInertia : INERTIA;
  // Each update closes a share of the gap: at a frame time of 0.02 and rate 40 that is 0.8, so a
  // lamp switched on goes 0, 0.8, 0.96.
  LightIntencity = engine::Mathf::Lerp(LightIntencity, targetIntencity, engine::Time::deltaTime() * rate);
  Lighting(LightIntencity);
}

void Vexa_LightBase::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("lightType", lightType);
  f("overrideInertia", overrideInertia);
  f("newInertia", newInertia);
}
