#pragma once
// Private to engine/physics: whether two collision objects touch, as Bullet's contact test would
// find it (a contact point at distance 0 or less). A sphere against a sphere or a box is worked
// out directly: Bullet models them as a point and a box grown by their margins, and its general
// test runs GJK and then EPA for the depth of every overlap, which a yes-or-no never needs.
class btCollisionObject;
class btCollisionWorld;

namespace engine::detail {

bool Touching(btCollisionWorld& world, btCollisionObject* a, btCollisionObject* b);
/// The same through Bullet's contact test, whatever the shapes.
bool ContactTestTouching(btCollisionWorld& world, btCollisionObject* a, btCollisionObject* b);

}  // namespace engine::detail
