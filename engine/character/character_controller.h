#pragma once
// A walking character's capsule, moved by code rather than by forces. Move sweeps the upright
// capsule through the physics world, sliding along walls, climbing steps up to stepOffset,
// refusing slopes steeper than slopeLimit and keeping to the ground when walking down.
// The capsule is also a collider of a kinematic body (added when the object has none), so
// other bodies, queries and triggers see it; its own moves never hit it.
#include <vector>

#include "engine/character/collision_flags.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class PhysicsWorld;

class CharacterController : public Collider {
 public:
  /// Capsule height, caps included (metres).
  float height = 2.0f;
  float radius = 0.5f;
  /// Capsule centre in the object's space.
  Vector3 center;
  /// Gap kept between the capsule and what it touches.
  float skinWidth = 0.08f;
  /// Steepest ground (degrees from level) the character walks up.
  float slopeLimit = 45.0f;
  /// Highest ledge climbed without jumping (metres).
  float stepOffset = 0.3f;
  /// Moves shorter than this are skipped.
  float minMoveDistance = 0.001f;
  /// Whether other bodies and queries meet this capsule.
  bool detectCollisions = true;

  /// Moves by `motion` (world space, metres) and tells which parts of the capsule touched.
  CollisionFlags Move(const Vector3& motion);
  /// Moves at `speed` (metres per second; its vertical part is ignored) with gravity, over
  /// this frame's time step. Returns whether the character is on the ground.
  bool SimpleMove(const Vector3& speed);

  /// Whether the last move touched ground below.
  bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
  /// The last move's displacement over its time step.
  Vector3 velocity() const { return velocity_; }
  CollisionFlags collisionFlags() const { return flags_; }
  /// Normal of the ground the last move stood on (up when there was none).
  Vector3 groundNormal() const { return groundNormal_; }

  ColliderShape Shape() override;
  void Describe(Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  enum class Pass { Up, Side, Down };
  struct Attempt {
    Vector3 position;
    CollisionFlags flags = CollisionFlags::None;
    Vector3 groundNormal = Vector3::up;
    Collider* ground = nullptr;
    RaycastHit groundHit;
    std::vector<ControllerColliderHit> hits;
  };

  bool CheckSettings();
  void ApplyDetectCollisions();
  Attempt Run(const Vector3& start, const Vector3& motion, bool step, bool snap);
  Vector3 Slide(const Vector3& start, Vector3 move, Pass pass, Attempt& out);
  bool Cast(const Vector3& position, const Vector3& direction, float distance, RaycastHit& hit);
  void Record(const RaycastHit& hit, const Vector3& direction, float length, Pass pass, Attempt& out);
  bool Walkable(const Vector3& normal) const;
  bool StandsOnWalkable(const RaycastHit& hit, const Vector3& along, const Vector3& start);
  /// Bottom and top sphere centres of the capsule when the object is at `position`.
  void Ends(const Vector3& position, Vector3& bottom, Vector3& top) const;

  CollisionFlags flags_ = CollisionFlags::None;
  Vector3 velocity_;
  Vector3 groundNormal_ = Vector3::up;
  float fallSpeed_ = 0;
  bool inWorld_ = true;
  // Last good settings (bad ones are logged and replaced), and whether a bad move was logged.
  float goodHeight_ = 2.0f;
  float goodRadius_ = 0.5f;
  float goodSkin_ = 0.08f;
  float goodSlope_ = 45.0f;
  float goodStep_ = 0.3f;
  Vector3 goodCenter_;
  bool badMotionLogged_ = false;
};

}  // namespace engine
