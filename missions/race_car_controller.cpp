/*
 * Answers questions about an AI car's speed, race progress, steering and health, and passes its
 * trigger contacts on to the navigation helper. Speed comes from the rigid body that Awake looks
 * up, progress from the linked RaceCarV2; each has a fallback value while its source is unset.
 * Refresh brings the current health in line with the health setting.
 */
#include "missions/race_car_controller.h"

#include "driving/vexa_ai_brake_zone.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/assets/prefab.h"
#include "engine/reflect/fields.h"
#include "missions/race_car_v2.h"

using engine::Vector3;

const GroundMaterialFrictions* RaceCarController::DefaultGroundFriction() { return nullptr; }

// Discards damage taken so far. A new health value reaches CurrentHealth and IsDestroyed through
// this call: raising health from 500 to 800 alone leaves the current value as it was.
void RaceCarController::Refresh() { currentHealth_ = health; }
// Velocity is in m/s, so 10 m/s reads as 36 km/h; without a rigid body the car counts as standing.
float RaceCarController::CurrentSpeed() const { return rigid_ ? rigid_->Velocity().magnitude() * 3.6f : 0.0f; }
int RaceCarController::CurrentWaypoint() const { return raceCar ? raceCar->CurrentWaypoint() : 1; }
float RaceCarController::RemainingDistance() const { return raceCar ? raceCar->RemainingDistance() : 0.0f; }
// Derived on each call, not stored: SteerInput 0.5 with maxSteerAngle 40 gives 20 degrees.
float RaceCarController::CurrentSteerAngle() const { return SteerInput * maxSteerAngle; }
void RaceCarController::SetCurrentSteerAngle(float) {}
Vector3 RaceCarController::CurrentDirection() const { return targetDirection; }
float RaceCarController::GetCurrentGearSpeed() const { return 0; }

void RaceCarController::Awake() { rigid_ = GetComponent<engine::Rigidbody>(); }
void RaceCarController::OnEnable() {}
void RaceCarController::Start() {}
void RaceCarController::FixedUpdate() {}
void RaceCarController::Update() {}
void RaceCarController::OnDisable() {}
void RaceCarController::OnTriggerEnter(engine::Collider& other) { navigation_.EnterBrakeZone(other); }
void RaceCarController::OnTriggerExit(engine::Collider& other) { navigation_.ExitBrakeZone(other); }
void RaceCarController::OnCollisionEnter(const engine::Collision&) {}

// The base class registers its own fields first; run-time values such as SteerInput and the
// current health are left out.
void RaceCarController::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("headLightsOn", headLightsOn);
  f("NeutralGear", NeutralGear);
  f("aiType", aiType);
  f("waypoints", waypoints);
  f("chaseTarget", chaseTarget);
  f("areaMask", areaMask);
  f("obstacleLayers", obstacleLayers);
  f("rayWidth", rayWidth);
  f("oldLayers", oldLayers);
  f("targetLayer", targetLayer);
  f("hittable", hittable);
  f("health", health);
  f("collisionLayers", collisionLayers);
  f("destroyedParticlePos", destroyedParticlePos);
  f("destroyedParticlePrefab", destroyedParticlePrefab);
  f("UseSimpleNavigation", UseSimpleNavigation);
  f("maxSpeed", maxSpeed);
}
