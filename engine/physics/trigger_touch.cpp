/*
 * Answers whether two Bullet shapes touch, as a plain yes or no. Touching, for collision objects,
 * and ConvexShapesTouch, for bare shapes with poses, both offer the pair to DirectTouch first; an
 * empty result there sends them to their fallback, Bullet's contact test or a GJK distance.
 * Touching offers only pairs with a sphere, so BoxesMeet is reached through ConvexShapesTouch
 * alone. Nothing is kept between calls.
 */
#include "engine/physics/trigger_touch.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <optional>
#include <utility>

namespace engine::detail {
namespace {

struct Touch : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet can also report points where the shapes are still slightly apart, so the sign of the
    // distance decides.
    if (cp.getDistance() <= 0) touching = true;
    return 0;
  }
};

// A ball of `reach` round `centre` against a box shape at `pose`, rounded by its margin.
bool BallMeetsBox(const btVector3& centre, btScalar reach, const btBoxShape& box, const btTransform& pose) {
  const btVector3 local = pose.invXform(centre);
  const btVector3& half = box.getHalfExtentsWithoutMargin();
  // Clamping gives the core box's closest point: half extents (1, 0.5, 2) and local (3, 0.2, 0)
  // give (1, 0.2, 0), 2 away. A centre inside the box is its own nearest point, at distance 0.
  const btVector3 nearest(btMax(-half.x(), btMin(local.x(), half.x())), btMax(-half.y(), btMin(local.y(), half.y())),
                          btMax(-half.z(), btMin(local.z(), half.z())));
  // Adding the margin to the ball instead of the box is what rounds the corners.
  const btScalar r = reach + box.getMargin();
  return (local - nearest).length2() <= r * r;
}

// Two boxes of these half extents (margins included, corners sharp) overlap unless one of the
// fifteen axes separates them, with the tolerances of Bullet's box-box test.
bool BoxesMeet(const btVector3& ha, const btTransform& pa, const btVector3& hb, const btTransform& pb) {
  const btMatrix3x3& ra = pa.getBasis();
  const btMatrix3x3& rb = pb.getBasis();
  // Vector times matrix multiplies by the transpose, which for a rotation is its inverse.
  const btVector3 p = (pb.getOrigin() - pa.getOrigin()) * ra;  // in a's frame
  btScalar r[3][3], q[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Column j of r is b's axis j seen in a's frame; q holds the magnitudes, for projecting half
      // extents.
      r[i][j] = ra.getColumn(i).dot(rb.getColumn(j));
      q[i][j] = btFabs(r[i][j]);
    }
  for (int i = 0; i < 3; ++i)
    if (btFabs(p[i]) > ha[i] + hb[0] * q[i][0] + hb[1] * q[i][1] + hb[2] * q[i][2]) return false;
  for (int j = 0; j < 3; ++j)
    if (btFabs(p[0] * r[0][j] + p[1] * r[1][j] + p[2] * r[2][j]) > ha[0] * q[0][j] + ha[1] * q[1][j] + ha[2] * q[2][j] + hb[j])
      return false;
  // Near-parallel edges have a cross product close to zero, where rounding alone could look like a
  // gap. The padding comes after the face tests, which need the exact q.
  const btScalar fudge(1.0e-5f);
  for (auto& row : q)
    for (btScalar& v : row) v += fudge;
  // Each axis here is a's axis i crossed with b's axis j. It is perpendicular to both, so only the
  // other two extents of each box count.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar along = p[i2] * r[i1][j] - p[i1] * r[i2][j];
      const btScalar reach = ha[i1] * q[i2][j] + ha[i2] * q[i1][j] + hb[j1] * q[i][j2] + hb[j2] * q[i][j1];
      if (btFabs(along) - reach > SIMD_EPSILON) return false;
    }
  }
  return true;
}

// The pairs worked out directly; nothing for any other.
std::optional<bool> DirectTouch(const btCollisionShape* sa, const btTransform& pa, const btCollisionShape* sb,
                                const btTransform& pb) {
  if (sa->getShapeType() == BOX_SHAPE_PROXYTYPE && sb->getShapeType() == BOX_SHAPE_PROXYTYPE)
    return BoxesMeet(static_cast<const btBoxShape*>(sa)->getHalfExtentsWithMargin(), pa,
                     static_cast<const btBoxShape*>(sb)->getHalfExtentsWithMargin(), pb);
  const btTransform* ta = &pa;
  const btTransform* tb = &pb;
  // Puts the sphere first; shape and pose must swap together, or the centre would come from the
  // other shape.
  if (sb->getShapeType() == SPHERE_SHAPE_PROXYTYPE && sa->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
    std::swap(sa, sb);
    std::swap(ta, tb);
  }
  if (sa->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return std::nullopt;
  const btVector3& centre = ta->getOrigin();
  const btScalar radius = static_cast<const btSphereShape*>(sa)->getRadius();
  if (sb->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const btScalar r = radius + static_cast<const btSphereShape*>(sb)->getRadius();
    return centre.distance2(tb->getOrigin()) <= r * r;
  }
  if (sb->getShapeType() == BOX_SHAPE_PROXYTYPE)
    return BallMeetsBox(centre, radius, *static_cast<const btBoxShape*>(sb), *tb);
  return std::nullopt;
}

}  // namespace

bool Touching(btCollisionWorld& world, btCollisionObject* a, btCollisionObject* b) {
  const btCollisionShape* sa = a->getCollisionShape();
  const btCollisionShape* sb = b->getCollisionShape();
  // A wheel's sphere: boxes against boxes are not its case, and keep Bullet's own test here.
  if (sa->getShapeType() == SPHERE_SHAPE_PROXYTYPE || sb->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    if (std::optional<bool> touch = DirectTouch(sa, a->getWorldTransform(), sb, b->getWorldTransform())) return *touch;
  return ContactTestTouching(world, a, b);
}

bool ContactTestTouching(btCollisionWorld& world, btCollisionObject* a, btCollisionObject* b) {
  Touch touch;
  world.contactPairTest(a, b, touch);
  return touch.touching;
}

bool ConvexShapesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                       const btTransform& poseB) {
  // This tests whether an answer exists, not its value: a direct "apart" returns here too.
  if (std::optional<bool> touch = DirectTouch(&a, poseA, &b, poseB)) return *touch;
  btGjkEpaSolver2::sResults result;
  btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
  // GJK needs a non-zero starting direction, which coinciding origins cannot give.
  if (guess.fuzzyZero()) guess.setValue(1, 0, 0);
  // No distance when the cores overlap (or GJK gives up there): touching either way.
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) return true;
  // The distance is between cores without margins, so margins of 0.04 each mean touching up to
  // 0.08.
  return result.distance <= a.getMargin() + b.getMargin();
}

}  // namespace engine::detail
