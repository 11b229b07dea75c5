/*
 * Runs a pedestrian frame by frame: Update takes it through walking, waiting at a crossing,
 * passing it, dodging and standing off the mesh. MoveToPosition feeds the agent; when the agent
 * meets an off-mesh link, the line on that link decides, by its event or its AvailableToCross
 * flag, when OnCrosswalkStateChanged lets the walk go on. mainDestination keeps the goal while a
 * crossing borrows the agent's destination, and areaMask is widened for the same time. Agent and
 * obstacle are switched in opposite directions. Awake must come before OnEnable, which uses both
 * without a null test.
 */
#include "city/citizen.h"

#include <cmath>

#include "city/city_life_settings.h"
#include "city/crosswalk_line.h"
#include "core/game_timer.h"
#include "engine/animation/animator.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/off_mesh_link.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/render/mesh.h"  // skinned_mesh_renderer.h needs it whole
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/time.h"

namespace {
constexpr const char* STAGE_PARAMETER = "stage";
constexpr const char* DODGE_TRIGGER = "dodge";
constexpr const char* AWAKE_TRIGGER = "awake";
constexpr int DODGE_STAGE = 4;
constexpr float DODGE_DISTANCE = 1.5f;
constexpr float DODGE_TIME = 0.23f;
// Below this Speed a waiting pedestrian turns to face the far kerb.
constexpr float STANDING_SPEED = 0.3f;

bool IsZero(const engine::Vector3& v) { return v == engine::Vector3::zero; }
}  // namespace

// A ratio, not m/s: moving at 1 m/s with walkSpeed 2 gives 0.5. The early zero also avoids
// dividing by a walkSpeed of 0.
float Citizen::Speed() const {
  if (!agent || walkSpeed <= 0) return 0;
  return agent->Velocity().magnitude() / walkSpeed;
}

// Without settings -1 has all bits set, so the agent may use every area.
int Citizen::PedestrianMask() const {
  const CityLifeSettings* settings = CityLifeSettings::Instance();
  return settings ? settings->citizenConfig.navMeshAgentConfig.walkableMask : -1;
}

// The fallback of 0 adds nothing when it is or-ed with the pedestrian mask.
int Citizen::TrafficMask() const {
  const CityLifeSettings* settings = CityLifeSettings::Instance();
  return settings ? settings->trafficConfig.navMeshAgentConfig.walkableMask : 0;
}

void Citizen::Awake() {
  // Taken before other calls change the flags. OnEnable copies them back on each activation, so a
  // change that must last goes into initDamageState.
  initDamageState = {hittable, haveDodge, haveHitRun};
  animator.Reset(GetComponentInChildren<engine::Animator>(true));
  skin.Reset(GetComponentInChildren<engine::SkinnedMeshRenderer>(true));
  auto* a = GetComponent<engine::NavMeshAgent>();
  if (!a) a = &gameObject().AddComponent<engine::NavMeshAgent>();
  agent.Reset(a);
  auto* o = GetComponent<engine::NavMeshObstacle>();
  if (!o) {
    o = &gameObject().AddComponent<engine::NavMeshObstacle>();
    // The agent is the one that moves at first; an added obstacle stays off until OnEnable chooses
    // between them by walkable.
    o->SetEnabled(false);
  }
  obstacle.Reset(o);
  o->shape = engine::NavMeshObstacleShape::Capsule;
  o->radius = a->radius;
  o->height = a->height;
  // Centres the capsule on the agent's body: with baseOffset 0 and height 2 the centre lies 1
  // above the pivot.
  o->center = engine::Vector3(0, a->baseOffset + a->height / 2, 0);
  CrosswalkLine.Reset(nullptr);
  IsWaitingCrosswalk = IsPassingCrosswalk = false;
  if (!shadowSprite) shadowSprite.Reset(GetComponentInChildren<engine::SpriteRenderer>(true));
}

void Citizen::OnEnable() {
  if (const CityLifeSettings* settings = CityLifeSettings::Instance())
    settings->citizenConfig.navMeshAgentConfig.ApplyConfig(*agent);
  obstacle->SetEnabled(!walkable);
  agent->SetEnabled(walkable);
  hittable = initDamageState.hittable;
  haveDodge = initDamageState.haveDodge;
  haveHitRun = initDamageState.haveHitRun;
  // Undoes the kinematic body that SetForMission leaves behind.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = false;
}

void Citizen::OnDisable() {
  // This can cut DodgeRoutine off before it resets dodge, and a flag left set would stop Update at
  // its first line.
  StopAllRoutines();
  dodge = false;
  ClearRoute();
  if (agent) agent->SetEnabled(false);
}

void Citizen::Refresh() {
  // The route goes first: ClearRoute leaves the crossing and narrows a mask widened for it.
  ClearRoute();
  if (animator) {
    animator->SetEnabled(true);
    animator->ResetTrigger(AWAKE_TRIGGER);
  }
  if (shadowSprite) shadowSprite->SetEnabled(true);
  // Owners have to subscribe after Refresh, because their earlier listeners go here.
  onReachDestination.Clear();
  onRequestDestination.Clear();
  onDead.Clear();
}

void Citizen::ClearRoute() {
  if (agent && agent->HasPath()) agent->ResetPath();
  mainDestination = engine::Vector3::zero;
  destinationWaits_ = false;
  crosswalkDestination = engine::Vector3::zero;
  StopAllRoutines();
  dodge = returnOnRoad = running = false;
  // A pedestrian taken off its route leaves its crossing too: a line that opens later must not
  // send it anywhere, and the wider mask of the crossing goes with it.
  const bool widened = (IsWaitingCrosswalk || IsPassingCrosswalk) && !useSharedWalkableMask;
  // The crossing flags were read into widened beforehand, since the next lines clear them and the
  // mask is narrowed only if they were set.
  UnsubscribeLine();
  CrosswalkLine.Reset(nullptr);
  IsWaitingCrosswalk = IsPassingCrosswalk = false;
  if (widened && agent) agent->areaMask = PedestrianMask();
}

// A crossing replaces this mask unless useSharedWalkableMask is set: on leaving, PedestrianMask is
// put back, not the value given here.
void Citizen::SetWalkableArea(int areaMask) {
  if (agent) agent->areaMask = areaMask;
}

// Running has no direction of its own. The flag makes Update raise the speed, the wider mask opens
// the roads to path planning, and the goal is saved in mainDestination for when the agent is
// switched on again.
void Citizen::RunAway(engine::Transform* /*from*/) {
  running = true;
  if (agent) {
    agent->areaMask = PedestrianMask() | TrafficMask();
    mainDestination = agent->Destination();
  }
}

// The routine runs up to its first co_await inside this call, so the pedestrian has already jumped
// when it returns.
void Citizen::Dodge(engine::Rigidbody& body) { StartRoutine(DodgeRoutine(engine::Ref<engine::Rigidbody>(&body))); }

engine::Routine Citizen::DodgeRoutine(engine::Ref<engine::Rigidbody> body) {
  // A further contact during the pause must not move it another step back.
  if (dodge) co_return;
  dodge = true;
  returnOnRoad = false;
  engine::Transform& t = transform();
  if (body) {
    engine::Vector3 v = body->Velocity();
    // Sideways to the body's horizontal motion; a body moving only vertically leaves the facing.
    const engine::Vector3 side = engine::Vector3(v.z, 0, -v.x).normalized();
    const engine::Vector3 toMe = (t.Position() - body->Position()).normalized();
    // Faces the body's path, so that the step backwards leads away from it. A body moving along +x
    // gives side (0, 0, -1); a pedestrian at lower z has a positive dot, turns to +z and jumps
    // towards lower z. A dot of 0 takes the same branch as a positive one.
    if (!IsZero(side)) t.SetForward(engine::Vector3::Dot(side, toMe) < 0 ? side : side * -1.0f);
  }
  t.SetPosition(t.Position() - t.Forward() * DODGE_DISTANCE);
  // The jump takes it out of the way: it keeps none of the push.
  if (auto* own = GetComponent<engine::Rigidbody>(); own && !own->isKinematic) {
    own->SetVelocity(engine::Vector3::zero);
    own->SetAngularVelocity(engine::Vector3::zero);
  }
  if (animator) {
    animator->SetInteger(STAGE_PARAMETER, DODGE_STAGE);
    animator->ResetTrigger(DODGE_TRIGGER);
    animator->SetTrigger(DODGE_TRIGGER);
  }
  // An enabled agent would go on steering the transform during the pause.
  SetAgentEnabled(false);
  co_await engine::Wait::Seconds(DODGE_TIME);
  if (animator) {
    // A trigger that no transition consumed would stay set and could start the dodge again later.
    animator->ResetTrigger(DODGE_TRIGGER);
    animator->SetFloat(animationConfig.speedParameter, 0);
    animator->SetInteger(STAGE_PARAMETER, 0);
  }
  dodge = false;
  if (running)
    SetAgentEnabled(true);
  else
    returnOnRoad = true;
}

void Citizen::OnCollisionEnter(const engine::Collision& collision) {
  // Contacts with scenery that has no rigidbody end here, as a dodge needs a body whose velocity
  // it can read.
  if (!haveDodge || !collision.collider() || !collision.rigidbody()) return;
  const CityLifeSettings* settings = CityLifeSettings::Instance();
  const int mask = settings ? settings->citizenConfig.collisionMask : -1;
  // The layer picks one bit: layer 10 tests 1024. The & 31 keeps the shift within the 32 bits of
  // an int, and the mask of -1 used without settings accepts each layer.
  if (!(mask & (1 << (collision.collider()->gameObject().Layer() & 31)))) return;
  if (!gameObject().ActiveInHierarchy()) return;
  Dodge(*collision.rigidbody());
}

void Citizen::Hit(engine::Component* /*weapon*/, engine::GameObject* hitter) {
  if (hittable && haveHitRun) RunAway(hitter ? &hitter->transform() : nullptr);
}

void Citizen::Update() {
  if (dodge) return;
  if (returnOnRoad) {
    // Without a skin the wait ends at once.
    if (skin && skin->IsVisible()) return;
    returnOnRoad = false;
  }
  const float dt = engine::Time::deltaTime();
  if (walkable) {
    // The agent was switched off by a dodge or for being off the mesh. A zero mainDestination
    // means there is nothing to resume. The remaining steps wait for the next frame.
    if (!agent->Enabled()) {
      SetAgentEnabled(true);
      if (!IsZero(mainDestination)) MoveToPosition(mainDestination);
      return;
    }
    // Switched off here and on again by the branch above a frame later, so a pedestrian off the
    // mesh tries to get back every second frame.
    if (!agent->IsOnNavMesh()) {
      SetAgentEnabled(false);
      return;
    }
    // The agent can come onto the mesh without being enabled again (its object was moved there).
    if (destinationWaits_) MoveToPosition(mainDestination);
    // Second half of reaching a crossing. In an earlier frame the link branch below noted the line
    // and completed the link, which puts the agent at the far end; OnWaitingCrosswalk now warps it
    // back to tempPosition.
    if (CrosswalkLine && !agent->IsOnOffMeshLink() && !IsWaitingCrosswalk && !IsPassingCrosswalk) {
      IsWaitingCrosswalk = true;
      ::CrosswalkLine* line = CrosswalkLine.Get();
      OnWaitingCrosswalk(line);
      SubscribeLine(*line);
      // The event reports changes, so a line that is already open has to be applied by hand or the
      // pedestrian would wait for its next change.
      if (line->AvailableToCross) OnCrosswalkStateChanged(line, true);
    }
    if (agent->IsOnOffMeshLink()) {
      const engine::OffMeshLinkData& link = agent->CurrentOffMeshLinkData();
      ::CrosswalkLine* line = link.offMeshLink ? link.offMeshLink->GetComponent<::CrosswalkLine>() : nullptr;
      // Passing, the pedestrian walks its crossing's link over the road instead of being put
      // on the far kerb.
      if (!(IsPassingCrosswalk && line && line == CrosswalkLine.Get())) {
        // line is null for a link without a crossing component; the agent is then put across with
        // no waiting.
        CrosswalkLine.Reset(line);
        crosswalkDestination = link.endPos;
        // Read before CompleteOffMeshLink moves the agent, because this is where the wait will
        // take place.
        tempPosition = transform().Position();
        agent->CompleteOffMeshLink();
      }
    }
    const bool hurry = (IsPassingCrosswalk && CrosswalkLine && !CrosswalkLine->AvailableToCross) || running;
    // Closes 2 * dt of the gap each frame: at 60 frames a second, going from 1 to 2, the first
    // step adds 0.033 and the next 0.032. Slowing down to walkSpeed happens at once.
    agent->speed = hurry ? engine::Mathf::Lerp(agent->speed, runSpeed, 2 * dt) : walkSpeed;
  }
  UpdateAnimator();
  if (walkable && agent->HasPath()) {
    // The timer spaces the requests out, and a frame that asks does not also report an arrival.
    if (GameTimer::LongUpdateInterval() && agent->PathStatus() == engine::NavMeshPathStatus::PathPartial) {
      OnRequestNewDestination();
    } else if (!agent->PathPending() &&
               agent->RemainingDistance() <= agent->stoppingDistance + STOPPING_DISTANCE_OFFSET) {
      // A path still being planned has no remaining distance yet.
      if (IsOnCrosswalk()) {
        // While a line is set, the agent's destination is the far end or the shuffle point, not
        // the owner's goal, so no arrival is raised.
        if (IsPassingCrosswalk) {
          // Off the crossing's link first, or its last metres would count as a new crossing.
          if (agent->IsOnOffMeshLink()) agent->CompleteOffMeshLink();
          ::CrosswalkLine* line = CrosswalkLine.Get();
          OnExitCrosswalk(line);
          CrosswalkLine.Reset(nullptr);
          IsPassingCrosswalk = false;
        } else if (IsWaitingCrosswalk && Speed() < STANDING_SPEED) {
          engine::Vector3 to = crosswalkDestination - transform().Position();
          to.y = 0;
          // acceleration serves as the turning rate: with 8 and a dt of 1/60 the facing moves
          // about 13% of the way per frame.
          const engine::Vector3 facing = engine::Vector3::Lerp(transform().Forward(), to.normalized(),
                                                               engine::Mathf::Clamp01(dt * agent->acceleration));
          // Opposite directions can cancel out to zero halfway, and a zero vector gives no facing.
          if (!IsZero(facing.normalized())) transform().SetForward(facing);
        }
      } else {
        OnReachDestination(agent->Destination());
      }
    }
  }
  // Applies a change of walkable made while enabled: turned off, the agent stops and the obstacle
  // takes its place.
  SetAgentEnabled(walkable);
}

// Acts on a real change only, so Update can call it each frame without restarting the agent.
void Citizen::SetAgentEnabled(bool enabled) {
  if (agent && agent->Enabled() != enabled) agent->SetEnabled(enabled);
  if (obstacle && obstacle->Enabled() == enabled) obstacle->SetEnabled(!enabled);
}

// lineToken_ belongs to a single line, so the old subscription goes first. The lambda holds this;
// OnDisable removes it through ClearRoute before the pedestrian goes away.
void Citizen::SubscribeLine(::CrosswalkLine& line) {
  UnsubscribeLine();
  subscribedLine_.Reset(&line);
  lineToken_ = line.onStateChanged.Subscribe([this](::CrosswalkLine* l, bool canPass) { OnCrosswalkStateChanged(l, canPass); });
}

void Citizen::UnsubscribeLine() {
  if (subscribedLine_) subscribedLine_->onStateChanged.Unsubscribe(lineToken_);
  subscribedLine_.Reset(nullptr);
  lineToken_ = 0;
}

void Citizen::OnCrosswalkStateChanged(::CrosswalkLine* line, bool canPass) {
  if (!canPass) return;
  // Only the crossing it waits at may send it over.
  if (!line || line != CrosswalkLine.Get() || !IsWaitingCrosswalk) return;
  // One opening is enough. If the line closes again during the passage, Update reads
  // AvailableToCross itself and hurries.
  UnsubscribeLine();
  IsWaitingCrosswalk = false;
  IsPassingCrosswalk = true;
  OnStartPassingCrosswalk(line);
}

void Citizen::OnWaitingCrosswalk(::CrosswalkLine* /*line*/) {
  transform().SetPosition(tempPosition);
  agent->Warp(tempPosition);
  // Saved before the shuffle below overwrites the agent's destination; OnExitCrosswalk sends it on
  // to this point.
  mainDestination = agent->Destination();
  if (!useSharedWalkableMask) agent->areaMask = PedestrianMask() | TrafficMask();
  // Shuffle on the spot while waiting.
  const engine::Vector3 here = transform().Position();
  // Up to 1 m on each axis, so the point lies at most about 1.41 m away.
  agent->SetDestination(here + engine::Vector3(engine::Random::Range(-1.0f, 1.0f), 0, engine::Random::Range(-1.0f, 1.0f)));
}

void Citizen::OnStartPassingCrosswalk(::CrosswalkLine* /*line*/) { agent->SetDestination(crosswalkDestination); }

void Citizen::OnExitCrosswalk(::CrosswalkLine* /*line*/) {
  if (!useSharedWalkableMask) agent->areaMask = PedestrianMask();
  agent->SetDestination(mainDestination);
}

void Citizen::UpdateAnimator() {
  if (!animator) return;
  animator->SetFloat(animationConfig.speedParameter, agent && agent->Enabled() ? Speed() : 0.0f);
}

void Citizen::MoveToPosition(const engine::Vector3& point) {
  // An agent that is off or off the mesh takes no destination, so the flag makes Update send the
  // point later. A call that gets through clears the flag, and an older point is not sent after
  // it.
  destinationWaits_ = !(agent && agent->Enabled() && agent->IsOnNavMesh());
  if (destinationWaits_)
    mainDestination = point;
  else
    agent->SetDestination(point);
}

void Citizen::OnReachDestination(const engine::Vector3& destination) { onReachDestination.Raise(this, destination); }

void Citizen::OnRequestNewDestination() { onRequestDestination.Raise(this); }

// Lasts until the next OnEnable, which puts back initDamageState and a non-kinematic body.
void Citizen::SetForMission(bool hit, bool dodgeOn, bool run) {
  hittable = hit;
  haveDodge = dodgeOn;
  haveHitRun = run;
  KinematicRigidbody(true);
}

void Citizen::KinematicRigidbody(bool kinematic) {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = kinematic;
}

engine::Transform* Citizen::GetBoneTransform(engine::HumanBodyBones bone) const {
  return animator ? animator->GetBoneTransform(bone) : nullptr;
}

void Citizen::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("walkable", walkable);
  f("useSharedWalkableMask", useSharedWalkableMask);
  f("walkSpeed", walkSpeed);
  f("runSpeed", runSpeed);
  f("hittable", hittable);
  f("haveDodge", haveDodge);
  f("haveHitRun", haveHitRun);
  f("shadowSprite", shadowSprite);
}

void CitizenCollisionDetector::Awake() {
  citizen.Reset(GetComponentInParent<Citizen>());
}
