#pragma once
// The car body of an online car: the owner's copy sends its pose, velocity and engine speed
// every tick; a puppet (another player's copy) glides there, pushed along the received velocity,
// jumps when it is more than 4 metres off, and stops 0.8 seconds after the last tick. When the
// car is network-instantiated it turns every copy into the owner's car or a puppet.
#include <vector>

#include "engine/net/room_callbacks.h"
#include "engine/object/layer_mask.h"
#include "engine/runtime/world_event.h"
#include "online/play/network_component.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine
class InternalThumbsManager;
class Vexa_CarControllerV3;

class NetworkCarController final : public NetworkComponent, public engine::net::NetworkInstantiated {
 public:
  static constexpr float INTERPOLATION_SPEED = 8;
  static constexpr float MIN_CHASSIS_INTERPOLATION_SPEED = 6;
  static constexpr float MAX_CHASSIS_INTERPOLATION_SPEED = 20;
  /// Squared metres beyond which the puppet jumps to the received position.
  static constexpr float SQUARE_DISTANCE_TRESHOLD = 16;
  static constexpr float MAX_NO_UPDATE_TIME = 0.8f;
  static constexpr float FLASHER_ONLINE_BRIGHTNESS_RATIO = 0.2f;

  /// Colliders of these layers move to targetLayer on a puppet.
  engine::LayerMask layersToChange;
  int targetLayer = -2;

  engine::Ref<engine::Rigidbody> selfRig;
  engine::Ref<Vexa_CarControllerV3> carController;
  engine::Ref<InternalThumbsManager> internalThumbsManager;
  float updateTime = 0;
  float chassisInterpolationSpeed = 0;
  engine::Ref<engine::Transform> self;
  engine::Vector3 networkPos;
  engine::Vector3 rigVelocity;
  engine::Quaternion networkRot = engine::Quaternion::identity;
  float rpmDot = 0;
  std::vector<engine::Ref<engine::Collider>> carColliders;
  bool hasSpeedAutoParts = false;

  /// Every network-instantiated car, with its owner's actor number.
  static inline engine::WorldEvent<NetworkCarController*, int> onCarSpawned;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnNexoSerializeView(engine::net::NetworkStream& stream) override;
  void OnNetworkInstantiate(const engine::net::InstantiationInfo& info) override { OnNexoInstantiate(info); }
  /// On every device once the car stands: owner's car or puppet, tuning, plate, sync parts.
  void OnNexoInstantiate(const engine::net::InstantiationInfo& info);
};
