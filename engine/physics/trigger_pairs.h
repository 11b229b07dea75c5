#pragma once
// Private to engine/physics: the collision dispatcher of the physics world. A convex shape
// against a trigger only needs to know whether the two touch, so such pairs get an algorithm that
// finds just that and leaves one contact point at distance 0 in its manifold while they touch,
// which is what the contact report reads of a trigger. Every other pair, and every query, keeps
// Bullet's own algorithms.
#include <btBulletCollisionCommon.h>

namespace engine::detail {

class TriggerPairDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                      btPersistentManifold* sharedManifold, ebtDispatcherQueryType queryType) override;
};

}  // namespace engine::detail
