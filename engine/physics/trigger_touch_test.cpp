// The direct sphere tests agree with Bullet's own contact test everywhere but within a hair of
// the surface, where GJK's tolerance decides.
#include "engine/physics/trigger_touch.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>

namespace engine::detail {
namespace {

TEST(TriggerTouchTest, SpheresAgainstBoxesAndSpheresAgreeWithBulletsContactTest) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &config);

  btSphereShape wheelShape(0.35f);
  btCollisionObject wheel;
  wheel.setCollisionShape(&wheelShape);

  // A turned, scaled box (corners rounded by its margin) and a ball.
  btBoxShape boxShape(btVector3(1.0f, 0.5f, 2.0f));
  boxShape.setLocalScaling(btVector3(1.5f, 1.0f, 0.75f));
  btCollisionObject box;
  box.setCollisionShape(&boxShape);
  box.setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.5f), btVector3(3, 0.2f, 2)));
  btSphereShape ballShape(1.2f);
  btCollisionObject ball;
  ball.setCollisionShape(&ballShape);
  ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(-2, 0, 0)));

  // Distance from the wheel's centre to each shape's surface, to leave out the hair at the surface.
  auto boxGap = [&](const btVector3& c) {
    const btVector3 local = box.getWorldTransform().invXform(c);
    const btVector3& h = boxShape.getHalfExtentsWithoutMargin();
    const btVector3 n(std::fmax(-h.x(), std::fmin(local.x(), h.x())), std::fmax(-h.y(), std::fmin(local.y(), h.y())),
                      std::fmax(-h.z(), std::fmin(local.z(), h.z())));
    return (local - n).length() - boxShape.getMargin() - wheelShape.getRadius();
  };
  auto ballGap = [&](const btVector3& c) {
    return c.distance(ball.getWorldTransform().getOrigin()) - ballShape.getRadius() - wheelShape.getRadius();
  };

  int touching = 0, apart = 0;
  for (float x = -5.0f; x <= 7.0f; x += 0.13f)
    for (float y = -1.5f; y <= 1.5f; y += 0.21f)
      for (float z = -2.5f; z <= 5.5f; z += 0.17f) {
        const btVector3 c(x, y, z);
        wheel.setWorldTransform(btTransform(btQuaternion::getIdentity(), c));
        struct Target {
          btCollisionObject* object;
          float gap;
        } targets[] = {{&box, boxGap(c)}, {&ball, ballGap(c)}};
        for (const Target& t : targets) {
          if (std::fabs(t.gap) < 1e-3f) continue;
          const bool bullet = ContactTestTouching(world, &wheel, t.object);
          ASSERT_EQ(Touching(world, &wheel, t.object), bullet) << x << ", " << y << ", " << z;
          ASSERT_EQ(Touching(world, t.object, &wheel), bullet) << x << ", " << y << ", " << z;
          (bullet ? touching : apart)++;
        }
      }
  EXPECT_GT(touching, 500);
  EXPECT_GT(apart, 500);

  // Other shapes go through Bullet's test.
  btCapsuleShape capsuleShape(0.3f, 1.0f);
  btCollisionObject capsule;
  capsule.setCollisionShape(&capsuleShape);
  capsule.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(3, 0.2f, 2)));
  EXPECT_TRUE(Touching(world, &capsule, &box));
  capsule.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(30, 0, 0)));
  EXPECT_FALSE(Touching(world, &capsule, &box));
}

}  // namespace
}  // namespace engine::detail
