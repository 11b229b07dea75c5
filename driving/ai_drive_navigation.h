#pragma once
// What the two AI drivers share: the "Navigator" child whose navigation-mesh agent plans the
// car's path, the brake zone the car is in (one car counted once, however many of its colliders
// touch the zone), and waypoint lookups that never read past the circuit.
#include "engine/math/vector3.h"
#include "engine/object/ref.h"

namespace engine {
class Collider;
class NavMeshAgent;
class Transform;
}  // namespace engine

class Vexa_AIBrakeZone;
class Vexa_AIWaypointsContainer;

class AIDriveNavigation {
 public:
  /// The agent's settings: a car-sized agent that turns at once and yields to nobody in particular.
  static constexpr float AGENT_RADIUS = 1;
  static constexpr float AGENT_SPEED = 1;
  static constexpr float AGENT_ANGULAR_SPEED = 1000;
  static constexpr float AGENT_HEIGHT = 1;
  static constexpr int AGENT_PRIORITY = 50;

  /// Makes the child object "Navigator" of `car` at `localPosition` carrying the agent, enabled
  /// or not; a second call replaces nothing and answers the first agent.
  engine::NavMeshAgent* CreateNavigator(engine::Transform& car, const engine::Vector3& localPosition, int areaMask,
                                        bool enabled);
  /// The agent and its object (null before CreateNavigator or once destroyed).
  engine::NavMeshAgent* Agent() const { return agent_.Get(); }
  engine::Transform* NavigatorTransform() const;
  /// Puts the navigator's object at a local position of the car.
  void PlaceNavigator(const engine::Vector3& localPosition) const;

  /// A trigger entered: when it is a brake zone and none is current it becomes current; further
  /// colliders of the car entering the current zone are counted. True when `other` is a zone.
  bool EnterBrakeZone(engine::Collider& other);
  /// A trigger left: the current zone is cleared when the car's last collider in it leaves.
  bool ExitBrakeZone(engine::Collider& other);
  /// The zone the car is in, or null.
  Vexa_AIBrakeZone* CurrentBrakeZone() const { return zone_.Get(); }
  /// Forgets the zone (the car was moved away, or disabled).
  void ClearBrakeZone();

  /// Index modulo the circuit's count (never negative); 0 for an empty circuit.
  static int WrapIndex(int index, int count);
  /// The waypoint at index modulo the count; null without a circuit or points.
  static engine::Transform* WaypointAt(const Vexa_AIWaypointsContainer* circuit, int index);

 private:
  engine::Ref<engine::NavMeshAgent> agent_;
  engine::Ref<Vexa_AIBrakeZone> zone_;
  int zoneContacts_ = 0;
};
