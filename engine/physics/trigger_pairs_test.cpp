// Pairs with a trigger touch when Bullet's own contact algorithms find them touching, and the
// simulation of everything else comes out bit for bit as it did with Bullet's dispatcher.
#include "engine/physics/trigger_pairs.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/body_records.h"

namespace engine::detail {
namespace {

// Whether a fresh algorithm of the dispatcher finds a contact point at distance 0 or less.
bool Touches(btCollisionDispatcher& dispatcher, btCollisionObject& a, btCollisionObject& b) {
  // No parent wrapper, and -1 for part and index: each object is tested whole, not as a child of a
  // compound or mesh.
  btCollisionObjectWrapper wa(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
  btCollisionObjectWrapper wb(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
  // With no shared manifold the algorithm has to make its own, which getAllContactManifolds then
  // hands back.
  btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&wa, &wb, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  btManifoldResult result(&wa, &wb);
  algorithm->processCollision(&wa, &wb, btDispatcherInfo(), &result);
  btManifoldArray manifolds;
  algorithm->getAllContactManifolds(manifolds);
  bool touching = false;
  for (int m = 0; m < manifolds.size(); ++m)
    for (int k = 0; k < manifolds[m]->getNumContacts(); ++k) touching |= manifolds[m]->getContactPoint(k).getDistance() <= 0;
  // The destructor goes first because it returns the manifold to the dispatcher; freeing the
  // memory alone would leak it.
  algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(algorithm);
  return touching;
}

// Sweeps each moving shape through a grid around a trigger and compares both dispatchers at each
// position, with Bullet's answer as the reference.
TEST(TriggerPairsTest, ConvexShapesTouchATriggerWhereBulletsContactAlgorithmsSay) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher bullet(&config);
  TriggerPairDispatcher ours(&config);
  ObjectInfo triggerInfo;
  triggerInfo.kind = ObjectInfo::Kind::Trigger;

  btBoxShape zoneBox(btVector3(1.0f, 0.5f, 2.0f));
  // Half extents become 1.5, 0.5 and 1.5, so the touch test must respect local scaling to pass.
  zoneBox.setLocalScaling(btVector3(1.5f, 1.0f, 0.75f));
  btSphereShape zoneBall(1.2f);
  btBoxShape carBox(btVector3(0.9f, 0.4f, 0.3f));
  btSphereShape point(0.5f);
  btCapsuleShape walker(0.3f, 1.2f);
  btCylinderShape post(btVector3(0.2f, 1.0f, 0.2f));
  struct Case {
    const char* name;
    btCollisionShape* zone;
    btCollisionShape* mover;
  } cases[] = {{"box in a box", &zoneBox, &carBox},       {"ball in a box", &zoneBox, &point},
               {"walker in a box", &zoneBox, &walker},    {"post in a box", &zoneBox, &post},
               {"box in a ball", &zoneBall, &carBox},     {"walker in a ball", &zoneBall, &walker},
               {"ball in a ball", &zoneBall, &point}};
  // Zone and mover are turned about different axes, so the boxes do not meet face to face along
  // the grid.
  const btTransform turned(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.5f), btVector3(0.4f, 0.2f, 0.3f));
  const btQuaternion tilt(btVector3(1, 0, 1).normalized(), 0.7f);
  for (const Case& c : cases) {
    btCollisionObject zone, mover;
    zone.setCollisionShape(c.zone);
    zone.setWorldTransform(turned);
    // Only the zone carries info; the mover's user pointer stays null, so one trigger in the pair
    // has to be enough.
    zone.setUserPointer(&triggerInfo);
    mover.setCollisionShape(c.mover);
    int touching = 0, apart = 0;
    // 33 × 16 × 21 positions, about 11,000 per case; the uneven steps avoid landing repeatedly on
    // round coordinates.
    for (float x = -3.5f; x <= 4.0f; x += 0.23f)
      for (float y = -2.0f; y <= 2.5f; y += 0.29f)
        for (float z = -3.0f; z <= 3.5f; z += 0.31f) {
          auto at = [&](const btVector3& p) { mover.setWorldTransform(btTransform(tilt, p)); };
          const btVector3 p(x, y, z);
          at(p);
          const bool expected = Touches(bullet, zone, mover);
          // Within a millimetre of the surface the algorithms' tolerances decide: left out.
          bool clear = true;
          // Up to six probes, one millimetre either way along each axis. A single differing answer
          // marks the position as too close to call and ends the search.
          for (int axis = 0; axis < 3 && clear; ++axis)
            for (float side : {-1e-3f, 1e-3f}) {
              btVector3 q = p;
              q[axis] += side;
              at(q);
              clear = clear && Touches(bullet, zone, mover) == expected;
            }
          if (!clear) continue;
          // The probes left the mover displaced, so it goes back to p before the comparison.
          at(p);
          ASSERT_EQ(Touches(ours, zone, mover), expected) << c.name << " at " << x << ", " << y << ", " << z;
          // Swapped order as well, since the trigger may arrive as either body of a pair.
          ASSERT_EQ(Touches(ours, mover, zone), expected) << c.name << " at " << x << ", " << y << ", " << z;
          (expected ? touching : apart)++;
        }
    // Shows that the sweep really sampled both outcomes; a grid that missed the zone would
    // otherwise pass with nothing but misses.
    EXPECT_GT(touching, 100) << c.name;
    EXPECT_GT(apart, 100) << c.name;
  }
}

// Boxes and balls tumbling onto a floor and each other through trigger zones, stepped with
// Bullet's dispatcher and with ours.
std::vector<btTransform> Tumble(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config,
                                std::vector<int>& zoneContacts) {
  // Shared by all zones of both runs. Its address as user pointer is what marks an object as a
  // trigger, and also how zones are recognised when contacts are counted.
  static const ObjectInfo triggerInfo = [] {
    ObjectInfo info;
    info.kind = ObjectInfo::Kind::Trigger;
    return info;
  }();
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  btStaticPlaneShape floorShape(btVector3(0, 1, 0), 0);
  btBoxShape box(btVector3(0.5f, 0.3f, 0.4f)), zoneShape(btVector3(2, 1, 2));
  btSphereShape ball(0.35f);
  // Mass 0 makes the floor static in Bullet.
  btRigidBody floor(0, nullptr, &floorShape);
  world.addRigidBody(&floor);
  std::vector<std::unique_ptr<btCollisionObject>> zones;
  for (int i = 0; i < 3; ++i) {
    auto zone = std::make_unique<btCollisionObject>();
    // The middle zone is a ball and the outer two are boxes, at x = -1.5, 0 and 1.5.
    zone->setCollisionShape(i == 1 ? static_cast<btCollisionShape*>(&ball) : &zoneShape);
    zone->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.3f * i), btVector3(i * 1.5f - 1.5f, 1, 0)));
    // Without contact response, bodies fall through the zones, so the zones should not influence
    // the final poses.
    zone->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    zone->setUserPointer(const_cast<ObjectInfo*>(&triggerInfo));
    world.addCollisionObject(zone.get());
    zones.push_back(std::move(zone));
  }
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (int i = 0; i < 12; ++i) {
    // Bodies 0, 3, 6 and 9 are balls, the other eight boxes.
    btCollisionShape* shape = i % 3 == 0 ? static_cast<btCollisionShape*>(&ball) : &box;
    btVector3 inertia;
    shape->calculateLocalInertia(1, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertia);
    // Spread in x and z and stacked in height, so they strike each other on the way down: body 5
    // starts at (-0.5, 4, 0.5).
    info.m_startWorldTransform = btTransform(btQuaternion(btVector3(1, 0.5f, 0).normalized(), 0.4f * i),
                                             btVector3((i % 4) * 0.7f - 1.2f, 1 + i * 0.6f, (i % 3) * 0.5f - 0.5f));
    auto body = std::make_unique<btRigidBody>(info);
    world.addRigidBody(body.get());
    bodies.push_back(std::move(body));
  }
  for (int step = 0; step < 240; ++step) {
    // With 0 substeps Bullet advances by exactly the time given, without interpolation, so both
    // runs take the same 240 steps, 4.8 seconds in all.
    world.stepSimulation(1.0f / 50, 0);
    int touching = 0;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      // Floor and bodies have no user pointer, so this keeps just the manifolds that involve a
      // zone.
      if (manifold->getBody0()->getUserPointer() || manifold->getBody1()->getUserPointer())
        for (int k = 0; k < manifold->getNumContacts(); ++k)
          if (manifold->getContactPoint(k).getDistance() <= 0) {
            ++touching;
            // Each manifold counts once. Bullet may keep several points for a box where the
            // trigger algorithm leaves one, so counting points would differ between the runs.
            break;
          }
    }
    zoneContacts.push_back(touching);
  }
  std::vector<btTransform> poses;
  for (auto& body : bodies) poses.push_back(body->getWorldTransform());
  // Bodies, zones and floor are declared after the world and die before it; left inside, they
  // would be dangling pointers when its destructor walks its objects.
  for (auto& body : bodies) world.removeRigidBody(body.get());
  for (auto& zone : zones) world.removeCollisionObject(zone.get());
  world.removeRigidBody(&floor);
  return poses;
}

// Each run gets its own dispatcher and a new world, so no manifold or cached contact carries over.
TEST(TriggerPairsTest, TheRestOfTheSimulationComesOutBitForBitAsWithBulletsDispatcher) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher bullet(&config);
  TriggerPairDispatcher ours(&config);
  std::vector<int> bulletZones, ourZones;
  const std::vector<btTransform> expected = Tumble(bullet, config, bulletZones);
  const std::vector<btTransform> got = Tumble(ours, config, ourZones);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    // Exact equality on purpose: a changed contact order in the solver shows up as tiny
    // differences that a tolerance would hide.
    EXPECT_EQ(got[i].getOrigin(), expected[i].getOrigin()) << i;
    EXPECT_EQ(got[i].getRotation(), expected[i].getRotation()) << i;
  }
  // Compares the count of touching zone pairs step by step, so a touch that begins or ends one
  // step off fails too.
  EXPECT_EQ(ourZones, bulletZones);
  // At some step at least four zone pairs must touch, otherwise equal lists could merely be lists
  // of zeros.
  EXPECT_GT(*std::max_element(bulletZones.begin(), bulletZones.end()), 3);
}

}  // namespace
}  // namespace engine::detail
