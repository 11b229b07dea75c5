/*
 * Turns controller requests and ground contact into physics-wheel settings, and keeps one surface
 * lookup and one skid-mark manager per world for the wheels to share. Awake fills that lookup and
 * copies the wheel's friction curves, and OnEnable reshapes those copies for the car's behaviour
 * type. In each physics step FixedUpdate stores the contact and slips first, then runs Frictions,
 * LaySkidmark and TyreSound, which read them. The Apply methods use the slips of the last stored
 * contact, so they lag behind the wheel by up to a step. Without a physics wheel, requests are
 * only recorded.
 */
#include "driving/vexa_wheel_collider.h"

#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_skidmarks.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_local.h"

using engine::Mathf;
using engine::Vector3;
using engine::WheelFrictionCurve;

namespace {
// What every wheel of one world shares.
struct WheelShared {
  engine::Ref<Vexa_GroundMaterials> groundMaterials;
  engine::Ref<Vexa_Skidmarks> skidmarks;
  // Keys and values are borrowed. The values point into the loaded ground materials, so the map
  // has to be emptied once that asset is gone.
  std::map<const engine::PhysicMaterial*, const GroundMaterialFrictions*> frictionMaterials;
};

// The four curve numbers stand in the order SetFrictionCurves takes them. The two force-point
// numbers are limits for the wheel's own distance, not a value to set.
struct FrictionPreset {
  float forward[4];
  float sideways[4];
  float minForcePoint, maxForcePoint;
};

// Per behaviour type: extremum slip, extremum value, asymptote slip, asymptote value.
const FrictionPreset* PresetFor(Vexa_Settings::BehaviorType type) {
  using B = Vexa_Settings::BehaviorType;
  static const FrictionPreset simulator{{0.2f, 1, 0.8f, 0.75f}, {0.25f, 1, 0.5f, 0.75f}, 0.1f, 1};
  static const FrictionPreset racing{{0.2f, 1, 0.8f, 0.75f}, {0.3f, 1, 0.25f, 0.75f}, 0.25f, 1};
  // Extremum and asymptote values are both 2 here, so grip does not drop once the tyre slips past
  // its peak.
  static const FrictionPreset semiArcade{{0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.35f, 1};
  static const FrictionPreset drift{{0.25f, 1, 0.8f, 0.5f}, {0.4f, 1, 0.5f, 0.75f}, 0.1f, 1};
  static const FrictionPreset fun{{0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.75f, 2};
  switch (type) {
    case B::Simulator: return &simulator;
    case B::Racing: return &racing;
    case B::SemiArcade: return &semiArcade;
    case B::Drift: return &drift;
    case B::Fun: return &fun;
    // Null tells OnEnable to leave the wheel's own curve shape and force point alone.
    case B::Custom: return nullptr;
  }
  return nullptr;
}
}  // namespace

// Returns the world's slot by reference, so LoadGroundData can fill it by assignment.
engine::Ref<Vexa_GroundMaterials>& Vexa_WheelCollider::GroundMaterials() {
  return engine::WorldLocal<WheelShared>().groundMaterials;
}
engine::Ref<Vexa_Skidmarks>& Vexa_WheelCollider::Skidmarks() { return engine::WorldLocal<WheelShared>().skidmarks; }
std::map<const engine::PhysicMaterial*, const GroundMaterialFrictions*>& Vexa_WheelCollider::FrictionMaterials() {
  return engine::WorldLocal<WheelShared>().frictionMaterials;
}

// Works on a copy and replaces the four curve points only; the stiffness passed in comes back
// unchanged.
WheelFrictionCurve Vexa_WheelCollider::SetFrictionCurves(WheelFrictionCurve curve, float extremumSlip,
                                                         float extremumValue, float asymptoteSlip,
                                                         float asymptoteValue) {
  curve.extremumSlip = extremumSlip;
  curve.extremumValue = extremumValue;
  curve.asymptoteSlip = asymptoteSlip;
  curve.asymptoteValue = asymptoteValue;
  return curve;
}

// Called from each wheel's Awake, but does its work only while the shared reference is empty: for
// the first wheel, or after the asset was unloaded.
void Vexa_WheelCollider::LoadGroundData() {
  if (GroundMaterials()) return;
  // Entries left from an earlier asset would point into freed data, so they go before the new ones
  // are added.
  FrictionMaterials().clear();
  GroundMaterials() = Vexa_GroundMaterials::Instance();
  if (!GroundMaterials()) return;
  // Designer data: entries without a material are skipped and the first entry of a material wins,
  // so that one bad line never takes the lookup of every wheel down.
  int skipped = 0, duplicates = 0;
  // The map stores the address of f. Both this parameter and the loop below must stay references,
  // since the address of a copy would dangle.
  auto add = [&](const GroundMaterialFrictions& f) {
    if (!f.groundMaterial)
      ++skipped;
    else if (!FrictionMaterials().emplace(f.groundMaterial, &f).second)
      ++duplicates;
  };
  for (const GroundMaterialFrictions& f : GroundMaterials()->frictions) add(f);
  // Water is added last, so a listed surface with the same material keeps its place in the lookup.
  add(GroundMaterials()->waterFriction);
  if (skipped || duplicates)
    engine::Debug::LogWarning("{0}: {1} surface entries without a material skipped, {2} repeated materials keep their first entry",
                              Vexa_GroundMaterials::ASSET_NAME, skipped, duplicates);
}

// Returns null for no collider, no ground data, no material or an unlisted material. Frictions
// then tries the default surface.
const GroundMaterialFrictions* Vexa_WheelCollider::GetFrictionMaterial(const engine::WheelHit& hit) {
  if (!hit.collider) return nullptr;
  const engine::Ref<Vexa_GroundMaterials>& ground = GroundMaterials();
  if (!ground) {
    FrictionMaterials().clear();  // its entries pointed into the unloaded asset
    return nullptr;
  }
  // Height is tested before the material, so a submerged contact counts as water whatever it
  // touches. A point exactly at the level is still dry.
  if (hit.point.y < ground->waterLevel) return &ground->waterFriction;
  const engine::PhysicMaterial* material = hit.collider->sharedMaterial;
  if (!material) return nullptr;
  auto it = FrictionMaterials().find(material);
  return it == FrictionMaterials().end() ? nullptr : it->second;
}

// Judges the last stored contact, not the wheel's current position, and answers false without
// ground data.
bool Vexa_WheelCollider::IsUnderWater() const {
  const engine::Ref<Vexa_GroundMaterials>& ground = GroundMaterials();
  return ground && GroundHit.point.y < ground->waterLevel;
}

// A wheel with no known renderer counts as visible, which lets Update go on to its missing-model
// check.
bool Vexa_WheelCollider::IsRendererVisible() const { return !wheelRenderer || wheelRenderer->IsVisible(); }

float Vexa_WheelCollider::Rpm() const { return wheelCollider ? wheelCollider->rpm() : 0.0f; }
float Vexa_WheelCollider::SteerAngle() const { return wheelCollider ? wheelCollider->steerAngle : steerAngle_; }
float Vexa_WheelCollider::BrakeTorque() const { return wheelCollider ? wheelCollider->brakeTorque : brakeTorque_; }

bool Vexa_WheelCollider::OverTorque() const { return carController && carController->OverTorque(); }

bool Vexa_WheelCollider::IsFrontWheel() const {
  return carController &&
         (carController->FrontLeftWheelCollider.Get() == this || carController->FrontRightWheelCollider.Get() == this);
}

// The steps build on each other: traction control reduces the request, over-torque cancels it, and
// the rest is scaled by clutch, boost, gas and the engine curve. The result is stored even when
// there is no physics wheel to receive it.
void Vexa_WheelCollider::ApplyMotorTorque(float torque) {
  if (!carController) return;
  const Vexa_CarControllerV3& car = *carController;
  // The cut grows from nothing at the threshold to TCSStrength at a sideways slip of 1. With
  // threshold 0.5, strength 1 and slip 0.75, half of the torque is taken away, so 1000 becomes
  // 500.
  if (car.TCS)
    torque -= Mathf::InverseLerp(car.TCSThreshold, 1, Mathf::Abs(GroundHit.sidewaysSlip)) * torque * car.TCSStrength;
  if (OverTorque()) torque = 0;
  const float dir = static_cast<float>(car.direction);
  // The direction is applied twice. With direction -1 and a rim speed of -10, the curve is read at
  // +10 and its result is negated, so the wheel is driven backwards.
  const float curve = car.GetCurrentTorque(wheelRPMToSpeed * dir) * dir;
  motorTorque_ = torque * (1 - car.clutchInput) * car._boostInput() * car._gasInput() * curve;
  if (wheelCollider) wheelCollider->motorTorque = motorTorque_;
}

void Vexa_WheelCollider::ApplyBrakeTorque(float brake) {
  // A handbrake above 0.1 bypasses anti-lock, so the wheel can be locked on purpose.
  if (carController && carController->ABS && carController->handbrakeInput <= 0.1f) {
    // The brake is clamped to 1, so for larger torques the slip alone decides. With threshold 0.35
    // and slip 0.5, a brake of 2000 gives 0.5 and is released, while a brake of 0.5 gives 0.25 and
    // is applied.
    if (Mathf::Abs(GroundHit.forwardSlip) * Mathf::Clamp01(brake) >= carController->ABSThreshold) {
      carController->ABSAct = true;
      brake = 0;
    } else {
      carController->ABSAct = false;
    }
  }
  SetPhysicsBrakeTorque(brake);
}

void Vexa_WheelCollider::SetPhysicsBrakeTorque(float brake) {
  brakeTorque_ = brake;
  if (wheelCollider) wheelCollider->brakeTorque = brake;
}

void Vexa_WheelCollider::ApplySteering() {
  if (!carController) return;
  const Vexa_CarControllerV3& car = *carController;
  float a = car.steerAngle * car._steerInput;
  // Counter-steering adds the sideways slip to the input, except in gear 0. With a 40 degree
  // limit, input 0.5 and slip 0.2, the angle is 40 × (0.5 + 0.22) = 28.8.
  if (car.applyCounterSteering && car.currentGear != 0)
    a = car.steerAngle * (car._steerInput + GroundHit.sidewaysSlip * COUNTER_STEERING_MULT);
  // The added slip can push the angle past the limit: slip 0.6 in the same case gives 46.4, which
  // is cut to 40.
  steerAngle_ = Mathf::Clamp(a, -car.steerAngle, car.steerAngle);
  if (wheelCollider) wheelCollider->steerAngle = steerAngle_;
}

void Vexa_WheelCollider::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("wheelModel", wheelModel);
  f("supportModel", supportModel);
  f("camber", camber);
  f("minForwardStiffness", minForwardStiffness);
  f("maxForwardStiffness", maxForwardStiffness);
  f("minSidewaysStiffness", minSidewaysStiffness);
  f("maxSidewaysStiffness", maxSidewaysStiffness);
}

// Must run before OnEnable, which writes these curve copies back to the physics wheel.
void Vexa_WheelCollider::Awake() {
  LoadGroundData();
  if (!wheelCollider) wheelCollider = GetComponent<engine::WheelCollider>();
  if (wheelCollider) {
    forwardFrictionCurve = wheelCollider->forwardFriction;
    sidewaysFrictionCurve = wheelCollider->sidewaysFriction;
  } else {
    engine::Debug::LogWarning("Wheel {0} has no physics wheel; it only records its requests", Name());
  }
  // Makes the support model a sibling of the wheel model, so it does not inherit the wheel's spin.
  if (supportModel && wheelModel) supportModel->SetParent(wheelModel->Parent());
}

// The source starts silent; TyreSound raises its volume and starts playback. Until the source
// exists, TyreSound does nothing.
void Vexa_WheelCollider::Start() {
  auto* source = GlobalAudioSystem::CreateAudioSource(gameObject(), GlobalAudioSystemConfig::FX_GROUP());
  source->volume = 0;
  source->pitch = 0;
  source->playOnAwake = false;
  audioSource = source;
}

// Runs again on each enabling, so a changed parent or behaviour type is picked up by switching the
// wheel off and on.
void Vexa_WheelCollider::OnEnable() {
  carController = GetComponentInParent<Vexa_CarControllerV3>();
  rigid = carController && carController->rigid ? carController->rigid.Get() : GetComponentInParent<engine::Rigidbody>();
  if (!wheelCollider || !carController) return;
  // The wheel's mass follows the body: a 1500 kg car gets 100 kg wheels.
  if (rigid) wheelCollider->mass = rigid->mass / 15;
  if (const FrictionPreset* p = PresetFor(carController->behaviorType)) {
    forwardFrictionCurve = SetFrictionCurves(forwardFrictionCurve, p->forward[0], p->forward[1], p->forward[2], p->forward[3]);
    sidewaysFrictionCurve =
        SetFrictionCurves(sidewaysFrictionCurve, p->sideways[0], p->sideways[1], p->sideways[2], p->sideways[3]);
    // Keeps the wheel's own distance where it fits. With limits 0.1 and 1, a distance of 0 becomes
    // 0.1 and 0.5 stays.
    wheelCollider->forceAppPointDistance =
        Mathf::Clamp(wheelCollider->forceAppPointDistance, p->minForcePoint, p->maxForcePoint);
  }
  if (carController->behaviorType == Vexa_Settings::BehaviorType::Drift &&
      carController->_wheelTypeChoise == Vexa_CarControllerV3::WheelType::FWD) {
    engine::Debug::Log("Current behavior mode is ''Drift'', but your vehicle named " + carController->Name() +
                       " was FWD. You have to use RWD, AWD, or BIASED to rear wheels");
    // This changes the whole car, so wheels enabled after this one no longer see FWD and do not
    // log again.
    carController->_wheelTypeChoise = Vexa_CarControllerV3::WheelType::RWD;
  }
  // The presets do not touch stiffness, so these are the values the curves held when the wheel was
  // enabled.
  orgForwardStiffness = forwardFrictionCurve.stiffness;
  orgSidewaysStiffness = sidewaysFrictionCurve.stiffness;
  wheelCollider->forwardFriction = forwardFrictionCurve;
  wheelCollider->sidewaysFriction = sidewaysFrictionCurve;
}

void Vexa_WheelCollider::Update() {
  const float bodySpeed = rigid ? rigid->Velocity().magnitude() * 3.6f : 0.0f;
  // Worked out before the early returns because TyreSound needs it even when the model is not
  // drawn.
  speedDot = Mathf::InverseLerp(0, MAX_SPEED_FOR_FRICTIONS, bodySpeed);
  if (!wheelCollider || !carController || !carController->IsActiveAndEnabled()) return;
  // Looks the renderer up again if the known one is gone or switched off, so a swapped model is
  // found.
  if ((!wheelRenderer || !wheelRenderer->Enabled()) && wheelModel)
    wheelRenderer = wheelModel->GetComponentInChildren<engine::Renderer>();
  if (!IsRendererVisible()) return;
  if (!wheelModel) {
    engine::Debug::LogWarning(Name() + " wheel of the " + carController->Name() +
                              " is missing wheel model. This wheel is disabled");
    SetEnabled(false);
    return;
  }
  wheelCollider->GetWorldPose(wheelPos, wheelRot);
  const engine::Transform& car = carController->transform();
  // On a level car, Up times the angle is (0, angle, 0), so d is the car's forward direction
  // turned by the steering.
  const Vector3 d = engine::Quaternion::Euler(car.Up() * wheelCollider->steerAngle) * car.Forward();
  // The sign changes with the side of the car, so left and right wheels lean as mirror images.
  const float c = wheelModel->LocalPosition().x < 0 ? camber : -camber;
  wheelModel->SetPositionAndRotation(wheelPos, engine::Quaternion::Euler(d * c) * wheelRot);
  if (supportModel) {
    supportModel->SetPosition(wheelPos);
    supportModel->SetRotation(car.Rotation() * engine::Quaternion::Euler(0, wheelCollider->steerAngle, 0));
  }
}

// The order matters: the contact feeds the slips, the slips feed slipDot, and Frictions picks the
// clip that TyreSound plays.
void Vexa_WheelCollider::FixedUpdate() {
  if (!carController || !carController->IsActiveAndEnabled() || !wheelCollider) return;
  IsGrounded = wheelCollider->GetGroundHit(GroundHit);
  const float scale = rigid ? rigid->transform().LossyScale().y : 1.0f;
  wheelRPMToSpeed = wheelCollider->rpm() * wheelCollider->radius / 2.9f * scale;
  wheelSlipAmountSideways = Mathf::Abs(GroundHit.sidewaysSlip);
  wheelSlipAmountForward = Mathf::Abs(GroundHit.forwardSlip);
  const float total = wheelSlipAmountForward + wheelSlipAmountSideways;
  const float speed = carController->speed;
  // Outside 15 to 25 the slip is also faded in with speed: total 1.15 gives 0.5, halved to 0.25 at
  // speed 5. Between those speeds the fade is absent but slip counts only from 0.45, so 1.15 gives
  // about 0.45.
  if (speed <= 15 || speed >= 25)
    slipDot = Mathf::InverseLerp(START_SLIP_VALUE, MAX_SLIP_VALUE, total) * Mathf::InverseLerp(0, 10, speed);
  else
    slipDot = Mathf::InverseLerp(0.45f, 2, total);
  Frictions();
  LaySkidmark();
  TyreSound();
}

void Vexa_WheelCollider::Frictions() {
  if (!IsGrounded) {
    // An airborne wheel has no tyre clip. Its last surface and grip stay until it lands.
    audioClip = nullptr;
    return;
  }
  targetFriction = GetFrictionMaterial(GroundHit);
  if (!targetFriction)
    if (const engine::Ref<Vexa_GroundMaterials>& ground = GroundMaterials()) targetFriction = ground->DefaultFriction();
  if (!targetFriction) return;  // no surfaces at all: the wheel keeps its own grip
  targetMaterial = targetFriction->groundMaterial;
  if (targetMaterial != currentMaterial || currentFriction != targetFriction) {
    currentFriction = targetFriction;
    currentMaterial = targetMaterial;
  }
  // At speed 100 with a downForce of 25 this adds 2.5, so a surface stiffness of 0.7 becomes 3.2.
  const float downForce = carController->speed * carController->downForce * DOWN_FORCE_MUTIPLIER;
  // Starts from the surface entry on each step, so the speed bonus does not pile up.
  forwardFrictionCurve.stiffness = currentFriction->forwardStiffness + downForce;
  sidewaysFrictionCurve.stiffness = currentFriction->sidewaysStiffness + downForce;
  wheelCollider->forwardFriction = forwardFrictionCurve;
  wheelCollider->sidewaysFriction = sidewaysFrictionCurve;
  wheelCollider->wheelDampingRate = currentFriction->damp;
  audioClip = currentFriction->groundSound;
  // Runs after the curves were handed over, so the drift shape reaches the physics wheel with the
  // next grounded step.
  if (carController->behaviorType == Vexa_Settings::BehaviorType::Drift) DriftGrip();
}

// Keeps a pointer to the entry, so the caller's friction must outlive its use here. No speed bonus
// is added.
void Vexa_WheelCollider::ApplyGrounFriction(const GroundMaterialFrictions& friction) {
  currentFriction = targetFriction = &friction;
  currentMaterial = targetMaterial = friction.groundMaterial;
  forwardFrictionCurve.stiffness = friction.forwardStiffness;
  sidewaysFrictionCurve.stiffness = friction.sidewaysStiffness;
  if (!wheelCollider) return;
  wheelCollider->forwardFriction = forwardFrictionCurve;
  wheelCollider->sidewaysFriction = sidewaysFrictionCurve;
  wheelCollider->wheelDampingRate = friction.damp;
}

void Vexa_WheelCollider::DriftGrip() {
  const float side = rigid ? carController->transform().InverseTransformDirection(rigid->Velocity()).x : 0.0f;
  // Squaring drops the sign, so sliding left or right counts the same. At 5 m/s s is 0.25, at 10
  // m/s it is 1.
  const float s = side * side / 100;
  const bool front = IsFrontWheel();
  // At s = 1 the front forward peak falls to 0.1 while the rear stays at 0.75, so the driven rear
  // keeps pushing through a slide.
  forwardFrictionCurve.extremumValue = Mathf::Clamp(1 - s, front ? 0.1f : 0.75f, maxForwardStiffness);
  forwardFrictionCurve.asymptoteValue = Mathf::Clamp(0.75f - 0.5f * s, front ? 0.1f : 0.75f, minForwardStiffness);
  sidewaysFrictionCurve.extremumValue = Mathf::Clamp(1 - s, front ? 0.5f : 0.45f, maxSidewaysStiffness);
  sidewaysFrictionCurve.asymptoteValue = Mathf::Clamp(0.75f - 0.5f * s, front ? 0.5f : 0.45f, minSidewaysStiffness);
}

void Vexa_WheelCollider::LaySkidmark() {
  const Vector3 velocity = rigid ? rigid->Velocity() : Vector3::zero;
  const bool marking = IsGrounded && slipDot > 0 && velocity.magnitude() > 1;
  engine::Ref<Vexa_Skidmarks>& skidmarks = Skidmarks();
  // The manager is fetched on the first real mark, and not at all for a car whose settings turn
  // skid marks off.
  if (marking && !skidmarks && !carController->VexaSettings().dontUseSkidmarks) skidmarks = Vexa_Skidmarks::Instance();
  if (marking && skidmarks) {
    // Places the mark two time steps ahead along the motion: 0.8 m at 20 m/s with a step of 0.02
    // s. The returned index links the next mark to this one.
    lastSkidmark = skidmarks->AddSkidMark(GroundHit.point + velocity * (2 * engine::Time::deltaTime()), GroundHit.normal,
                                      slipDot, lastSkidmark);
  } else {
    lastSkidmark = -1;  // the next mark starts a new strip
  }
}

void Vexa_WheelCollider::TyreSound() {
  if (!audioSource) return;
  engine::AudioSource& a = *audioSource;
  if (a.clip != audioClip) a.clip = audioClip;
  // Volume closes this share of the gap per step, a tenth at 0.02 s, so sounds fade instead of
  // jumping.
  const float k = engine::Time::deltaTime() * 5;
  if (IsGrounded && currentFriction && currentFriction->playAlways && IsUnderWater()) {
    a.volume = Mathf::Lerp(a.volume, speedDot, k);
    // Pitch sinks from 1.2 at rest to 0.8 at full speedDot, with a small random wobble.
    a.pitch = Mathf::Lerp(1.2f, 0.8f, speedDot) + engine::Random::Cosmetic().Range(-0.03f, 0.03f);
  } else if (const engine::Ref<Vexa_GroundMaterials>& ground = GroundMaterials()) {
    a.volume = Mathf::Lerp(a.volume, ground->skipAudioVolume.Evaluate(slipDot), k);
    a.pitch = ground->skidAudioPitch.Evaluate(slipDot);
  }
  // Exactly 0.05 neither starts nor stops the sound.
  if (a.volume > 0.05f && !a.isPlaying() && a.clip) a.Play();
  if (a.volume < 0.05f && a.isPlaying()) a.Stop();
}
