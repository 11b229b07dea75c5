#pragma once
// The vehicle controller on every drivable car: rigid body, wheels, engine and gearbox, driving
// aids and the input values that the controls, the AI driver, missions and network copies write.
// Speeds in km/h. Inputs, steering and torque run in Update; engine, gearbox, clutch and aids in
// FixedUpdate.
#include <functional>
#include <memory>
#include <vector>

#include "driving/engine_type.h"
#include "driving/i_engine_curve.h"
#include "driving/vexa_settings.h"
#include "engine/math/quaternion.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"
#include "engine/runtime/world_event.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collision;
class Rigidbody;
}  // namespace engine

class EngineSoundBase;
class Vexa_Camera;
class Vexa_WheelCollider;

class Vexa_CarControllerV3 : public engine::Behaviour {
 public:
  enum class WheelType { FWD = 0, RWD = 1, AWD = 2, BIASED = 3 };
  enum class EngineState { ShutDown = 0, Starts = 1, Running = 2, ShuttingDown = 3 };
  enum class IndicatorsOn { Off = 0, Right = 1, Left = 2, All = 3 };
  enum class SteeringWheelRotateAround { XAxis = 0, YAxis = 1, ZAxis = 2 };

  static constexpr float IDLE_ENGINE_INERTIA = 0.8f;
  /// Degrees; the steering angle left at MAX_SPEED.
  static constexpr float MIN_STEER_ANGLE = 8;
  /// km/h at which the steering angle has shrunk to MIN_STEER_ANGLE.
  static constexpr float MAX_SPEED = 150;

  Vexa_CarControllerV3();
  ~Vexa_CarControllerV3() override;

  // References and layout
  Vexa_Settings* VexaSettingsInstance = nullptr;
  engine::Ref<engine::Rigidbody> rigid;
  bool sleepingRigid = false;
  Vexa_Settings::BehaviorType behaviorType = Vexa_Settings::BehaviorType::Simulator;
  bool AIController = false;
  EngineType engineType = EngineType::Petrol;
  engine::Ref<engine::Transform> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
      RearRightWheelTransform;
  engine::Ref<Vexa_WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
      RearRightWheelCollider;
  std::vector<engine::Ref<Vexa_WheelCollider>> allWheelColliders;
  std::vector<engine::Ref<engine::Transform>> ExtraRearWheelsTransform;
  std::vector<engine::Ref<Vexa_WheelCollider>> ExtraRearWheelsCollider;
  bool applyEngineTorqueToExtraRearWheelColliders = true;
  engine::Ref<engine::Transform> SteeringWheel;
  engine::Quaternion orgSteeringWheelRot{0, 0, 0, 1};
  SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::XAxis;
  float steeringWheelAngleMultiplier = 3;
  WheelType _wheelTypeChoise = WheelType::RWD;
  /// Percent of the torque that goes to the rear axle with BIASED.
  float biasedWheelTorque = 100;
  engine::Ref<engine::Transform> COM;
  /// The scene's car camera, looked up on the first collision of a player's car.
  engine::Ref<Vexa_Camera> carCamera;

  // Engine and gearbox
  bool canControl = false;
  EngineState engineState = EngineState::ShutDown;
  bool automaticGear = true;
  bool semiAutomaticGear = false;
  bool canGoReverseNow = false;
  float engineTorque = 2000;
  float brakeTorque = 2000;
  float maxEngineRPM = 7000;
  float minEngineRPM = 1000;
  float engineInertia = 1.5f;
  bool useRevLimiter = true;
  bool useExhaustFlame = true;
  bool useClutchMarginAtFirstGear = true;
  bool steerAngleSensitivityAdjuster = false;
  float steerAngle = 40;
  float antiRollFrontHorizontal = 5000;
  float antiRollRearHorizontal = 5000;
  float antiRollVertical = 0;
  float downForce = 25;
  float speed = 0;
  float maxspeed = 220;
  float resetTime = 0;
  engine::LayerMask layersToCheckOnReset{~((1 << 5) | (1 << 8))};
  float orgSteerAngle = 0;
  /// The engine's fuel gate: 1 while it runs, 0 when off; at or below 0.25 there is no gas.
  float fuelInput = 0;
  /// 0 is first gear; reverse is gear 0 with direction -1.
  int currentGear = 0;
  int totalGears = 6;
  float gearShiftingDelay = 0.35f;
  float gearShiftingThreshold = 0.85f;
  float clutchInertia = 0.25f;
  bool changingGear = false;
  bool NGear = false;
  int direction = 1;
  float launched = 0;
  bool autoGenerateGearCurves = true;
  bool autoGenerateTargetSpeedsForChangingGear = true;
  engine::Ref<engine::AudioSource> crashSound, windSound, brakeSound, NOSSound;
  engine::Ref<engine::GameObject> allContactParticles;

  // Inputs (0..1 unless said)
  float gasInput = 0;
  float brakeInput = 0;
  /// -1..1
  float steerInput = 0;
  float clutchInput = 0;
  float handbrakeInput = 0;
  float boostInput = 1;
  bool cutGas = false;
  float idleInput = 0;
  bool permanentGas = false;
  /// -1..1, the smoothed steering actually applied.
  float _steerInput = 0;
  float engineRPM = 0;
  float rawEngineRPM = 0;
  engine::Ref<engine::GameObject> chassis;
  float chassisVerticalLean = 4;
  float chassisHorizontalLean = 4;
  bool lowBeamHeadLightsOn = false;
  bool highBeamHeadLightsOn = false;
  IndicatorsOn mIndicators = IndicatorsOn::Off;

  // Driving aids
  float oldRotation = 0;
  engine::Ref<engine::Transform> velocityDirection, steeringDirection;
  float velocityAngle = 0;
  float angle = 0;
  float angularVelo = 0;
  bool ABS = true, TCS = true, ESP = true, steeringHelper = true, tractionHelper = true;
  float ABSThreshold = 0.35f;
  float TCSThreshold = 0.25f;
  float TCSStrength = 0.25f;
  float ESPThreshold = 0.25f;
  float ESPStrength = 0.25f;
  float steerHelperLinearVelStrength = 0.1f;
  float steerHelperAngularVelStrength = 0.1f;
  bool ABSAct = false, ESPAct = false, overSteering = false, underSteering = false;
  float driftAngle = 0;
  bool driftingNow = false;
  bool applyCounterSteering = true;
  float frontSlip = 0, rearSlip = 0;
  float turboBoost = 0;
  float NoS = 100;
  float NoSConsumption = 25;
  /// Seconds since nitrous was last used.
  float NoSRegenerateTime = 10;
  bool useNOS = false;
  bool useTurbo = false;
  engine::Ref<EngineSoundBase> engineSound;
  std::unique_ptr<IEngineCurve> engineCurve;

  // Events
  /// Raised on every collision of any car, before anything else.
  static inline engine::WorldEvent<Vexa_CarControllerV3*, const engine::Collision&> onCollision;
  /// Raised by SetIndicatorsOn with the new value, before it is stored.
  engine::Event<IndicatorsOn> onIndicatorsChanged;
  /// Raised when a player / AI car starts and every time it is enabled.
  static inline engine::WorldEvent<Vexa_CarControllerV3*> OnVexaPlayerSpawned;
  static inline engine::WorldEvent<Vexa_CarControllerV3*> OnVexaAISpawned;

  /// What the upside-down check also resets, every frame the car lies so (the city's hitched
  /// trailer); installed once at registration by the folder that owns it.
  using UpsideDownHook = std::function<void(Vexa_CarControllerV3&)>;
  static void SetUpsideDownHook(UpsideDownHook hook);

  // Properties
  /// The shared settings, loaded on first use.
  Vexa_Settings& VexaSettings();
  IndicatorsOn indicatorsOn() const { return mIndicators; }
  void SetIndicatorsOn(IndicatorsOn value);
  /// Engine speed as a fraction of maxEngineRPM.
  float RpmDot() const { return rpmDot_; }
  /// For copies of remote cars, which drive the engine sound from it: clamped to [0, 1.5].
  void SetRpmDot(float value);
  bool LockSteering() const { return lockSteering_; }
  void SetLockSteering(bool value) { lockSteering_ = value; }
  /// While false, permanentGas has no effect.
  bool UseInputs() const { return useInputs_; }
  void SetUseInputs(bool value) { useInputs_ = value; }
  bool engineRunning() const { return engineState == EngineState::Running; }
  /// The effective gas, brake and boost the wheels use.
  float _gasInput() const;
  void Set_gasInput(float value) { gasInput = value; }
  float _brakeInput() const;
  void Set_brakeInput(float value) { brakeInput = value; }
  float _boostInput() const;
  void Set_boostInput(float value) { boostInput = value; }
  float MaxSoundPitch() const;
  bool runEngineAtAwake() { return VexaSettings().runEngineAtAwake; }
  bool autoReverse() { return VexaSettings().autoReverse; }
  const std::vector<engine::AudioClip*>& gearShiftingClips() { return VexaSettings().gearShiftingClips; }
  const std::vector<engine::AudioClip*>& crashClips() { return VexaSettings().crashClips; }
  engine::AudioClip* windClip() { return VexaSettings().windClip; }
  engine::AudioClip* brakeClip() { return VexaSettings().brakeClip; }
  engine::AudioClip* NOSClip() { return VexaSettings().NOSClip; }

  // Operations
  /// Starts the start sequence when the engine is shut down; false otherwise.
  bool StartEngine();
  /// Starts the stop sequence when the engine runs.
  void KillEngine();
  void KillOrStartEngine();
  /// Sets the engine state at once, without sound (network copies).
  static void SetEngineRunning(Vexa_CarControllerV3& car, bool running);
  /// -1 asks for reverse; refused outside [-1, totalGears) and while a change is under way.
  void ChangeGear(int gear);
  /// Puts the car back on its wheels where it stands.
  void ResetCar(bool addForce);
  void ResetWheels();
  /// A parked car on a display stand showing its exhaust.
  void PreviewSmokeParticle(bool state);
  bool IsRearWheel(const Vexa_WheelCollider& wheel) const;
  /// Over top speed or engine not running: the wheels give no drive torque.
  bool OverTorque() const;
  /// Creates the curve object when missing and rebuilds it from the engine values.
  void CalculateEngineCurves();
  /// Creates the car's sound sources that are still missing; safe to repeat.
  void SoundsInitialize();
  float GetCurrentTorque(float speedKmh) const;
  void RefreshWheelColliders();
  /// Plays the engine sound for an engine speed (network copies call it, their controller off).
  void ApplyEngineSound(float rpmDot);
  /// One physics step of the turbo: its boost follows revs and gas, with its spool and blow-off sounds.
  void Turbo();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  // Physics-step parts, in the order FixedUpdate runs them.
  void Engine();
  void Clutch();
  void Gearbox();
  void DriftValues();
  void RevLimiter();
  void NOS();
  void SteerHelper();
  void ESPCheck();
  void DriftTorque();
  // Frame parts.
  void Inputs();
  void ApplySteeringAndTorque();
  void SteeringWheelModel();
  void WindAndBrakeSounds();
  void UpsideDownCheck();
  void BehaviorTypeAdjustments();

  engine::Routine ChangeGearRoutine(int gear);
  engine::Routine StartEngineRoutine();
  engine::Routine KillEngineRoutine();

  float LocalForwardVelocity() const;
  float GearMaxSpeed(int gear) const;
  float GearTargetSpeed(int gear) const;

  float rpmDot_ = 0;
  bool lockSteering_ = false;
  bool useInputs_ = false;
};
