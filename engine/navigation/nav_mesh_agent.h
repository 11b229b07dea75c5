#pragma once
// An object that walks the navigation mesh: it is given a destination, plans a path and moves
// along it in the world's crowd, avoiding other agents. The crowd steps before the behaviours'
// Update, then the agent writes its object's position (updatePosition) and turns it towards its
// motion (updateRotation). An owner that moves the object itself is followed: the agent picks up
// the new position next frame and keeps its destination. A path may lead over an OffMeshLink:
// on reaching it the agent is on the link (IsOnOffMeshLink) until it has crossed it at its speed
// (autoTraverseOffMeshLink) or its owner completes it.
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/navigation/off_mesh_link_data.h"
#include "engine/object/behaviour.h"

namespace engine {

class NavMeshSystem;

enum class ObstacleAvoidanceType {
  NoObstacleAvoidance = 0,
  LowQualityObstacleAvoidance = 1,
  MedQualityObstacleAvoidance = 2,
  GoodQualityObstacleAvoidance = 3,
  HighQualityObstacleAvoidance = 4,
};

class NavMeshAgent : public Behaviour {
 public:
  // Settings; changes apply from the next crowd step.
  /// Kept for settings that set it; there is one mesh, baked for one agent size.
  int agentTypeID = 0;
  /// Height of the object's origin above the mesh surface, metres.
  float baseOffset = 0;
  /// Top speed, m/s.
  float speed = 3.5f;
  /// Turning rate when updateRotation is set, degrees per second.
  float angularSpeed = 120;
  /// Most change of velocity, m/s².
  float acceleration = 8;
  /// The agent stops this far from its destination, metres.
  float stoppingDistance = 0;
  /// The crowd always slows down on the last metres of a path; kept for settings that set it.
  bool autoBraking = true;
  float radius = 0.5f;
  float height = 2;
  ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
  /// Kept for settings that set it; the crowd does not rank agents.
  int avoidancePriority = 50;
  /// The agent crosses a link it reaches by itself, in a straight line at speed; when false it
  /// waits at the link's start until CompleteOffMeshLink.
  bool autoTraverseOffMeshLink = true;
  /// The crowd replans a path whose polygons changed (carving) regardless.
  bool autoRepath = true;
  /// Areas the agent may walk (bit i = area i).
  int areaMask = -1;
  /// The agent writes its object's position; when false the owner moves the object (see NextPosition).
  bool updatePosition = true;
  /// The agent turns its object towards its velocity at angularSpeed.
  bool updateRotation = true;

  ~NavMeshAgent() override;
  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Plans a path to the point of the mesh nearest target. False (and a warning) when the agent is
  /// not on the mesh, false when no mesh point is near target.
  bool SetDestination(const Vector3& target);
  /// The point the agent is going to, on the mesh.
  Vector3 Destination() const { return destination_; }
  /// Stops following the path and forgets the destination.
  void ResetPath();
  /// Moves the agent to the mesh point nearest position, keeping its destination; false when
  /// no mesh point is near.
  bool Warp(const Vector3& position);

  /// The agent stands on a navigation mesh polygon.
  bool IsOnNavMesh() const;
  /// A path is being planned.
  bool PathPending() const;
  /// The agent has a planned path (kept after arrival until ResetPath or a new destination).
  bool HasPath() const { return hasPath_; }
  /// Partial once a planned path ends short of the destination; invalid without a destination or
  /// when planning failed; complete otherwise (also while planning).
  NavMeshPathStatus PathStatus() const;
  /// Metres along the path to the destination; 0 without a path, infinity off the mesh.
  float RemainingDistance() const;
  /// The velocity the agent wants this step, after avoidance.
  Vector3 DesiredVelocity() const { return desiredVelocity_; }
  Vector3 Velocity() const { return velocity_; }
  /// A stopped agent keeps its path but does not move along it.
  bool IsStopped() const { return stopped_; }
  void SetIsStopped(bool stopped) { stopped_ = stopped; }
  /// The agent's simulated position (its object's position when updatePosition is set).
  Vector3 NextPosition() const;
  /// Moves the simulated position over the mesh surface towards position (for owners that move
  /// the object themselves with updatePosition off).
  void SetNextPosition(const Vector3& position);

  /// The agent has reached an off-mesh link of its path and is crossing it or waiting on it.
  bool IsOnOffMeshLink() const { return onLink_; }
  /// The link being crossed (valid false when none).
  const OffMeshLinkData& CurrentOffMeshLinkData() const { return linkData_; }
  /// Ends the crossing at once: the agent (and its object, with updatePosition) is put at the
  /// link's end and walks on along its path. Nothing happens off a link.
  void CompleteOffMeshLink();

 private:
  friend class NavMeshSystem;
  NavMeshSystem* system_ = nullptr;
  int crowdIndex_ = -1;
  int filterSlot_ = 0;
  bool hasDestination_ = false;
  bool hasPath_ = false;
  bool stopped_ = false;
  bool arrived_ = false;
  bool warnedOffMesh_ = false;
  bool written_ = false;
  bool onLink_ = false;
  // On a link: heading for its start (false) or its end (true).
  bool linkLeg_ = false;
  OffMeshLinkData linkData_;
  Vector3 destination_;
  Vector3 lastWritten_;
  Vector3 velocity_;
  Vector3 desiredVelocity_;
  // RemainingDistance until the crowd or the path changes.
  mutable bool remainingKnown_ = false;
  mutable float remaining_ = 0;
};

}  // namespace engine
