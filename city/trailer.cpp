/*
 * Switches a trailer between standing and hitched. Awake collects the wheels, body and joint and
 * puts them at rest; OnEnable then looks for a car above and disables the trailer again if there
 * is none. While a car is known, FixedUpdate copies its torques to the trailer's wheels. The hitch
 * reports through OnConnected and OnDisconnected, and the stored connection decides whether the
 * body is kinematic.
 */
#include "city/trailer.h"

#include "city/trailer_connection.h"
#include "core/global_audio_system.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/object/game_object.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/audio/audio_clip.h"
#include "engine/reflect/fields.h"

using engine::ConfigurableJointMotion;

void Trailer::Describe(engine::Fields& f) {
  f("COM", COM);
  f("connectedAudio", connectedAudio);
  f("disconnectedAudio", disconnectedAudio);
}

void Trailer::Awake() {
  wheelColliders.clear();
  for (Vexa_WheelCollider* w : GetComponentsInChildren<Vexa_WheelCollider>(true)) wheelColliders.emplace_back(w);
  rigid.Reset(GetComponent<engine::Rigidbody>());
  // OnEnable and OnDisable both work from this stored value, not from the body's current mass, so
  // repeated hitching does not add up: 1000 becomes 5000 on disable and 1000 again on enable.
  if (rigid) mass = rigid->mass;
  joint.Reset(GetComponent<engine::ConfigurableJoint>());
  for (auto& w : wheelColliders) {
    if (!w) continue;
    w->SetEnabled(false);
    if (w->wheelCollider) {
      w->wheelCollider->brakeTorque = 0;
      w->wheelCollider->motorTorque = 0;
    }
  }
  if (joint) {
    for (auto* m : {&joint->xMotion, &joint->yMotion, &joint->zMotion, &joint->angularXMotion, &joint->angularYMotion,
                    &joint->angularZMotion})
      *m = ConfigurableJointMotion::Free;
  }
  // The marker's world position is converted because the body takes its centre of mass in local
  // space.
  if (rigid && COM) rigid->SetCenterOfMass(transform().InverseTransformPoint(COM->Position()));
  RefreshKinematic();
}

// Off and on once, so that the enable step below finds the car the trailer stands under.
void Trailer::Start() {
  gameObject().SetActive(false);
  gameObject().SetActive(true);
}

void Trailer::OnEnable() {
  // The search goes up the hierarchy, so the trailer must be parented under the car before it is
  // enabled.
  carController.Reset(GetComponentInParent<Vexa_CarControllerV3>());
  if (carController) {
    SetWheelsEnabled(true);
  } else {
    SetEnabled(false);
  }
  if (rigid) rigid->mass = mass;
}

void Trailer::OnDisable() {
  for (auto& w : wheelColliders) {
    if (!w) continue;
    w->SetEnabled(false);
    if (w->wheelCollider) w->wheelCollider->motorTorque = 0;
  }
  if (rigid) {
    rigid->SetVelocity(engine::Vector3::zero);
    rigid->SetAngularVelocity(engine::Vector3::zero);
  }
  // Heavy while it stands unhitched, so cars do not shove it away.
  if (rigid) rigid->mass = mass * 5;
}

void Trailer::FixedUpdate() {
  if (!carController) return;
  const Vexa_CarControllerV3& car = *carController;
  // Chosen anew each physics step, so a changed drive type takes effect on the next one. Every
  // type but FWD reads the rear right wheel.
  mainCarCollider = car._wheelTypeChoise == Vexa_CarControllerV3::WheelType::FWD ? car.FrontRightWheelCollider
                                                                                  : car.RearRightWheelCollider;
  if (!mainCarCollider || !mainCarCollider->wheelCollider) return;
  const engine::WheelCollider& main = *mainCarCollider->wheelCollider;
  for (auto& w : wheelColliders) {
    if (!w || !w->wheelCollider) continue;
    // Each wheel gets the half in full, not a share of it: a car wheel at 400 gives every trailer
    // wheel 200.
    w->wheelCollider->motorTorque = main.motorTorque * 0.5f;
    w->wheelCollider->brakeTorque = main.brakeTorque * 0.5f;
  }
}

void Trailer::SetWheelsEnabled(bool enabled) {
  for (auto& w : wheelColliders)
    if (w) w->SetEnabled(enabled);
}

void Trailer::RefreshKinematic() {
  if (rigid) rigid->isKinematic = !IsConnected();
}

void Trailer::Reset() {
  if (!rigid) return;
  rigid->SetVelocity(engine::Vector3::zero);
  rigid->SetAngularVelocity(engine::Vector3::zero);
  rigid->ResetInertiaTensor();
}

void Trailer::OnConnected(TrailerConnection* connection) {
  // Stored first, since RefreshKinematic and IsConnected below both read it.
  connection_.Reset(connection);
  if (connectedAudio) {
    const engine::Vector3 at = connection && connection->anchor ? connection->anchor->Position() : transform().Position();
    GlobalAudioSystem::PlayClipAtPoint(connectedAudio, at, 1);
  }
  RefreshKinematic();
  onConnectionStateChanged.Raise(this, IsConnected());
}

void Trailer::OnDisconnected(TrailerConnection* connection) {
  // Only the hitch that holds the trailer can release it; a call from another one, or with null,
  // raises no event.
  if (connection && connection == connection_.Get()) {
    if (disconnectedAudio && connection->anchor)
      GlobalAudioSystem::PlayClipAtPoint(disconnectedAudio, connection->anchor->Position(), 1);
    connection_.Reset();
    onConnectionStateChanged.Raise(this, false);
  }
  RefreshKinematic();
}
