/*
 * Prepares a car when it wakes, then once per frame turns raw inputs into steering, wheel torque,
 * braking and sound. Awake collects the wheels, builds the torque curve and adapts the tuning
 * values to the chosen behaviour; Update relies on all of that. The raw pedal fields pass through
 * _gasInput and _brakeInput, which apply the fuel, gear-change and cut-off gates and swap the
 * pedals in automatic reverse, so drive and brake torque, sound and boost agree on one value.
 * Steering and torque go to the wheel colliders at the end of the frame, and OnDisable settles the
 * shared engine and gear flags that an interrupted routine would leave half set.
 */
#include "driving/vexa_car_controller_v3.h"

#include "driving/electric_engine_curve.h"
#include "driving/engine_sound_base.h"
#include "driving/petrol_engine_curve.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_chassis.h"
#include "driving/vexa_create_audio_source.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

using engine::Debug;
using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;


Vexa_CarControllerV3::Vexa_CarControllerV3() = default;
Vexa_CarControllerV3::~Vexa_CarControllerV3() = default;

Vexa_Settings& Vexa_CarControllerV3::VexaSettings() {
  // The pointer is cached per car, so the per-frame callers look the shared instance up once.
  if (!VexaSettingsInstance) VexaSettingsInstance = &Vexa_Settings::Instance();
  return *VexaSettingsInstance;
}

void Vexa_CarControllerV3::SetIndicatorsOn(IndicatorsOn value) {
  // Listeners run before the store, so one that reads indicatorsOn() still sees the old value. The
  // event is raised even when the value is unchanged, and if a listener calls this method again,
  // the outer call's value is stored last.
  onIndicatorsChanged.Raise(value);
  mIndicators = value;
}

// The self-comparison is false only for NaN, which becomes 0 instead of reaching the clamp. So
// -0.2 gives 0, 2 gives 1.5 and NaN gives 0.
void Vexa_CarControllerV3::SetRpmDot(float value) {
  // Written by copies of remote cars: a peer's value is never trusted beyond a plausible range.
  rpmDot_ = value == value ? Mathf::Clamp(value, 0.0f, 1.5f) : 0.0f;
}

float Vexa_CarControllerV3::_gasInput() const {
  // Gas depends on the fuel gate rather than on engineState, so code that changes one has to keep
  // the other in step.
  if (fuelInput <= 0.25f) return 0;
  if (changingGear || cutGas) return 0;
  // In full automatic the pedals swap when direction is not 1: with brakeInput 0.7 and gasInput 0
  // in reverse, this returns 0.7 and _brakeInput returns 0. Manual and semi-automatic cars always
  // drive with gasInput.
  if (automaticGear && !semiAutomaticGear) return Mathf::Clamp01(direction == 1 ? gasInput : brakeInput);
  return Mathf::Clamp01(gasInput);
}

float Vexa_CarControllerV3::_brakeInput() const {
  if (automaticGear && !semiAutomaticGear) {
    // In full automatic cutGas releases the brake as well as the gas; in the other modes it leaves
    // the brake alone.
    if (cutGas) return 0;
    return Mathf::Clamp01(direction == 1 ? brakeInput : gasInput);
  }
  return Mathf::Clamp01(brakeInput);
}

float Vexa_CarControllerV3::_boostInput() const {
  // The result 1 is the neutral boost. The stored boostInput counts only with nitrous fitted, more
  // than 5 of NoS left and at least half effective gas, so a gear change also drops the boost to
  // 1.
  if (useNOS && NoS > 5 && _gasInput() >= 0.5f) return boostInput;
  return 1;
}

float Vexa_CarControllerV3::MaxSoundPitch() const { return engineSound ? engineSound->sound.maxHighSoundPitch : 0.0f; }

bool Vexa_CarControllerV3::IsRearWheel(const Vexa_WheelCollider& wheel) const {
  // Compares identity with the two named rear wheels, so the wheels in ExtraRearWheelsCollider do
  // not count as rear here.
  return &wheel == RearLeftWheelCollider.Get() || &wheel == RearRightWheelCollider.Get();
}

bool Vexa_CarControllerV3::OverTorque() const { return speed > maxspeed || !engineRunning(); }

void Vexa_CarControllerV3::CalculateEngineCurves() {
  // The object is created once; changing engineType afterwards does not replace it, while the
  // torque curve below is recalculated on every call. An engineType outside the two cases leaves
  // the pointer null, and the curve getters then return 0.
  if (!engineCurve) {
    switch (engineType) {
      case EngineType::Petrol: engineCurve = std::make_unique<PetrolEngineCurve>(); break;
      case EngineType::Electric: engineCurve = std::make_unique<ElectricEngineCurve>(); break;
    }
  }
  if (engineCurve) engineCurve->CalulateTorqueCurve(*this);
}

float Vexa_CarControllerV3::GetCurrentTorque(float speedKmh) const {
  return engineCurve ? engineCurve->GetTorqueValue(currentGear, speedKmh) : 0.0f;
}

float Vexa_CarControllerV3::GearMaxSpeed(int gear) const { return engineCurve ? engineCurve->GetMaxSpeed(gear) : 0.0f; }

float Vexa_CarControllerV3::GearTargetSpeed(int gear) const {
  return engineCurve ? engineCurve->GetTargetSpeed(gear) : 0.0f;
}

float Vexa_CarControllerV3::LocalForwardVelocity() const {
  // Turned into the car's own axes, the velocity has a negative z when the car rolls backwards.
  return rigid ? transform().InverseTransformDirection(rigid->Velocity()).z : 0.0f;
}

void Vexa_CarControllerV3::SoundsInitialize() {
  // Unlike the three sources below, which are created only when missing, this initialisation runs
  // again on every call.
  if (engineSound) engineSound->Initialize(gameObject());
  Vexa_Settings& s = VexaSettings();
  if (!windSound)
    windSound = &Vexa_CreateAudioSource::NewAudioSource(gameObject(), "Wind Sound AudioSource", 1, 10, 0, s.windClip,
                                                        true, true, false);
  if (!brakeSound)
    brakeSound = &Vexa_CreateAudioSource::NewAudioSource(gameObject(), "Brake Sound AudioSource", 1, 10, 0,
                                                         s.brakeClip, true, true, false);
  if (!NOSSound)
    NOSSound = &Vexa_CreateAudioSource::NewAudioSource(gameObject(), "NOS Sound AudioSource", 5, 10, 1, s.NOSClip, true,
                                                       false, false);
}

void Vexa_CarControllerV3::Awake() {
  CalculateEngineCurves();  // creates the curve object from engineType
  // The shared setting replaces whatever the car held in automaticGear, which is also why Describe
  // does not list that field.
  automaticGear = VexaSettings().useAutomaticGear;
  rigid = GetComponent<engine::Rigidbody>();
  if (rigid)
    rigid->maxAngularVelocity = VexaSettings().maxAngularVelocity;
  else
    Debug::LogError("Car {0} has no Rigidbody; it cannot drive", Name());
  // The wheels below are still being woken when a car is made from a file: take them all.
  const std::vector<Vexa_WheelCollider*> foundWheels = GetComponentsInChildren<Vexa_WheelCollider>(true);
  // This list includes the extra rear wheels when they are children of the car, so they get the
  // foot brake and, with AWD, drive torque too.
  allWheelColliders.assign(foundWheels.begin(), foundWheels.end());
  const std::pair<engine::Ref<Vexa_WheelCollider>*, engine::Ref<engine::Transform>*> wheels[] = {
      {&FrontLeftWheelCollider, &FrontLeftWheelTransform},
      {&FrontRightWheelCollider, &FrontRightWheelTransform},
      {&RearLeftWheelCollider, &RearLeftWheelTransform},
      {&RearRightWheelCollider, &RearRightWheelTransform}};
  for (auto& [wheel, model] : wheels)
    if (*wheel) (*wheel)->wheelModel = *model;
  // The two lists are matched by index. A collider beyond the end of the transform list keeps the
  // wheelModel it has.
  for (std::size_t i = 0; i < ExtraRearWheelsCollider.size(); ++i)
    if (ExtraRearWheelsCollider[i] && i < ExtraRearWheelsTransform.size())
      ExtraRearWheelsCollider[i]->wheelModel = ExtraRearWheelsTransform[i];
  // Must be taken before the first Update, which overwrites steerAngle every frame. Deriving the
  // angle from steerAngle itself would shrink it further each frame.
  orgSteerAngle = steerAngle;
  engine::GameObject* particles = engine::GameObject::Create("All Contact Particles");
  particles->transform().SetParent(&transform(), false);
  allContactParticles = particles;
  SoundsInitialize();
  if (chassis && !chassis->GetComponent<Vexa_Chassis>()) chassis->AddComponent<Vexa_Chassis>();
  BehaviorTypeAdjustments();
  // COM is placed in world space while the body is given a point in the car's own space, hence the
  // conversion.
  if (COM && rigid) rigid->SetCenterOfMass(transform().InverseTransformPoint(COM->Position()));
  useInputs_ = true;
}

// Awake applies this over the car's own tuning. Anti-roll is only ever raised: the default 5000
// stays under Simulator (1000) and Drift (2500) but becomes 10000 under Racing. Custom changes
// nothing.
void Vexa_CarControllerV3::BehaviorTypeAdjustments() {
  using B = Vexa_Settings::BehaviorType;
  auto antiRollAtLeast = [this](float v) {
    antiRollFrontHorizontal = Mathf::Max(antiRollFrontHorizontal, v);
    antiRollRearHorizontal = Mathf::Max(antiRollRearHorizontal, v);
  };
  // Shared by SemiArcade and Fun, which differ only in anti-roll. With the defaults, linear
  // steering help goes from 0.1 to 0.5, angular help to 1, and the shifting delay from 0.35 to 0.1
  // seconds.
  auto arcade = [&](float antiRoll) {
    tractionHelper = true;
    ABS = TCS = ESP = false;
    steeringHelper = true;
    steerHelperLinearVelStrength = Mathf::Clamp(steerHelperLinearVelStrength, 0.5f, 1);
    steerHelperAngularVelStrength = 1;
    antiRollAtLeast(antiRoll);
    gearShiftingDelay = Mathf::Clamp(gearShiftingDelay, 0, 0.1f);
  };
  switch (behaviorType) {
    case B::Simulator: antiRollAtLeast(1000); break;
    case B::Racing:
      steeringHelper = tractionHelper = true;
      steerHelperLinearVelStrength = Mathf::Clamp(steerHelperLinearVelStrength, 0.25f, 1);
      steerHelperAngularVelStrength = Mathf::Clamp(steerHelperAngularVelStrength, 0.25f, 1);
      antiRollAtLeast(10000);
      break;
    case B::SemiArcade: arcade(10000); break;
    case B::Drift:
      tractionHelper = true;
      ABS = TCS = ESP = steeringHelper = false;
      antiRollAtLeast(2500);
      gearShiftingDelay = Mathf::Clamp(gearShiftingDelay, 0, 0.15f);
      break;
    case B::Fun: arcade(20000); break;
    case B::Custom: break;
  }
}

void Vexa_CarControllerV3::OnEnable() {
  (AIController ? OnVexaAISpawned : OnVexaPlayerSpawned).Raise(this);
  // Reset after the event, so a spawn listener can still see the gear from before the car was
  // disabled.
  currentGear = 0;
  changingGear = false;
}

// A car enabled for the first time has already raised this from OnEnable, so listeners must cope
// with hearing of the same car twice.
void Vexa_CarControllerV3::Start() { (AIController ? OnVexaAISpawned : OnVexaPlayerSpawned).Raise(this); }

void Vexa_CarControllerV3::OnDisable() {
  // Stopping the routines comes first, so that none of them can change the state settled below.
  StopAllRoutines();
  // The sequences that would have finished these no longer run; settle them with their fuel gate.
  if (engineState == EngineState::Starts) {
    engineState = EngineState::Running;
    fuelInput = 1;
  } else if (engineState == EngineState::ShuttingDown) {
    engineState = EngineState::ShutDown;
    fuelInput = 0;
  }
  // A flag left set by a stopped gear change would hold _gasInput at 0.
  changingGear = false;
  // A disabled car would carry the camera rig away with it (or take it down when destroyed).
  if (canControl && carCamera && carCamera->transform().IsChildOf(transform())) carCamera->transform().SetParent(nullptr);
}

void Vexa_CarControllerV3::ApplyEngineSound(float rpmDot) {
  if (engineSound) engineSound->ApplySound(engineRunning(), rpmDot, _gasInput(), turboBoost);
}

void Vexa_CarControllerV3::OnCollisionEnter(const engine::Collision& collision) {
  if (onCollision.HasListeners()) onCollision.Raise(this, collision);
  // The lookup repeats on each collision until a camera is found. OnDisable can detach the camera
  // only once carCamera is set.
  if (!AIController && !carCamera) carCamera = gameObject().world().FindObjectOfType<Vexa_Camera>();
}

void Vexa_CarControllerV3::Update() {
  // Runs first so that the forced inputs of a parked car reach the sound, launch and torque steps
  // of the same frame.
  Inputs();
  ApplyEngineSound(RpmDot());
  WindAndBrakeSounds();
  UpsideDownCheck();
  SteeringWheelModel();
  // Full lock narrows with speed: from 40 degrees at rest to 24 at 75 km/h and 8 at 150 km/h.
  steerAngle = Mathf::Lerp(orgSteerAngle, MIN_STEER_ANGLE, speed / MAX_SPEED);
  if (lockSteering_) {
    // Only the applied steering is zeroed; steerInput keeps the driver's value for when the lock
    // is lifted.
    _steerInput = 0;
  } else if (steerAngleSensitivityAdjuster && Mathf::Abs(steerInput) > Mathf::Abs(_steerInput)) {
    // At a standstill 3 / speed is unbounded: the steering follows at once.
    _steerInput = Mathf::MoveTowards(_steerInput, steerInput, speed > 0 ? 3 / speed : Mathf::Infinity);
  } else {
    // Reducing the steering is never slowed, only turning in further: at 60 km/h that moves by 3 /
    // 60 = 0.05 per frame, so centre to full lock takes 20 frames.
    _steerInput = steerInput;
  }
  const float dt = Time::deltaTime();
  const float gas = _gasInput();
  // Builds up in one second at full gas or two at half gas, and drains in one second once gas is
  // below 0.1.
  launched = Mathf::Clamp01(gas >= 0.1f ? launched + gas * dt : launched - dt);
  ApplySteeringAndTorque();
}

// A car with neither player nor AI is held on the handbrake, and pedal values written to it are
// overwritten each frame. Its steerInput is left alone, and an AI car's inputs are not touched at
// all.
void Vexa_CarControllerV3::Inputs() {
  if (!canControl && !AIController) {
    gasInput = 0;
    brakeInput = 0;
    handbrakeInput = 1;
    boostInput = 1;
  } else if (canControl && !AIController && useInputs_ && permanentGas) {
    gasInput = 1;
  }
}

void Vexa_CarControllerV3::ApplySteeringAndTorque() {
  if (FrontLeftWheelCollider) FrontLeftWheelCollider->ApplySteering();
  if (FrontRightWheelCollider) FrontRightWheelCollider->ApplySteering();
  auto motor = [](engine::Ref<Vexa_WheelCollider>& w, float torque) {
    if (w) w->ApplyMotorTorque(torque);
  };
  bool known = true;
  // With engineTorque 2000, FWD and RWD give two wheels 2000 each, and AWD gives four wheels 1000
  // each, so the sum stays 4000; further wheels in the list add to it. BIASED at 60 gives each
  // front wheel 800 and each rear wheel 1200.
  switch (_wheelTypeChoise) {
    case WheelType::FWD:
      motor(FrontLeftWheelCollider, engineTorque);
      motor(FrontRightWheelCollider, engineTorque);
      break;
    case WheelType::RWD:
      motor(RearLeftWheelCollider, engineTorque);
      motor(RearRightWheelCollider, engineTorque);
      break;
    case WheelType::AWD:
      for (Vexa_WheelCollider* w : allWheelColliders)
        if (w) w->ApplyMotorTorque(engineTorque * 0.5f);
      break;
    case WheelType::BIASED:
      motor(FrontLeftWheelCollider, engineTorque * (100 - biasedWheelTorque) / 100);
      motor(FrontRightWheelCollider, engineTorque * (100 - biasedWheelTorque) / 100);
      motor(RearLeftWheelCollider, engineTorque * biasedWheelTorque / 100);
      motor(RearRightWheelCollider, engineTorque * biasedWheelTorque / 100);
      break;
    // An unlisted drive type applies neither motor torque nor foot brake; steering and the
    // handbrake still work.
    default: known = false; break;
  }
  if (known)
    for (Vexa_WheelCollider* w : allWheelColliders)
      if (w) w->ApplyBrakeTorque(brakeTorque * Mathf::Clamp01(_brakeInput()));
  // After the foot brake, so the handbrake wins on the rear axle.
  if (handbrakeInput > 0.1f) {
    // A full handbrake asks for 1.5 times brakeTorque, 3000 with the default 2000, where the foot
    // brake reaches at most 2000.
    if (RearLeftWheelCollider) RearLeftWheelCollider->ApplyBrakeTorque(handbrakeInput * brakeTorque * 1.5f);
    if (RearRightWheelCollider) RearRightWheelCollider->ApplyBrakeTorque(handbrakeInput * brakeTorque * 1.5f);
  }
}

void Vexa_CarControllerV3::SteeringWheelModel() {
  if (!SteeringWheel) return;
  if (orgSteeringWheelRot.eulerAngles() == Vector3::zero) orgSteeringWheelRot = SteeringWheel->LocalRotation();
  // The rim follows the front left wheel, so a road wheel at 20 degrees turns it by 60 with the
  // default multiplier of 3.
  const float a = (FrontLeftWheelCollider ? FrontLeftWheelCollider->SteerAngle() : 0.0f) * steeringWheelAngleMultiplier;
  Vector3 axis = steeringWheelRotateAround == SteeringWheelRotateAround::XAxis   ? Vector3::right
                 : steeringWheelRotateAround == SteeringWheelRotateAround::YAxis ? Vector3::up
                                                                                 : Vector3::forward;
  Quaternion target = orgSteeringWheelRot * Quaternion::AngleAxis(a, axis);
  // Covers a share of the remaining angle each frame, about a sixth at 60 frames per second, so
  // the rim eases towards its target.
  SteeringWheel->SetLocalRotation(Quaternion::Lerp(SteeringWheel->LocalRotation(), target, Time::deltaTime() * 10));
}

void Vexa_CarControllerV3::WindAndBrakeSounds() {
  Vexa_Settings& s = VexaSettings();
  if (windSound) {
    windSound->volume = Mathf::Lerp(0, s.maxWindSoundVolume, speed / 300);
    // A new pitch every frame makes the wind flutter.
    windSound->pitch = engine::Random::Cosmetic().Range(0.9f, 1.0f);
  }
  if (!brakeSound) return;
  // The brakeTorque check also keeps the division below from dividing by zero.
  if (direction == 1 && FrontLeftWheelCollider && FrontRightWheelCollider && brakeTorque > 0) {
    // With brakeTorque 2000 and 1000 on each front wheel, the brake share is 2000 / 4000 = 0.5; at
    // 25 rpm it is halved again, to a quarter of the maximum volume. The rpm factor silences the
    // sound as the wheel comes to rest.
    const float brakes = FrontLeftWheelCollider->BrakeTorque() + FrontRightWheelCollider->BrakeTorque();
    brakeSound->volume = Mathf::Lerp(0, s.maxBrakeSoundVolume,
                                     Mathf::Clamp01(brakes / (2 * brakeTorque)) *
                                         Mathf::Lerp(0, 1, FrontLeftWheelCollider->Rpm() / 50));
  } else {
    brakeSound->volume = 0;
  }
}

namespace {
Vexa_CarControllerV3::UpsideDownHook& UpsideDownHookSlot() {
  // A function-local static is built on first use, so the hook can be installed during static
  // initialisation of other files.
  static Vexa_CarControllerV3::UpsideDownHook hook;
  return hook;
}
}  // namespace

// There is one hook for all cars; a new one replaces the last, and an empty one switches it off.
void Vexa_CarControllerV3::SetUpsideDownHook(UpsideDownHook hook) { UpsideDownHookSlot() = std::move(hook); }

void Vexa_CarControllerV3::UpsideDownCheck() {
  if (!rigid || speed >= 5 || rigid->isKinematic || !VexaSettings().autoReset) return;
  const float roll = transform().EulerAngles().z;
  // This test takes the roll as 0 to 360 degrees, so the range means tilted more than 60 degrees
  // to either side: a car lying at -90 reads 270.
  if (roll > 60 && roll < 300) {
    // Called in every tilted frame, without waiting for the 3 seconds that ResetCar needs.
    if (UpsideDownHookSlot()) UpsideDownHookSlot()(*this);
    resetTime += Time::deltaTime();
    if (resetTime > 3) ResetCar(true);
  }
}

void Vexa_CarControllerV3::ResetWheels() {
  steerInput = 0;
  // Both the raw and the applied steering are cleared, so the wheels do not keep an old angle
  // until the next Update.
  _steerInput = 0;
  for (auto* w : {&FrontLeftWheelCollider, &FrontRightWheelCollider, &RearLeftWheelCollider, &RearRightWheelCollider})
    if (*w) (*w)->SetPhysicsBrakeTorque(300);
}

// With canControl and permanentGas set, Inputs holds the gas at 1 while the kinematic body stays
// put. Gas still needs fuelInput above 0.25, which this method does not provide. Passing false
// also takes control away, so a car without AI goes onto the handbrake.
void Vexa_CarControllerV3::PreviewSmokeParticle(bool state) {
  canControl = state;
  permanentGas = state;
  if (rigid) rigid->isKinematic = state;
}

// Lists the car's set-up under string keys that have to match the stored data. Values that arise
// while driving, such as speed, currentGear and engineRPM, are left out.
void Vexa_CarControllerV3::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("behaviorType", behaviorType);
  f("AIController", AIController);
  f("engineType", engineType);
  f("FrontLeftWheelTransform", FrontLeftWheelTransform);
  f("FrontRightWheelTransform", FrontRightWheelTransform);
  f("RearLeftWheelTransform", RearLeftWheelTransform);
  f("RearRightWheelTransform", RearRightWheelTransform);
  f("FrontLeftWheelCollider", FrontLeftWheelCollider);
  f("FrontRightWheelCollider", FrontRightWheelCollider);
  f("RearLeftWheelCollider", RearLeftWheelCollider);
  f("RearRightWheelCollider", RearRightWheelCollider);
  f("ExtraRearWheelsTransform", ExtraRearWheelsTransform);
  f("ExtraRearWheelsCollider", ExtraRearWheelsCollider);
  f("applyEngineTorqueToExtraRearWheelColliders", applyEngineTorqueToExtraRearWheelColliders);
  f("SteeringWheel", SteeringWheel);
  f("steeringWheelRotateAround", steeringWheelRotateAround);
  f("steeringWheelAngleMultiplier", steeringWheelAngleMultiplier);
  f("_wheelTypeChoise", _wheelTypeChoise);
  f("biasedWheelTorque", biasedWheelTorque);
  f("COM", COM);
  f("canControl", canControl);
  // Goes together with fuelInput below: a car described as Running with fuelInput 0 would get no
  // gas.
  f("engineState", engineState);
  f("semiAutomaticGear", semiAutomaticGear);
  f("engineTorque", engineTorque);
  f("brakeTorque", brakeTorque);
  f("maxEngineRPM", maxEngineRPM);
  f("minEngineRPM", minEngineRPM);
  f("engineInertia", engineInertia);
  f("useRevLimiter", useRevLimiter);
  f("useExhaustFlame", useExhaustFlame);
  f("useClutchMarginAtFirstGear", useClutchMarginAtFirstGear);
  f("steerAngleSensitivityAdjuster", steerAngleSensitivityAdjuster);
  // Has to be filled in before Awake, which takes it as the full lock at standstill.
  f("steerAngle", steerAngle);
  // For the anti-roll pair this is a starting value, which Awake may raise to the minimum of the
  // chosen behaviorType.
  f("antiRollFrontHorizontal", antiRollFrontHorizontal);
  f("antiRollRearHorizontal", antiRollRearHorizontal);
  f("antiRollVertical", antiRollVertical);
  f("downForce", downForce);
  f("maxspeed", maxspeed);
  f("layersToCheckOnReset", layersToCheckOnReset);
  f("fuelInput", fuelInput);
  f("totalGears", totalGears);
  f("gearShiftingDelay", gearShiftingDelay);
  f("gearShiftingThreshold", gearShiftingThreshold);
  f("clutchInertia", clutchInertia);
  f("autoGenerateGearCurves", autoGenerateGearCurves);
  f("autoGenerateTargetSpeedsForChangingGear", autoGenerateTargetSpeedsForChangingGear);
  f("boostInput", boostInput);
  f("permanentGas", permanentGas);
  f("chassis", chassis);
  f("chassisVerticalLean", chassisVerticalLean);
  f("chassisHorizontalLean", chassisHorizontalLean);
  f("lowBeamHeadLightsOn", lowBeamHeadLightsOn);
  f("highBeamHeadLightsOn", highBeamHeadLightsOn);
  f("ABS", ABS);
  f("TCS", TCS);
  f("ESP", ESP);
  f("steeringHelper", steeringHelper);
  f("tractionHelper", tractionHelper);
  f("ABSThreshold", ABSThreshold);
  f("TCSThreshold", TCSThreshold);
  f("TCSStrength", TCSStrength);
  f("ESPThreshold", ESPThreshold);
  f("ESPStrength", ESPStrength);
  f("steerHelperLinearVelStrength", steerHelperLinearVelStrength);
  f("steerHelperAngularVelStrength", steerHelperAngularVelStrength);
  f("applyCounterSteering", applyCounterSteering);
  f("NoS", NoS);
  f("NoSConsumption", NoSConsumption);
  f("NoSRegenerateTime", NoSRegenerateTime);
  f("useNOS", useNOS);
  f("useTurbo", useTurbo);
  f("engineSound", engineSound);
}
