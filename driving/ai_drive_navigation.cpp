/*
 * Keeps a car's path-planning agent, its current brake zone and its waypoint lookups for the AI
 * drivers. The agent and the zone are held as references that may turn null, so they are tested on
 * use. Enter and exit calls must arrive in pairs for the contact count to return to zero.
 */
#include "driving/ai_drive_navigation.h"

#include "driving/vexa_ai_brake_zone.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"

engine::NavMeshAgent* AIDriveNavigation::CreateNavigator(engine::Transform& car, const engine::Vector3& localPosition,
                                                         int areaMask, bool enabled) {
  if (agent_) return agent_.Get();
  engine::GameObject* go = engine::GameObject::Create("Navigator");
  // Parented first, because the position that follows is relative to the car.
  go->transform().SetParent(&car, false);
  go->transform().SetLocalPosition(localPosition);
  auto& agent = go->AddComponent<engine::NavMeshAgent>();
  agent.radius = AGENT_RADIUS;
  agent.speed = AGENT_SPEED;
  agent.angularSpeed = AGENT_ANGULAR_SPEED;
  agent.height = AGENT_HEIGHT;
  agent.avoidancePriority = AGENT_PRIORITY;
  agent.areaMask = areaMask;
  agent.SetEnabled(enabled);
  agent_ = &agent;
  return &agent;
}

engine::Transform* AIDriveNavigation::NavigatorTransform() const {
  engine::NavMeshAgent* agent = agent_.Get();
  return agent ? &agent->transform() : nullptr;
}

void AIDriveNavigation::PlaceNavigator(const engine::Vector3& localPosition) const {
  if (engine::Transform* t = NavigatorTransform()) t->SetLocalPosition(localPosition);
}

bool AIDriveNavigation::EnterBrakeZone(engine::Collider& other) {
  auto* zone = other.GetComponent<Vexa_AIBrakeZone>();
  if (!zone) return false;
  // Also true when the earlier zone was destroyed, so the count restarts at 1 instead of carrying
  // old contacts over.
  if (!zone_) {
    zone_ = zone;
    zoneContacts_ = 1;
  } else if (zone_.Get() == zone) {
    ++zoneContacts_;
  }
  return true;
}

bool AIDriveNavigation::ExitBrakeZone(engine::Collider& other) {
  auto* zone = other.GetComponent<Vexa_AIBrakeZone>();
  if (!zone) return false;
  // Leaving another zone doesn't touch the count. With two colliders inside, the first exit takes
  // it from 2 to 1 and the second clears the zone.
  if (zone_.Get() == zone && --zoneContacts_ <= 0) ClearBrakeZone();
  return true;
}

void AIDriveNavigation::ClearBrakeZone() {
  zone_ = nullptr;
  zoneContacts_ = 0;
}

int AIDriveNavigation::WrapIndex(int index, int count) {
  if (count <= 0) return 0;
  const int wrapped = index % count;
  // The remainder keeps the sign of the index: with 4 points, -1 becomes 3 and 9 becomes 1.
  return wrapped < 0 ? wrapped + count : wrapped;
}

engine::Transform* AIDriveNavigation::WaypointAt(const Vexa_AIWaypointsContainer* circuit, int index) {
  // WrapIndex answers 0 for an empty circuit, which would be out of range here.
  if (!circuit || circuit->Count() == 0) return nullptr;
  return circuit->waypoints[static_cast<std::size_t>(WrapIndex(index, circuit->Count()))].Get();
}
