#pragma once
// Private to engine/physics: whether two collision objects touch, as Bullet's contact test would
// find it (a contact point at distance 0 or less). A sphere against a sphere or a box is worked
// out directly: Bullet models them as a point and a box grown by their margins, and its general
// test runs GJK and then EPA for the depth of every overlap, which a yes-or-no never needs.
class btCollisionObject;
class btCollisionWorld;
class btConvexShape;
class btTransform;

namespace engine::detail {

bool Touching(btCollisionWorld& world, btCollisionObject* a, btCollisionObject* b);
/// The same through Bullet's contact test, whatever the shapes.
bool ContactTestTouching(btCollisionWorld& world, btCollisionObject* a, btCollisionObject* b);
/// Two convex shapes at these poses, as Bullet's contact algorithms find them touching: spheres
/// and boxes directly (boxes against boxes by their separating axes, as Bullet's box-box test),
/// any other pair by GJK's distance between the shapes' cores, without EPA's depth.
bool ConvexShapesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                       const btTransform& poseB);

}  // namespace engine::detail
