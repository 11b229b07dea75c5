/*
 * Gives callers one static entry point for casts, overlaps and collision settings, with no object
 * to hold. Casts move a ray, sphere or capsule along a direction and report what it meets;
 * overlaps test a shape that stands still and return the colliders it touches. The queries end in
 * the same two filters, a layer mask and a trigger rule, whose defaults skip layer 2 and defer to
 * the queriesHitTriggers setting. The Ray overloads unpack the ray and call the
 * origin-and-direction forms.
 */
#pragma once
// Physics queries and settings of the current world (World::Current()'s PhysicsWorld).
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/query_trigger_interaction.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

// A forward declaration is enough because the functions below handle colliders only by pointer.
class Collider;

class Physics {
 public:
  // A mask, not a layer number: 1 << 2 is 4, the bit of layer 2.
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  // Every bit except that of layer 2, so a query has to ask for that layer explicitly.
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  // -1 has all 32 bits set, so layer 2 is included as well.
  static constexpr int AllLayers = -1;

  static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Takes layer numbers, unlike the bit masks of the queries. Because ignore defaults to true,
  // turning collisions back on needs an explicit false.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static void SyncTransforms();

  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The third argument selects the overload: a float is a distance limit, a RaycastHit receives
  // the result. Check the return value before reading hitInfo.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
  }
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
  }
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The third argument is a layer mask, where Raycast takes a distance; a float passed here
  // converts to int and still compiles.
  static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo,
                       int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The two points are the centres of the end spheres, not the tips: points at y 2 and 3 with
  // radius 0.5 span y 1.5 to 3.5.
  static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                          int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapCapsule(const Vector3& point1, const Vector3& point2, float radius,
                                               int layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // halfExtents run from the centre to the faces, so a 1 m cube is (0.5, 0.5, 0.5).
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = Quaternion::identity,
                                           int layerMask = DefaultRaycastLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
