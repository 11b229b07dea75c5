#pragma once
// A pedestrian: walks the navigation mesh to the points its owner sends it to and says when it
// got there (or cannot), handles road crossings itself (waits on the kerb until the crossing
// opens), jumps aside when a moving body hits it and runs when a weapon hits it.
#include <string>

#include "core/hittable.h"
#include "engine/animation/human_body_bones.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"
#include "engine/runtime/world_event.h"

namespace engine {
class Animator;
class NavMeshAgent;
class NavMeshObstacle;
class Rigidbody;
class SkinnedMeshRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

class CrosswalkLine;

class Citizen : public engine::Behaviour, public Hittable {
 public:
  /// Metres added to the agent's stopping distance when testing arrival.
  static constexpr float STOPPING_DISTANCE_OFFSET = 0.5f;
  /// The animator's speed parameter.
  static constexpr const char* SPEED_PARAMETER = "speed";

  /// The authored damage flags, put back on every use of a pooled copy.
  struct DamageState {
    bool hittable = false;
    bool haveDodge = true;
    bool haveHitRun = true;
  };
  /// Names of the animator parameters the pedestrian drives.
  struct AnimationConfig {
    std::string speedParameter = SPEED_PARAMETER;
  };

  // Settings.
  /// Moves with its agent; when false it stands as a navigation obstacle.
  bool walkable = true;
  /// Keep the agent's area mask while crossing.
  bool useSharedWalkableMask = false;
  /// Walking speed, m/s; also the unit of the animator's speed.
  float walkSpeed = 1;
  /// Speed when running away or hurrying over a crossing that closed, m/s.
  float runSpeed = 2;
  /// Weapon hits have an effect.
  bool hittable = false;
  /// Jumps aside when a moving body hits it.
  bool haveDodge = true;
  /// Runs when hit by a weapon.
  bool haveHitRun = true;
  /// Blob shadow; the first sprite under the pedestrian when unset.
  engine::Ref<engine::SpriteRenderer> shadowSprite;

  DamageState initDamageState;
  AnimationConfig animationConfig;

  // State.
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::NavMeshObstacle> obstacle;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SkinnedMeshRenderer> skin;
  /// Destination to resume after a crossing, a dodge or a period off the mesh; zero when none.
  engine::Vector3 mainDestination;
  /// Where the pedestrian stood when it reached a crossing.
  engine::Vector3 tempPosition;
  /// Far end of the crossing in use.
  engine::Vector3 crosswalkDestination;
  /// The crossing waited at or in use, or none.
  engine::Ref<::CrosswalkLine> CrosswalkLine;
  bool IsWaitingCrosswalk = false;
  bool IsPassingCrosswalk = false;
  bool dodge = false;
  /// After a dodge: stand until no camera sees the pedestrian.
  bool returnOnRoad = false;
  /// Running away after a weapon hit.
  bool running = false;

  /// (pedestrian, destination): arrived; raised every frame while it stands there.
  engine::Event<Citizen*, engine::Vector3> onReachDestination;
  /// The path to the destination is only partial.
  engine::Event<Citizen*> onRequestDestination;
  /// Death events; nothing in free play raises them.
  engine::Event<Citizen*> onDead;
  static inline engine::WorldEvent<Citizen*> onCitizenDead;

  bool IsOnCrosswalk() const { return static_cast<bool>(CrosswalkLine); }
  /// Agent speed in units of walkSpeed.
  float Speed() const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// Makes a pooled copy fresh: no crossing, animator on, shadow on, no route, no listeners.
  virtual void Refresh();
  /// Runs on (keeping its destination), allowed to cut across roads.
  virtual void RunAway(engine::Transform* from);
  /// Starts the jump aside from a body that hit it.
  virtual void Dodge(engine::Rigidbody& body);
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// A weapon hit: runs when hittable and haveHitRun.
  void Hit(engine::Component* weapon, engine::GameObject* hitter) override;
  void Update() override;
  virtual void OnCrosswalkStateChanged(::CrosswalkLine* line, bool canPass);
  virtual void OnWaitingCrosswalk(::CrosswalkLine* line);
  virtual void OnStartPassingCrosswalk(::CrosswalkLine* line);
  virtual void OnExitCrosswalk(::CrosswalkLine* line);
  virtual void UpdateAnimator();
  /// Sends the agent there, or keeps the point until the agent is back on the mesh.
  virtual void MoveToPosition(const engine::Vector3& point);
  virtual void OnReachDestination(const engine::Vector3& destination);
  virtual void OnRequestNewDestination();

  /// No path, no destinations, no routines, not dodging or running; leaves any crossing.
  void ClearRoute();
  void SetWalkableArea(int areaMask);
  /// Mission people: sets the three damage flags and makes the body kinematic.
  void SetForMission(bool hit, bool dodgeOn, bool run);
  void KinematicRigidbody(bool kinematic);
  /// The animator's bone, or null without animator.
  engine::Transform* GetBoneTransform(engine::HumanBodyBones bone) const;
  void ClearOnReachDestination() { onReachDestination.Clear(); }

 private:
  engine::Routine DodgeRoutine(engine::Ref<engine::Rigidbody> body);
  void SubscribeLine(::CrosswalkLine& line);
  void UnsubscribeLine();
  void SetAgentEnabled(bool enabled);
  int PedestrianMask() const;
  int TrafficMask() const;

  // MoveToPosition kept its point in mainDestination for want of an agent on the mesh.
  bool destinationWaits_ = false;
  engine::Ref<::CrosswalkLine> subscribedLine_;
  int lineToken_ = 0;
};

/// On a child collider of a pedestrian: knows its pedestrian; contacts do nothing here.
class CitizenCollisionDetector final : public engine::Behaviour {
 public:
  engine::Ref<Citizen> citizen;
  void Awake() override;
};
