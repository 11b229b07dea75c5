#pragma once
// The four wheels of an online car: the owner's copy sends their local rotations, the front and
// rear heights and the front steering angle in whole degrees; a puppet turns, lifts and steers
// its wheels towards them. Its block keeps its shape before the wheels are taken.
#include <cstdint>

#include "online/play/network_component.h"

namespace engine {
class Transform;
}
class Vexa_CarControllerV3;
class Vexa_WheelCollider;

class NetworkWheels final : public NetworkComponent {
 public:
  static constexpr float INTERPOLATION_SPEED = 10;

  engine::Quaternion flWheelRot = engine::Quaternion::identity, frWheelRot = engine::Quaternion::identity,
                     rlWheelRot = engine::Quaternion::identity, rrWheelRot = engine::Quaternion::identity;
  engine::Ref<engine::Transform> FL, FR, RL, RR;
  engine::Ref<Vexa_WheelCollider> FLCollider, FRCollider, RLCollider, RRCollider;
  float frontY = 0, rearY = 0;
  engine::Ref<Vexa_CarControllerV3> carController;
  std::int32_t clampedSteeringAngle = 0;
  bool init = false;

  /// The vector with its y replaced.
  static engine::Vector3 ChangeHeight(engine::Vector3 vector, float newHeight);
  /// A steering angle as it travels: to the nearest whole degree, halves to even.
  static std::int32_t RoundSteering(float degrees);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnNexoSerializeView(engine::net::NetworkStream& stream) override;
};
