#include "engine/character/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

// Enough bounces for a corner between two walls and the floor.
constexpr int kSlideIterations = 4;
// Shorter leftovers of a move are dropped.
constexpr float kTinyMove = 1e-5f;
// A stepped move that ends higher than this above the start has climbed something.
constexpr float kClimbTolerance = 1e-3f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// --- settings ---

bool CharacterController::CheckSettings() {
  bool ok = true;
  auto keep = [&](float& value, float& good, bool valid, const char* name) {
    if (valid) {
      good = value;
      return;
    }
    Debug::LogError("CharacterController on {0}: {1} {2} is invalid, kept {3}", Name(), name, value, good);
    value = good;
    ok = false;
  };
  keep(radius, goodRadius_, std::isfinite(radius) && radius > 0, "radius");
  keep(height, goodHeight_, std::isfinite(height) && height > 0, "height");
  keep(skinWidth, goodSkin_, std::isfinite(skinWidth) && skinWidth >= 0, "skinWidth");
  keep(slopeLimit, goodSlope_, std::isfinite(slopeLimit) && slopeLimit >= 0 && slopeLimit <= 90, "slopeLimit");
  keep(stepOffset, goodStep_, std::isfinite(stepOffset) && stepOffset >= 0, "stepOffset");
  if (!Finite(center)) {
    Debug::LogError("CharacterController on {0}: center is not finite, kept the last good one", Name());
    center = goodCenter_;
    ok = false;
  }
  goodCenter_ = center;
  return ok;
}

ColliderShape CharacterController::Shape() {
  CheckSettings();
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = std::max(height, 2 * radius);
  s.direction = 1;
  return s;
}

void CharacterController::Describe(Fields& f) {
  Collider::Describe(f);
  f("height", height);
  f("radius", radius);
  f("center", center);
  f("skinWidth", skinWidth);
  f("slopeLimit", slopeLimit);
  f("stepOffset", stepOffset);
  f("minMoveDistance", minMoveDistance);
  f("detectCollisions", detectCollisions);
}

// --- lifecycle ---

void CharacterController::Awake() {
  // Triggers and other bodies only meet a capsule that belongs to a body; a kinematic one
  // follows the transform and lets the moves ignore the controller's own capsule.
  if (attachedRigidbody()) return;
  auto& body = gameObject().AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  body.constraints = RigidbodyConstraints::FreezeRotation;
}

void CharacterController::OnEnable() {
  Collider::OnEnable();
  inWorld_ = true;
  ApplyDetectCollisions();
}

void CharacterController::FixedUpdate() { ApplyDetectCollisions(); }

void CharacterController::ApplyDetectCollisions() {
  if (!IsActiveAndEnabled() || detectCollisions == inWorld_) return;
  auto& physics = gameObject().world().GetSystem<PhysicsWorld>();
  if (detectCollisions)
    physics.AddCollider(*this);
  else
    physics.RemoveCollider(*this);
  inWorld_ = detectCollisions;
}

// --- geometry and queries ---

void CharacterController::Ends(const Vector3& position, Vector3& bottom, Vector3& top) const {
  // The capsule stays upright whatever the object's rotation; only its centre turns.
  Vector3 c = position + transform().Rotation() * center;
  float half = std::max(0.0f, height * 0.5f - radius);
  bottom = c - Vector3::up * half;
  top = c + Vector3::up * half;
}

bool CharacterController::Cast(const Vector3& position, const Vector3& direction, float distance, RaycastHit& hit) {
  Vector3 bottom, top;
  Ends(position, bottom, top);
  auto& physics = gameObject().world().GetSystem<PhysicsWorld>();
  int mask = physics.CollisionMask(gameObject().Layer());
  return physics.CapsuleCast(bottom, top, radius, direction, &hit, distance, mask, QueryTriggerInteraction::Ignore,
                             attachedRigidbody());
}

bool CharacterController::Walkable(const Vector3& normal) const {
  // Walls stay walls even with a 90 degree limit.
  return normal.y > 1e-3f && normal.y >= std::cos(slopeLimit * Mathf::Deg2Rad) - 1e-4f;
}

bool CharacterController::StandsOnWalkable(const RaycastHit& hit, const Vector3& along, const Vector3& start) {
  if (Walkable(hit.normal)) return true;
  // The capsule's round bottom meets a ledge's edge at a slant; the face just past the edge
  // tells a step from a steep slope.
  constexpr float kAbove = 0.05f, kPast = 0.01f;
  Vector3 origin = hit.point + Vector3::up * kAbove + along * kPast;
  auto& physics = gameObject().world().GetSystem<PhysicsWorld>();
  int mask = physics.CollisionMask(gameObject().Layer());
  RaycastHit face;
  if (!physics.Raycast(origin, Vector3::down, &face, kAbove * 2, mask, QueryTriggerInteraction::Ignore,
                       attachedRigidbody()))
    return false;
  // Only a face within a step's height of where the move started can be stepped onto: a higher
  // one is an edge the capsule merely leans on.
  float feet = start.y + center.y - height * 0.5f;
  return face.distance > 1e-4f && Walkable(face.normal) && face.point.y <= feet + stepOffset + skinWidth;
}

void CharacterController::Record(const RaycastHit& hit, const Vector3& direction, float length, Pass pass,
                                 Attempt& out) {
  ControllerColliderHit h;
  h.controller = this;
  h.collider = hit.collider;
  h.point = hit.point;
  h.normal = hit.normal;
  h.moveDirection = direction;
  h.moveLength = length;
  out.hits.push_back(h);
  CollisionFlags flag = CollisionFlags::Sides;
  if (pass == Pass::Up)
    flag = CollisionFlags::Above;
  else if (pass == Pass::Down)
    flag = hit.normal.y > 0 ? CollisionFlags::Below : CollisionFlags::Sides;
  else if (Walkable(hit.normal))
    flag = CollisionFlags::Below;
  else if (hit.normal.y < -0.5f)
    flag = CollisionFlags::Above;
  out.flags |= flag;
  if (flag == CollisionFlags::Below) {
    out.ground = hit.collider;
    out.groundHit = hit;
    out.groundNormal = hit.normal;
  }
}

// --- moving ---

Vector3 CharacterController::Slide(const Vector3& start, Vector3 move, Pass pass, Attempt& out) {
  Vector3 pos = start;
  Vector3 firstNormal;
  bool haveFirst = false;
  for (int i = 0; i < kSlideIterations; ++i) {
    float dist = move.magnitude();
    if (dist < kTinyMove) break;
    Vector3 dir = move / dist;
    RaycastHit hit;
    if (!Cast(pos, dir, dist + skinWidth * 5, hit)) {
      pos += move;
      break;
    }
    // Keep the skin measured along the surface normal, so that slanted approaches stop as
    // far from a wall as straight ones (grazing ones a little nearer).
    float approach = std::max(-Vector3::Dot(dir, hit.normal), 0.2f);
    float reach = hit.distance - skinWidth / approach;
    if (reach >= dist) {
      pos += move;
      break;
    }
    float travel = std::max(reach, 0.0f);
    pos += dir * travel;
    Record(hit, dir, travel, pass, out);
    Vector3 n = hit.normal;
    if (pass == Pass::Up) break;                     // a ceiling ends the rise
    if (pass == Pass::Down && Walkable(n)) break;    // landed
    if (pass == Pass::Side && !Walkable(n)) {
      // Too steep to walk up: push back level, as a wall would.
      n.y = 0;
      float m = n.magnitude();
      if (m < 1e-4f) break;
      n = n / m;
    }
    Vector3 rest = move - dir * travel;
    rest = rest - n * Vector3::Dot(rest, n);
    if (haveFirst && Vector3::Dot(rest, firstNormal) < 0) {
      // Wedged between two surfaces: only the crease between them is free.
      Vector3 crease = Vector3::Cross(firstNormal, n);
      float m = crease.magnitude();
      if (m < 1e-4f) break;
      crease = crease / m;
      rest = crease * Vector3::Dot(rest, crease);
    }
    if (!haveFirst) {
      firstNormal = n;
      haveFirst = true;
    }
    move = rest;
  }
  return pos;
}

CharacterController::Attempt CharacterController::Run(const Vector3& start, const Vector3& motion, bool step,
                                                      bool snap) {
  Attempt a;
  Vector3 pos = start;
  float rise = std::max(motion.y, 0.0f);
  float fall = std::max(-motion.y, 0.0f);
  float lift = step ? std::min(stepOffset, height) : 0.0f;

  // Up: the asked rise plus the step height, as far as the ceiling allows. Only a ceiling
  // that stops the asked rise counts as a hit.
  if (rise + lift > 0) {
    RaycastHit hit;
    float want = rise + lift;
    if (Cast(pos, Vector3::up, want + skinWidth, hit)) {
      float travel = std::clamp(hit.distance - skinWidth, 0.0f, want);
      pos += Vector3::up * travel;
      if (travel < rise) Record(hit, Vector3::up, travel, Pass::Up, a);
    } else {
      pos += Vector3::up * want;
    }
  }
  float lifted = std::max(0.0f, pos.y - start.y - rise);

  Vector3 across(motion.x, 0, motion.z);
  pos = Slide(pos, across, Pass::Side, a);

  // Down: the asked fall plus the step height taken.
  float drop = fall + lifted;
  bool landed = false;
  if (drop > 0) {
    size_t before = a.hits.size();
    pos = Slide(pos, Vector3::down * drop, Pass::Down, a);
    for (size_t i = before; i < a.hits.size(); ++i) landed = landed || a.hits[i].normal.y > 0;
  }
  // Walking down stairs or a slope keeps to the ground within a step's height.
  // Off a ledge's edge the round bottom may first slip down the edge.
  if (snap && !landed && stepOffset > 0) {
    Attempt probe;
    Vector3 end = Slide(pos, Vector3::down * stepOffset, Pass::Down, probe);
    bool ground = std::any_of(probe.hits.begin(), probe.hits.end(),
                              [&](const ControllerColliderHit& h) { return Walkable(h.normal); });
    if (ground) {
      pos = end;
      a.flags |= probe.flags;
      a.ground = probe.ground;
      a.groundHit = probe.groundHit;
      a.groundNormal = probe.groundNormal;
      a.hits.insert(a.hits.end(), probe.hits.begin(), probe.hits.end());
    }
  }
  a.position = pos;
  return a;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!Finite(motion)) {
    if (!badMotionLogged_)
      Debug::LogError("CharacterController on {0}: motion ({1}, {2}, {3}) is not finite; move ignored", Name(),
                      motion.x, motion.y, motion.z);
    badMotionLogged_ = true;
    return flags_;
  }
  badMotionLogged_ = false;
  CheckSettings();
  ApplyDetectCollisions();
  if (!std::isfinite(minMoveDistance) || motion.magnitude() < minMoveDistance) {
    velocity_ = Vector3::zero;
    return flags_;
  }

  Transform& t = transform();
  Vector3 start = t.Position();
  bool wasGrounded = isGrounded();
  Vector3 across(motion.x, 0, motion.z);
  bool snap = wasGrounded && motion.y <= 0;
  bool step = snap && stepOffset > 0 && across.sqrMagnitude() > kTinyMove * kTinyMove;
  Attempt a = Run(start, motion, step, snap);
  if (step && a.position.y - start.y > kClimbTolerance) {
    // Climbing is allowed only onto ground that could be walked on.
    bool onGround = HasFlag(a.flags, CollisionFlags::Below) && a.ground &&
                    StandsOnWalkable(a.groundHit, across.normalized(), start);
    if (!onGround) a = Run(start, motion, false, snap);
  }

  t.SetPosition(a.position);
  flags_ = a.flags;
  groundNormal_ = HasFlag(flags_, CollisionFlags::Below) ? a.groundNormal : Vector3::up;
  float dt = Time::deltaTime();
  velocity_ = dt > 0 ? (a.position - start) / dt : Vector3::zero;

  // Tell the object's behaviours; a handler may destroy this controller or what was hit.
  if (!a.hits.empty()) {
    Ref<CharacterController> self(*this);
    std::vector<Ref<Behaviour>> receivers;
    for (auto& comp : gameObject().Components())
      if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->IsDestroyRequested()) receivers.emplace_back(b);
    std::vector<Ref<Collider>> hitColliders;
    for (auto& h : a.hits) hitColliders.emplace_back(h.collider);
    for (size_t i = 0; i < a.hits.size(); ++i) {
      for (auto& r : receivers) {
        if (!self) return a.flags;
        if (!hitColliders[i]) break;
        if (r && r->IsActiveAndEnabled()) r->OnControllerColliderHit(a.hits[i]);
      }
    }
  }
  return a.flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  if (!Finite(speed)) {
    if (!badMotionLogged_)
      Debug::LogError("CharacterController on {0}: speed ({1}, {2}, {3}) is not finite; move ignored", Name(), speed.x,
                      speed.y, speed.z);
    badMotionLogged_ = true;
    return isGrounded();
  }
  float dt = Time::deltaTime();
  float gravity = gameObject().world().GetSystem<PhysicsWorld>().Gravity().y;
  if (isGrounded()) fallSpeed_ = 0;
  fallSpeed_ += gravity * dt;
  Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  return isGrounded();
}

}  // namespace engine
