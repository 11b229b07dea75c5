#include "engine/physics/trigger_touch.h"

#include <btBulletCollisionCommon.h>

#include <utility>

namespace engine::detail {
namespace {

struct Touch : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0) touching = true;
    return 0;
  }
};

// A ball of `reach` round `centre` against a box shape at `pose`, rounded by its margin.
bool BallMeetsBox(const btVector3& centre, btScalar reach, const btBoxShape& box, const btTransform& pose) {
  const btVector3 local = pose.invXform(centre);
  const btVector3& half = box.getHalfExtentsWithoutMargin();
  const btVector3 nearest(btMax(-half.x(), btMin(local.x(), half.x())), btMax(-half.y(), btMin(local.y(), half.y())),
                          btMax(-half.z(), btMin(local.z(), half.z())));
  const btScalar r = reach + box.getMargin();
  return (local - nearest).length2() <= r * r;
}

}  // namespace

bool Touching(btCollisionWorld& world, btCollisionObject* a, btCollisionObject* b) {
  const btCollisionShape* sa = a->getCollisionShape();
  const btCollisionShape* sb = b->getCollisionShape();
  if (sb->getShapeType() == SPHERE_SHAPE_PROXYTYPE && sa->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
    std::swap(a, b);
    std::swap(sa, sb);
  }
  if (sa->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const btVector3& centre = a->getWorldTransform().getOrigin();
    const btScalar radius = static_cast<const btSphereShape*>(sa)->getRadius();
    if (sb->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      const btScalar r = radius + static_cast<const btSphereShape*>(sb)->getRadius();
      return centre.distance2(b->getWorldTransform().getOrigin()) <= r * r;
    }
    if (sb->getShapeType() == BOX_SHAPE_PROXYTYPE)
      return BallMeetsBox(centre, radius, *static_cast<const btBoxShape*>(sb), b->getWorldTransform());
  }
  return ContactTestTouching(world, a, b);
}

bool ContactTestTouching(btCollisionWorld& world, btCollisionObject* a, btCollisionObject* b) {
  Touch touch;
  world.contactPairTest(a, b, touch);
  return touch.touching;
}

}  // namespace engine::detail
