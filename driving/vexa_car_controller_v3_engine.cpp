// The controller's engine, clutch, gearbox, rev limiter, turbo and nitrous (physics step), and
// its engine start, stop and gear-change sequences.
#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "driving/engine_sound_base.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"

using engine::Mathf;
using engine::Time;

namespace {
float RimSpeed(const engine::Ref<Vexa_WheelCollider>& w) { return w ? w->wheelRPMToSpeed : 0.0f; }
}  // namespace

// Engine runs first because the steps after it read its results: Gearbox the speed and the reverse
// permission, Clutch the engine revs. Without canControl the gear and clutch keep their last
// values while the engine and the aids go on.
void Vexa_CarControllerV3::FixedUpdate() {
  Engine();
  if (canControl) {
    Gearbox();
    Clutch();
  }
  DriftValues();
  RevLimiter();
  if (useTurbo) Turbo();
  if (useNOS) NOS();
  if (steeringHelper) SteerHelper();
  if (ESP) ESPCheck();
  if (behaviorType == Vexa_Settings::BehaviorType::Drift) DriftTorque();
}

void Vexa_CarControllerV3::Engine() {
  const float dt = Time::deltaTime();  // the fixed step inside the physics step
  const engine::Vector3 velocity = rigid ? rigid->Velocity() : engine::Vector3::zero;
  const float angular = rigid ? rigid->AngularVelocity().magnitude() : 0.0f;
  speed = velocity.magnitude() * 3.6f;
  sleepingRigid = velocity.magnitude() < 0.01f && Mathf::Abs(steerInput) < 0.01f && Mathf::Abs(_gasInput()) < 0.01f &&
                  angular < 0.01f;

  const bool front = _wheelTypeChoise == WheelType::FWD;
  // Mean rim speed of the driven pair; any layout other than FWD reads the rear wheels.
  // Multiplying by direction makes rolling backwards in reverse count as positive.
  const float w = (front ? RimSpeed(FrontLeftWheelCollider) + RimSpeed(FrontRightWheelCollider)
                         : RimSpeed(RearLeftWheelCollider) + RimSpeed(RearRightWheelCollider)) *
                  static_cast<float>(direction) * 0.5f;
  // A gear with no top speed (no curve, no gears) contributes nothing rather than dividing by 0.
  const float gearTop = GearMaxSpeed(currentGear);
  // The wheels turn the engine only as far as the clutch is engaged (0 is engaged, 1 released). At
  // clutch 0.25, rim speed 40 and a gear top of 80 this is 0.75 * 40 / 80 = 0.375.
  const float wheelPart = gearTop > 0 ? Mathf::Lerp(0, 1, (1 - clutchInput) * w / gearTop) : 0.0f;
  // The pedal acts through the released share of the clutch. Gas 0.4 at clutch 0.25 adds 0.1 to
  // the 0.375 above, so without idle input the demand is 0.475, or 3325 rpm of 7000.
  const float demand = Mathf::Clamp01(wheelPart + _gasInput() * clutchInput + idleInput);
  const float t = Mathf::Clamp(Mathf::MoveTowards(rawEngineRPM, maxEngineRPM * demand, engineInertia * 100), 0,
                               maxEngineRPM);
  // A standing car revs down slowly.
  const float step = (t > rawEngineRPM || speed > 1) ? engineInertia * 100 : 80.0f;
  // With fuelInput at 0 the raw revs drop to zero at once; engineRPM, smoothed below, fades after
  // them.
  rawEngineRPM = Mathf::MoveTowards(rawEngineRPM, t, step) * fuelInput;
  const float revs = maxEngineRPM > 0 ? rawEngineRPM / maxEngineRPM : 0.0f;
  // Smoothing quickens with the revs. In a 0.02 s step it closes a tenth of the gap near zero
  // revs, 0.55 of it at half revs and all of it at the maximum.
  engineRPM = Mathf::Lerp(engineRPM, rawEngineRPM, Mathf::Lerp(dt * 5, dt * 50, revs));

  // The permission holds its value between the two conditions. Without autoReverse, braking while
  // rolling forward takes it away, and it returns only once the brake is below 0.1 and the speed
  // under 5, so holding the pedal through a stop does not select reverse.
  const float brake = _brakeInput();
  if (VexaSettings().autoReverse || (brake < 0.1f && speed < 5))
    canGoReverseNow = true;
  else if (brake > 0 && LocalForwardVelocity() > 1)
    canGoReverseNow = false;
  rpmDot_ = maxEngineRPM > 0 ? engineRPM / maxEngineRPM : 0.0f;
}

void Vexa_CarControllerV3::Clutch() {
  // Idle help fades as the revs rise: with a minimum of 1000 rpm, 250 rpm gives 0.75. It is set
  // before the electric exit, so it applies to both engine types.
  idleInput = engineRunning() && minEngineRPM > 0 ? Mathf::Lerp(1, 0, engineRPM / minEngineRPM) : 0.0f;
  if (engineType == EngineType::Electric) {
    clutchInput = 0;
    return;
  }
  // At a 0.02 s step the clutch covers a tenth of the remaining way each time.
  const float k = Time::deltaTime() * 5;
  if (currentGear > 0) {
    clutchInput = Mathf::Lerp(clutchInput, changingGear ? 1.0f : 0.0f, k);
  } else if (useClutchMarginAtFirstGear && launched < 0.25f) {
    clutchInput = Mathf::Lerp(clutchInput, 1, k);
  } else {
    // Always the rear wheels here, whatever the layout.
    const float shift = GearTargetSpeed(0);
    const float rear = (RimSpeed(RearLeftWheelCollider) + RimSpeed(RearRightWheelCollider)) * 0.5f;
    // Without a shift speed the ratio is 1, which lets full gas engage the clutch completely.
    const float r = shift > 0 ? rear / shift : 1.0f;
    const float c = Mathf::Lerp(clutchInertia, 0, r);
    // With clutchInertia 0.5 and the rear wheels at half the shift speed, c is 0.25. Full gas then
    // aims for 0.25, half gas for 0.625, and no gas keeps the clutch released.
    const float target = Mathf::Lerp(1, c, Mathf::Abs(_gasInput()));
    clutchInput = Mathf::Lerp(clutchInput, target, k);
  }
  // These cases skip the smoothing and release the clutch at once, cutting the wheels off from the
  // engine revs.
  if (cutGas || handbrakeInput >= 0.1f || NGear) clutchInput = 1;
  clutchInput = Mathf::Clamp01(clutchInput);
}

void Vexa_CarControllerV3::Gearbox() {
  const bool automatic = automaticGear && !semiAutomaticGear;
  if (!AIController) {
    const float forward = LocalForwardVelocity();
    // Reverse needs a nearly full brake pedal at walking pace or less, and letting the pedal go
    // returns to first gear. The direction tests stop a held pedal from asking for the same change
    // again.
    if (brakeInput > 0.9f && forward < 1 && canGoReverseNow && automatic && !changingGear && direction != -1)
      ChangeGear(-1);
    else if (brakeInput < 0.1f && forward > -1 && direction == -1 && !changingGear && automatic)
      ChangeGear(0);
  }
  // An electric car has one working gear: its shift speed is its top speed, which it touches
  // while holding it, and a shift there would only cut the power and play a shift clip.
  if (!automaticGear || engineType == EngineType::Electric) return;
  // A missing front left wheel reads 0 and so blocks shifting up, as does one that is not rolling
  // forward.
  const float frontLeftRpm = FrontLeftWheelCollider ? FrontLeftWheelCollider->Rpm() : 0.0f;
  if (currentGear < totalGears - 1 && !changingGear && speed >= GearTargetSpeed(currentGear) && frontLeftRpm > 0 &&
      !(semiAutomaticGear && direction == -1))
    ChangeGear(currentGear + 1);
  // Shifting down waits for 80% of the lower gear's shift speed. If that is 50, the box goes up at
  // 50 and back only below 40, so it does not hunt between two gears.
  if (currentGear - 1 >= 0 && !changingGear && speed < GearTargetSpeed(currentGear - 1) * 0.8f && direction != -1)
    ChangeGear(currentGear - 1);
}

// Gear -1 means reverse. A request made during a shift is dropped, not queued.
void Vexa_CarControllerV3::ChangeGear(int gear) {
  if (gear < -1 || gear >= totalGears || changingGear) return;
  StartRoutine(ChangeGearRoutine(gear));
}

engine::Routine Vexa_CarControllerV3::ChangeGearRoutine(int gear) {
  changingGear = true;
  Vexa_Settings& s = VexaSettings();
  if (s.useTelemetry) engine::Debug::Log("Shifted to: {0}", gear);
  if (!s.gearShiftingClips.empty()) {
    engine::AudioClip* clip =
        s.gearShiftingClips[engine::Random::Cosmetic().Range(0, static_cast<int>(s.gearShiftingClips.size()))];
    GlobalAudioSystem::PlayClipAtPoint(clip, transform().Position(), s.maxGearShiftingSoundVolume,
                                       GlobalAudioSystemConfig::CAR_SOUND_GROUP(), &transform(), 0);
  }
  co_await engine::Wait::Seconds(gearShiftingDelay);
  // Reverse is stored as gear 0 with direction -1, so currentGear stays usable as a gear index.
  if (gear == -1) {
    currentGear = 0;
    direction = -1;
  } else {
    currentGear = gear;
    direction = 1;
  }
  changingGear = false;
}

void Vexa_CarControllerV3::RevLimiter() {
  if (engineType == EngineType::Petrol) {
    if (useRevLimiter && engineRPM >= maxEngineRPM * 1.05f)
      cutGas = true;
    else if (engineRPM < maxEngineRPM)
      cutGas = false;
  } else if (engineType == EngineType::Electric) {
    // No rev limit, but no reversing faster than 60 km/h.
    cutGas = useRevLimiter && direction < 0 && speed > 60;
  }
}

void Vexa_CarControllerV3::Turbo() {
  const float dt = Time::deltaTime();
  // No boost up to half revs; at 0.75 of the maximum and full gas the target is 0.5.
  const float target = Mathf::Clamp01((RpmDot() - 0.5f) * 2) * gasInput;
  if (engineSound) engineSound->CreateTurboSoundSource(gameObject());
  if (target > turboBoost) {
    turboBoost = Mathf::Lerp(turboBoost, target, dt * engineInertia);
  } else {
    if (turboBoost > 0.6f && 0.9f * turboBoost < target && engineSound) engineSound->TryPlayBlow();
    // Boost falls twenty times as fast as it builds up.
    turboBoost = Mathf::Lerp(turboBoost, target, dt * engineInertia * 20);
  }
}

void Vexa_CarControllerV3::NOS() {
  const float dt = Time::deltaTime();
  if (boostInput > 1.5f && _gasInput() >= 0.8f && NoS > 5) {
    // Boosting stops at 5 and never eats into that reserve.
    NoS = Mathf::Max(5.0f, NoS - NoSConsumption * dt);
    NoSRegenerateTime = 0;
    if (NOSSound && !NOSSound->isPlaying() && NOSSound->clip) NOSSound->Play();
  } else {
    // Refilling waits until more than 3 s have passed without boost and runs at two thirds of the
    // consumption rate. With NoSConsumption 25, a 0.02 s step uses 0.5 and gives back about 0.33.
    if (NoS < 100 && NoSRegenerateTime > 3) NoS += NoSConsumption / 1.5f * dt;
    NoSRegenerateTime += dt;
    // Testing isPlaying makes the blow sound once, on the step the boost ends.
    if (NOSSound && NOSSound->isPlaying()) {
      NOSSound->Stop();
      if (engineSound) engineSound->PlayBlow();
    }
  }
}

bool Vexa_CarControllerV3::StartEngine() {
  if (engineState != EngineState::ShutDown) return false;
  StartRoutine(StartEngineRoutine());
  return true;
}

void Vexa_CarControllerV3::KillEngine() {
  if (engineState == EngineState::Running) StartRoutine(KillEngineRoutine());
}

// While the engine is starting or shutting down this does nothing, since KillEngine needs Running
// and StartEngine needs ShutDown.
void Vexa_CarControllerV3::KillOrStartEngine() {
  if (engineRunning())
    KillEngine();
  else
    StartEngine();
}

// Skips the sequences and their sounds. State and fuel must change together, because Engine
// multiplies the revs by fuelInput.
void Vexa_CarControllerV3::SetEngineRunning(Vexa_CarControllerV3& car, bool running) {
  car.engineState = running ? EngineState::Running : EngineState::ShutDown;
  car.fuelInput = running ? 1.0f : 0.0f;
}

engine::Routine Vexa_CarControllerV3::StartEngineRoutine() {
  // Leaving ShutDown before the wait makes a second StartEngine return false while the start sound
  // plays.
  engineState = EngineState::Starts;
  if (engineSound) co_await engineSound->EngineStart();
  engineState = EngineState::Running;
  fuelInput = 1;
}

engine::Routine Vexa_CarControllerV3::KillEngineRoutine() {
  engineState = EngineState::ShuttingDown;
  if (engineSound) co_await engineSound->EngineStop();
  engineState = EngineState::ShutDown;
  // Fuel is cut only after the stop sequence, so the engine keeps its revs until then.
  fuelInput = 0;
}
