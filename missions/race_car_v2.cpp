/*
 * Advances a car's waypoint index, laps and distances on each physics step, on the device that
 * owns the car or on any device when offline. Other devices skip that work and take the same
 * values from the network stream. The stored leg length ties the steps together: it is added to
 * the passed total when a waypoint is reached, then measured again for the next leg.
 */
#include "missions/race_car_v2.h"

#include <cmath>
#include <cstdint>

#include "driving/ai_drive_navigation.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "missions/race_car_controller.h"

using engine::Vector3;

namespace {
bool HasCircuit(const Vexa_AIWaypointsContainer* circuit) { return circuit && circuit->Count() > 0; }
}  // namespace

void RaceCarV2::Awake() {
  self = &transform();
  currentWaypoint_ = 1;
  currentLap_ = 0;
}

// Player control needs an enabled car controller and no AI driver on the same object; when
// connected, the view must also exist and belong to this device.
void RaceCarV2::OnEnable() {
  auto* kit = GetComponent<Vexa_CarControllerV3>();
  bool local = kit && kit->Enabled() && !GetComponent<RaceCarController>();
  if (local && engine::net::Network::IsConnected()) {
    engine::net::NetworkView* view = playerConfig.nexoView.Get();
    local = view && view->IsMine();
  }
  controlLocally_ = local;
  finished_ = false;
}

void RaceCarV2::Start() { UpdateWaypointDistances(); }

// Separate from controlLocally_: an AI car is not under local control, yet its progress is still
// computed here when offline or when this device owns its view.
bool RaceCarV2::ComputesLocally() const {
  if (!engine::net::Network::IsConnected()) return true;
  engine::net::NetworkView* view = playerConfig.nexoView.Get();
  return view && view->IsMine();
}

void RaceCarV2::Reset() {
  currentLap_ = 0;
  waypointPassedDistance = 0;
  // A circuit of one point heads for that point; without points there is nothing to head for.
  currentWaypoint_ = AIDriveNavigation::WrapIndex(1, waypoints ? waypoints->Count() : 0);
  remainingDistance_ = 0;
  UpdateWaypointDistances();
}

void RaceCarV2::UpdateWaypointDistances() {
  if (type == Type::WAYPOINTS) {
    engine::Transform* to = AIDriveNavigation::WaypointAt(waypoints.Get(), currentWaypoint_);
    engine::Transform* from = AIDriveNavigation::WaypointAt(waypoints.Get(), currentWaypoint_ - 1);
    // If either end of the leg is missing, its length counts as 0.
    distanceToNextWaypoint = to && from ? Vector3::Distance(to->Position(), from->Position()) : 0.0f;
  } else {
    distanceToNextWaypoint = chaseTransform && self ? Vector3::Distance(self->Position(), chaseTransform->Position()) : 0.0f;
  }
}

void RaceCarV2::FixedUpdate() {
  if (!ComputesLocally() || !self) return;
  if (type == Type::WAYPOINTS && HasCircuit(waypoints.Get())) {
    const int count = waypoints->Count();
    // The circuit is a public field and can be swapped for a shorter one between steps, so the
    // index is brought back into range before use.
    currentWaypoint_ = AIDriveNavigation::WrapIndex(currentWaypoint_, count);
    engine::Transform* target = AIDriveNavigation::WaypointAt(waypoints.Get(), currentWaypoint_);
    if (!target) return;
    remainingDistance_ = Vector3::Distance(self->Position(), target->Position());
    if (remainingDistance_ < waypoints->passDistance) {
      currentWaypoint_ = AIDriveNavigation::WrapIndex(currentWaypoint_ + 1, count);
      // A lap counts when the index wraps, that is, on passing the last point: with four points,
      // passing 3 leads to 0.
      if (currentWaypoint_ == 0) ++currentLap_;
      // The finished leg has to be added before UpdateWaypointDistances overwrites its length. The
      // event comes last so that listeners see the updated totals.
      waypointPassedDistance += distanceToNextWaypoint;
      UpdateWaypointDistances();
      onWaypointChanged.Raise(this, currentWaypoint_);
    }
  } else if (type == Type::CHASE && chaseTransform) {
    remainingDistance_ = Vector3::Distance(self->Position(), chaseTransform->Position());
    if (remainingDistance_ < CHASE_PASS_DISTANCE) onDestinationReached.Raise(this, chaseTransform->Position());
  }
}

void RaceCarV2::OnNexoSerializeView(engine::net::NetworkStream& stream) {
  if (stream.IsWriting()) {
    stream.SendNext(remainingDistance_);
    stream.SendNext(waypointPassedDistance);
    stream.SendNext(distanceToNextWaypoint);
    stream.SendNext(static_cast<std::int32_t>(currentWaypoint_));
    stream.SendNext(static_cast<std::int32_t>(currentLap_));
    stream.SendNext(finished_);
    return;
  }
  // Everything is read into locals first, so a stream that breaks off halfway leaves no mixture of
  // old and new values.
  float remaining = 0, passed = 0, leg = 0;
  std::int32_t waypoint = 0, lap = 0;
  bool finished = false;
  if (!stream.ReceiveNext(remaining) || !stream.ReceiveNext(passed) || !stream.ReceiveNext(leg) ||
      !stream.ReceiveNext(waypoint) || !stream.ReceiveNext(lap) || !stream.ReceiveNext(finished))
    return;  // the view logs the refused stream
  // A peer's values are taken only when they make sense here: distances finite, the index on the
  // circuit, laps not negative.
  if (std::isfinite(remaining)) remainingDistance_ = remaining;
  if (std::isfinite(passed)) waypointPassedDistance = passed;
  if (std::isfinite(leg)) distanceToNextWaypoint = leg;
  const int count = waypoints ? waypoints->Count() : 0;
  // An index beyond this device's circuit is held at its end: 7 on a circuit of four points
  // becomes 3.
  currentWaypoint_ = count > 0 ? engine::Mathf::Clamp(waypoint, 0, count - 1) : 0;
  currentLap_ = lap < 0 ? 0 : lap;
  finished_ = finished;
}

void RaceCarV2::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("type", type);
  f("waypoints", waypoints);
  f("chaseTransform", chaseTransform);
}
