/*
 * Forwards static queries and settings to the PhysicsWorld of whichever world is current at the
 * moment of the call. No state is kept here, so the functions follow a change of current world,
 * and a setting written through them goes to that world's system. Casts that report a hit pass the
 * address of the caller's RaycastHit, while the yes/no forms pass null. A linecast is first
 * rewritten as a raycast of limited length.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {
// Looked up on each call, because a reference kept from one world could outlive it. The result is
// a reference and cannot signal absence, so a world has to be current before these functions are
// used.
PhysicsWorld& Current() { return World::Current().GetSystem<PhysicsWorld>(); }
}  // namespace

Vector3 Physics::gravity() { return Current().Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { Current().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return Current().queriesHitTriggers; }
// This is the flag that queries fall back on when they are called with
// QueryTriggerInteraction::UseGlobal.
void Physics::SetQueriesHitTriggers(bool hit) { Current().queriesHitTriggers = hit; }
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  Current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return Current().GetIgnoreLayerCollision(layer1, layer2); }
void Physics::SyncTransforms() { Current().SyncTransforms(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The null hit pointer asks for the yes/no answer alone.
  return Current().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Current().Raycast(origin, direction, &hitInfo, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggerInteraction triggers) {
  // The segment's length becomes the distance limit: (0, 10, 0) to (0, 4, 0) gives direction (0,
  // -6, 0) and limit 6. The direction is not normalised here, so this relies on the world's
  // Raycast measuring the limit in world units and not in multiples of the direction.
  Vector3 d = end - start;
  return Current().Raycast(start, d, nullptr, d.magnitude(), layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction triggers) {
  // Keep this conversion the same as in the overload without a hit, or the two could disagree
  // about one segment.
  Vector3 d = end - start;
  return Current().Raycast(start, d, &hitInfo, d.magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return Current().SphereCast(origin, radius, direction, &hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit& hitInfo, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return Current().CapsuleCast(point1, point2, radius, direction, &hitInfo, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point1, const Vector3& point2, float radius,
                                               int layerMask, QueryTriggerInteraction triggers) {
  return Current().OverlapCapsule(point1, point2, radius, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return Current().OverlapSphere(position, radius, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  return Current().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

}  // namespace engine
