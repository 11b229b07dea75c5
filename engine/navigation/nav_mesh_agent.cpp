/*
 * Connects an agent component to the crowd simulation in its world's NavMeshSystem. Enabling
 * registers the agent, and disabling or destroying it takes it out; in between, destination, warp
 * and position calls are passed to the system's implementation, and path status is read from the
 * Detour crowd agent. system_ may be null, so the methods that use it check it first. Warp and
 * SetNextPosition subtract baseOffset to get from the object's origin to the mesh surface, and
 * NextPosition adds it back.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <limits>

#include "engine/log/debug.h"
#include "engine/navigation/nav_mesh_system.h"
#include "engine/navigation/nav_mesh_system_impl.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

namespace engine {

NavMeshAgent::~NavMeshAgent() {
  if (system_) system_->RemoveAgent(*this);
}

// Names the settings only; destination, path and crowd state are runtime data and are not
// described.
void NavMeshAgent::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("agentTypeID", agentTypeID);
  f("baseOffset", baseOffset);
  f("speed", speed);
  f("angularSpeed", angularSpeed);
  f("acceleration", acceleration);
  f("stoppingDistance", stoppingDistance);
  f("autoBraking", autoBraking);
  f("radius", radius);
  f("height", height);
  f("obstacleAvoidanceType", obstacleAvoidanceType);
  f("avoidancePriority", avoidancePriority);
  f("autoTraverseOffMeshLink", autoTraverseOffMeshLink);
  f("autoRepath", autoRepath);
  f("areaMask", areaMask);
  f("updatePosition", updatePosition);
  f("updateRotation", updateRotation);
}

void NavMeshAgent::OnEnable() { gameObject().world().GetSystem<NavMeshSystem>().AddAgent(*this); }

void NavMeshAgent::OnDisable() {
  if (system_) system_->RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!IsOnNavMesh()) {
    Debug::LogWarning("NavMeshAgent '{0}': SetDestination needs an active agent on the navigation mesh", Name());
    return false;
  }
  return system_->impl().RequestDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
  remainingKnown_ = false;
  if (system_ && crowdIndex_ >= 0 && system_->impl().crowd) system_->impl().crowd->resetMoveTarget(crowdIndex_);
  hasDestination_ = false;
  hasPath_ = false;
  arrived_ = false;
}

void NavMeshAgent::CompleteOffMeshLink() {
  if (!onLink_ || !system_) return;
  system_->impl().FinishLink(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!system_ || !system_->HasNavMesh()) return false;
  auto& m = system_->impl();
  // Saved before the flags are cleared, so the old destination can be requested again from the new
  // spot.
  bool had = hasDestination_;
  Vector3 dest = destination_;
  if (!m.Place(*this, position - Vector3::up * baseOffset)) return false;
  hasPath_ = false;
  hasDestination_ = false;
  if (had) m.RequestDestination(*this, dest);
  if (updatePosition) {
    transform().SetPosition(NextPosition());
    // Read back after the write; taken earlier it would hold the old position.
    lastWritten_ = transform().Position();
    written_ = true;
  }
  return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
  if (!system_) return false;
  const dtCrowdAgent* ag = system_->impl().CrowdAgent(*this);
  // A crowd entry alone is not enough: its state is invalid while it has no polygon to stand on.
  return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::PathPending() const { return system_ && system_->impl().Pending(*this); }

NavMeshPathStatus NavMeshAgent::PathStatus() const {
  if (!system_) return NavMeshPathStatus::PathInvalid;
  const dtCrowdAgent* ag = system_->impl().CrowdAgent(*this);
  if (!ag || !hasDestination_ || ag->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::PathInvalid;
  // No verdict until the plan is done.
  if (PathPending()) return NavMeshPathStatus::PathComplete;
  // Compares where the path ends with the point asked for: more than 1 cm apart (squared 1e-4)
  // means partial.
  const float* end = ag->corridor.getTarget();
  float dx = end[0] - ag->targetPos[0], dy = end[1] - ag->targetPos[1], dz = end[2] - ag->targetPos[2];
  return dx * dx + dy * dy + dz * dz > 1e-4f ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavMeshAgent::RemainingDistance() const {
  if (!system_) return std::numeric_limits<float>::infinity();
  if (!remainingKnown_) {
    // Measured once and kept; ResetPath and SetNextPosition clear remainingKnown_ so that the next
    // call measures again.
    remaining_ = system_->impl().RemainingDistance(*this);
    remainingKnown_ = true;
  }
  return remaining_;
}

Vector3 NavMeshAgent::NextPosition() const {
  const dtCrowdAgent* ag = system_ ? system_->impl().CrowdAgent(*this) : nullptr;
  // The object's position already includes baseOffset, so nothing is added.
  if (!ag) return transform().Position();
  return Vector3(ag->npos[0], ag->npos[1] + baseOffset, ag->npos[2]);
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
  remainingKnown_ = false;
  if (system_) system_->impl().MoveSimulated(*this, position - Vector3::up * baseOffset);
}

}  // namespace engine
