#pragma once
// One wheel of a car: wraps the physics wheel and turns the controller's torque and steering
// requests into motor torque (through the engine curve, traction control and the clutch), brake
// torque (with anti-lock) and a steer angle (with counter-steering). Each physics step it reads
// the ground contact, applies the surface's grip (growing with speed), the drift grip, lays skid
// marks and plays the tyre sound; each frame it draws the wheel model where the physics wheel is.
#include <map>

#include "driving/vexa_ground_materials.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/physics/wheel_friction_curve.h"
#include "engine/physics/wheel_hit.h"

namespace engine {
class AudioClip;
class AudioSource;
class PhysicMaterial;
class Renderer;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

class Vexa_CarControllerV3;
class Vexa_Skidmarks;

class Vexa_WheelCollider : public engine::Behaviour {
 public:
  static constexpr float DOWN_FORCE_MUTIPLIER = 0.001f;
  static constexpr float COUNTER_STEERING_MULT = 1.1f;
  static constexpr float START_SLIP_VALUE = 0.3f;
  static constexpr float MAX_SLIP_VALUE = 2;
  static constexpr float MAX_SLIP_VALUE_FOR_TCS = 1;
  static constexpr float MAX_SPEED_FOR_FRICTIONS = 100;
  static constexpr float AUDIO_SPEED = 5;

  /// The ground surfaces, shared by every wheel of the current world; reloaded when the asset goes.
  static engine::Ref<Vexa_GroundMaterials>& GroundMaterials();
  /// The world's skid-mark manager, found or made on the first mark.
  static engine::Ref<Vexa_Skidmarks>& Skidmarks();
  /// Surface entries by physics material, built once for all wheels of the current world.
  static std::map<const engine::PhysicMaterial*, const GroundMaterialFrictions*>& FrictionMaterials();

  /// The physics wheel; taken from the same object when not set.
  engine::Ref<engine::WheelCollider> wheelCollider;
  engine::Ref<Vexa_CarControllerV3> carController;
  engine::Ref<engine::Rigidbody> rigid;
  /// The visible wheel, given by the controller at creation.
  engine::Ref<engine::Transform> wheelModel;
  /// Optional brake-caliper model; follows the steering only.
  engine::Ref<engine::Transform> supportModel;
  engine::Ref<engine::Renderer> wheelRenderer;
  float wheelRotation = 0;
  /// Degrees of lean drawn on the model.
  float camber = 0;
  /// Rim speed: physics rpm × radius / 2.9 × the car's vertical scale.
  float wheelRPMToSpeed = 0;
  int lastSkidmark = -1;
  float wheelSlipAmountForward = 0;
  float wheelSlipAmountSideways = 0;
  /// 0..1: how hard the tyre slips, for marks and sound.
  float slipDot = 0;
  float orgForwardStiffness = 1;
  float orgSidewaysStiffness = 1;
  engine::WheelFrictionCurve forwardFrictionCurve;
  engine::WheelFrictionCurve sidewaysFrictionCurve;
  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClip* audioClip = nullptr;
  float minForwardStiffness = 0.75f;
  float maxForwardStiffness = 1;
  float minSidewaysStiffness = 0.75f;
  float maxSidewaysStiffness = 1;
  engine::WheelHit GroundHit;
  bool IsGrounded = false;
  /// clamp01(car body speed in km/h / 100).
  float speedDot = 0;
  engine::Vector3 wheelPos;
  engine::Quaternion wheelRot;
  const engine::PhysicMaterial* currentMaterial = nullptr;
  const engine::PhysicMaterial* targetMaterial = nullptr;
  const GroundMaterialFrictions* targetFriction = nullptr;
  const GroundMaterialFrictions* currentFriction = nullptr;

  /// Signed slips of the last ground contact (0 in the air).
  float ForwardSlip() const { return GroundHit.forwardSlip; }
  float SidewaysSlip() const { return GroundHit.sidewaysSlip; }
  /// The torque this wheel last asked of its physics wheel.
  float MotorTorque() const { return motorTorque_; }
  /// The physics wheel's values (the last requests without one).
  float Rpm() const;
  float SteerAngle() const;
  float BrakeTorque() const;
  /// Whether the last ground contact has a normal (the wheel touches something).
  bool HasGroundNormal() const { return GroundHit.normal != engine::Vector3::zero; }
  /// The contact lies below the ground materials' water level.
  bool IsUnderWater() const;
  bool IsRendererVisible() const;

  /// The surface entry of a contact: water below the water level, else by its physics material.
  static const GroundMaterialFrictions* GetFrictionMaterial(const engine::WheelHit& hit);
  static engine::WheelFrictionCurve SetFrictionCurves(engine::WheelFrictionCurve curve, float extremumSlip,
                                                      float extremumValue, float asymptoteSlip, float asymptoteValue);

  /// Called by the controller every frame for the driven wheels.
  void ApplyMotorTorque(float torque);
  void ApplyBrakeTorque(float brake);
  void ApplySteering();
  /// Gives the physics wheel a ground material's grip and damping at once (wheels that another
  /// driver runs while this component is off).
  void ApplyGrounFriction(const GroundMaterialFrictions& friction);
  /// Brake torque written straight to the physics wheel (wheel reset).
  void SetPhysicsBrakeTorque(float brake);
  bool OverTorque() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  /// Draws the wheel model where the physics wheel is.
  void Update() override;
  void FixedUpdate() override;

 private:
  static void LoadGroundData();
  void Frictions();
  void DriftGrip();
  void LaySkidmark();
  void TyreSound();
  bool IsFrontWheel() const;

  float motorTorque_ = 0;
  float brakeTorque_ = 0;
  float steerAngle_ = 0;
};
