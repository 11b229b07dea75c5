#pragma once
// A trailer: a rigid body with its own wheels and a configurable joint. Standing, it is
// kinematic with its wheels off; hitched (by a car's TrailerConnection) it hangs on the car's
// body, is dynamic and its wheels take half of the car's drive and brake torques.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

namespace engine {
class AudioClip;
class ConfigurableJoint;
class Rigidbody;
class Transform;
}  // namespace engine

class TrailerConnection;
class Vexa_CarControllerV3;
class Vexa_WheelCollider;

class Trailer final : public engine::Behaviour {
 public:
  using TrailerDelegate = engine::Event<Trailer*, bool>;

  /// The centre-of-mass marker.
  engine::Ref<engine::Transform> COM;
  engine::AudioClip* connectedAudio = nullptr;
  engine::AudioClip* disconnectedAudio = nullptr;
  /// Raised once on every hitch (true) and unhitch (false).
  TrailerDelegate onConnectionStateChanged;
  /// The car above the trailer, found when it is enabled.
  engine::Ref<Vexa_CarControllerV3> carController;
  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<engine::ConfigurableJoint> joint;
  /// The body's mass read at creation.
  float mass = 1;
  /// The car wheel whose torques the trailer copies.
  engine::Ref<Vexa_WheelCollider> mainCarCollider;
  std::vector<engine::Ref<Vexa_WheelCollider>> wheelColliders;

  /// The hitch the trailer hangs on, or none.
  TrailerConnection* Connection() const { return connection_.Get(); }
  bool IsConnected() const { return static_cast<bool>(connection_); }

  /// Called by the hitch only.
  void OnConnected(TrailerConnection* connection);
  void OnDisconnected(TrailerConnection* connection);
  /// Clears the body's motion and gives it back the inertia of its colliders (the car's
  /// upside-down reset).
  void Reset();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void SetWheelsEnabled(bool enabled);
  void RefreshKinematic();

  engine::Ref<TrailerConnection> connection_;
};
