/*
 * Checks the static Physics queries against small scenes whose hit points and distances can be
 * worked out by hand. Each test makes its own World, which the scene builders and the Physics
 * calls then work on, so it has to exist before any object is created. Most scenes put crates
 * above a ground box with its top at y 0 and shoot down from y 10, so the expected collider shows
 * which filter or shape rule was applied. Further tests cover compound bodies, bounds, mesh
 * colliders and the export of static geometry.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/physics/physics_test_scene.h"

namespace engine {
namespace {

using testing::DynamicBox;
using testing::Ground;
using testing::GroundMesh;

class PhysicsQueryTest : public testing::PhysicsTest {};

// A static 1 m box whose top is at y = 3, on the given layer.
BoxCollider& Crate(int layer, bool trigger = false, float x = 0) {
  GameObject* go = GameObject::Create("Crate");
  // A centre at 2.5 puts the 1 m box between y 2 and 3, which leaves a gap above the ground for
  // sideways sweeps and overlaps.
  go->transform().SetPosition({x, 2.5f, 0});
  go->SetLayer(layer);
  auto& box = go->AddComponent<BoxCollider>();
  box.isTrigger = trigger;
  return box;
}

TEST_F(PhysicsQueryTest, RayLayerMaskAndTriggerRule) {
  World world;
  BoxCollider& ground = Ground();
  BoxCollider& car = Crate(8);
  BoxCollider& hidden = Crate(2, false, 5);  // "Ignore Raycast"
  BoxCollider& zone = Crate(0, true, 10);
  // Each x picks one column of the scene: the layer 8 crate at 0, the layer 2 crate at 5, the
  // trigger at 10. Where the filter rejects the crate, the ray must go on to the ground beneath,
  // not stop with a miss.
  struct Case {
    float x;
    int mask;
    QueryTriggerInteraction triggers;
    Collider* expected;
  } cases[] = {
      {0, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, &car},
      {0, ~(1 << 8), QueryTriggerInteraction::UseGlobal, &ground},
      {0, 1 << 8, QueryTriggerInteraction::UseGlobal, &car},
      {5, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, &ground},
      {5, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, &hidden},
      {10, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, &zone},
      {10, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, &ground},
      {10, 0, QueryTriggerInteraction::Collide, nullptr},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that the miss case compares a fresh hit, not the collider left
    // by the case before it.
    RaycastHit hit;
    bool any = Physics::Raycast({c.x, 10, 0}, Vector3::down, hit, 100, c.mask, c.triggers);
    EXPECT_EQ(any, c.expected != nullptr) << c.x << " " << c.mask;
    EXPECT_EQ(hit.collider, c.expected) << c.x << " " << c.mask;
  }
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 0.01f);
  // From y 10 down to the crate's top at y 3.
  EXPECT_NEAR(hit.distance, 7.0f, 0.01f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_EQ(hit.transform(), &car.transform());
  // The crate has no Rigidbody, so transform() above is the collider's own; with a body it is the
  // body's, as CompoundChildIsTheHitCollider shows.
  EXPECT_EQ(hit.rigidbody(), nullptr);
  // A limit of 6.5 ends the ray at y 3.5, half a metre above the crate.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down, 6.5f));
  // The default trigger rule reads this flag, so the ray that hit the zone in the table now passes
  // through it to the ground.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_TRUE(Physics::Raycast({10, 10, 0}, Vector3::down, hit));
  EXPECT_EQ(hit.collider, &ground);
}

TEST_F(PhysicsQueryTest, RaycastAllLinecastAndSphereCast) {
  World world;
  BoxCollider& ground = Ground();
  BoxCollider& crate = Crate(0);
  auto all = Physics::RaycastAll({0, 10, 0}, Vector3::down, 100);
  ASSERT_EQ(all.size(), 2u);
  // Results come nearest first: the crate after 7 m, the ground after 10 m.
  EXPECT_EQ(all[0].collider, &crate);
  EXPECT_EQ(all[1].collider, &ground);
  EXPECT_TRUE(Physics::Linecast({0, 10, 0}, {0, 2, 0}));
  // The segment stops 1 m above the crate. It would hit if the limit of 6 were counted in lengths
  // of the unnormalised direction (0, -6, 0), so this also guards the conversion in Linecast.
  EXPECT_FALSE(Physics::Linecast({0, 10, 0}, {0, 4, 0}));
  RaycastHit hit;
  // A 0.5 m ball passing beside the crate grazes its edge at x = 0.5.
  ASSERT_TRUE(Physics::SphereCast({0.9f, 10, 0}, 0.5f, Vector3::down, hit, 100));
  EXPECT_EQ(hit.collider, &crate);
  ASSERT_TRUE(Physics::SphereCast({3, 10, 0}, 0.5f, Vector3::down, hit, 100));
  EXPECT_EQ(hit.collider, &ground);
  // The distance is how far the ball's centre travels: it touches the ground with its centre at y
  // 0.5, and 10 - 0.5 is 9.5.
  EXPECT_NEAR(hit.distance, 9.5f, 0.02f);
}

TEST_F(PhysicsQueryTest, CapsuleSweepsAndOverlaps) {
  World world;
  BoxCollider& ground = Ground();
  BoxCollider& wall = Crate(0, false, 3);  // x 2.5 .. 3.5, y 2 .. 3
  RaycastHit hit;
  // A standing capsule (feet at y 1.5, head at 3.5) walking along +x meets the wall at x 2.5.
  ASSERT_TRUE(Physics::CapsuleCast({0, 2, 0}, {0, 3, 0}, 0.5f, Vector3::right, hit, 10));
  EXPECT_EQ(hit.collider, &wall);
  // The capsule's front starts at x 0.5 and the wall's face is at x 2.5.
  EXPECT_NEAR(hit.distance, 2.0f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  ASSERT_TRUE(Physics::CapsuleCast({0, 2, 0}, {0, 3, 0}, 0.5f, Vector3::down, hit, 10));
  EXPECT_EQ(hit.collider, &ground);
  // The lowest point starts at y 2 - 0.5 = 1.5, and the ground is at 0.
  EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
  // This capsule lies along x and spans y 2.3 to 2.7, so it cuts the wall without reaching the
  // ground.
  auto touching = Physics::OverlapCapsule({2, 2.5f, 0}, {4, 2.5f, 0}, 0.2f);
  ASSERT_EQ(touching.size(), 1u);
  EXPECT_EQ(touching[0], &wall);
}

TEST_F(PhysicsQueryTest, OverlapsFindTheRightColliders) {
  World world;
  Ground();
  BoxCollider& crate = Crate(0);
  BoxCollider& zone = Crate(0, true, 3);
  Rigidbody& body = DynamicBox({6, 2.5f, 0});
  // The sphere reaches down to y 2.9, just into the crate's top at y 3, and stays well short of
  // the zone at x 3.
  auto near = Physics::OverlapSphere({0, 3.5f, 0}, 0.6f);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0], &crate);
  // The box spans x -0.2 to 6.2 and y 2.3 to 2.7. It therefore meets the crate at 0, the trigger
  // at 3 and the dynamic box at 6, but not the ground.
  auto row = Physics::OverlapBox({3, 2.5f, 0}, {3.2f, 0.2f, 0.2f});
  ASSERT_EQ(row.size(), 3u);
  // Ignoring triggers drops the zone and leaves two.
  EXPECT_EQ(Physics::OverlapBox({3, 2.5f, 0}, {3.2f, 0.2f, 0.2f}, Quaternion::identity, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore)
                .size(),
            2u);
  EXPECT_NE(std::find(row.begin(), row.end(), &zone), row.end());
  EXPECT_NE(std::find(row.begin(), row.end(), body.GetComponent<BoxCollider>()), row.end());
  EXPECT_TRUE(Physics::OverlapSphere({0, 20, 0}, 1).empty());
}

TEST_F(PhysicsQueryTest, CompoundChildIsTheHitCollider) {
  World world;
  GameObject* car = GameObject::Create("Car");
  auto& hull = car->AddComponent<BoxCollider>();
  GameObject* roof = GameObject::Create("Roof");
  roof->transform().SetParent(&car->transform(), false);
  roof->transform().SetLocalPosition({3, 0, 0});
  auto& roofBox = roof->AddComponent<BoxCollider>();
  // Added after both colliders, so the body has to take in colliders that already exist, including
  // the one on the child object.
  auto& rb = car->AddComponent<Rigidbody>();
  rb.useGravity = false;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 10, 0}, Vector3::down, hit));
  // The hit names the exact child collider, while rigidbody() and transform() refer to the body's
  // object.
  EXPECT_EQ(hit.collider, &roofBox);
  EXPECT_EQ(hit.rigidbody(), &rb);
  EXPECT_EQ(hit.transform(), &car->transform());
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit));
  EXPECT_EQ(hit.collider, &hull);
}

TEST_F(PhysicsQueryTest, ColliderBoundsInWorldSpace) {
  World world;
  BoxCollider& crate = Crate(0);
  crate.transform().SetLocalScale({2, 1, 1});
  Rigidbody& body = DynamicBox({5, 10, 0}, {1, 2, 1});
  // Brings the new scale and the new body into the physics world without stepping it, before the
  // bounds are read.
  world.GetSystem<PhysicsWorld>().SyncTransforms();
  Bounds b = crate.bounds();
  EXPECT_NEAR(b.center.y, 2.5f, 1e-4f);
  // A 1 m box scaled by 2 along x has a half width of 1.
  EXPECT_NEAR(b.extents.x, 1.0f, 1e-4f);
  EXPECT_NEAR(b.extents.y, 0.5f, 1e-4f);
  Bounds bb = body.GetComponent<BoxCollider>()->bounds();
  EXPECT_NEAR(bb.center.x, 5.0f, 1e-4f);
  EXPECT_NEAR(bb.extents.y, 1.0f, 1e-4f);
  crate.SetEnabled(false);
  // A disabled collider reports bounds of zero size.
  EXPECT_NEAR(crate.bounds().extents.magnitude(), 0.0f, 1e-6f);
}

TEST_F(PhysicsQueryTest, MeshColliderHitsFromAboveWithTriangleIndex) {
  World world;
  MeshCollider& mesh = GroundMesh(1.0f, 10);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({2, 5, 1}, Vector3::down, hit));
  EXPECT_EQ(hit.collider, &mesh);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  // Either of the two ground triangles will do; the index only has to be set.
  EXPECT_GE(hit.triangleIndex, 0);
  // Back faces are not hit.
  EXPECT_FALSE(Physics::Raycast({2, -5, 1}, Vector3::up, hit));
}

TEST_F(PhysicsQueryTest, MeshColliderTakesASharedMesh) {
  World world;
  Mesh mesh;
  // The winding makes the triangle face up, as a ray from above needs in order to hit it.
  mesh.SetVertices({{0, 2, 0}, {0, 2, 4}, {4, 2, 0}});
  mesh.SetTriangles({0, 1, 2});
  GameObject* go = GameObject::Create("Ramp");
  auto& collider = go->AddComponent<MeshCollider>();
  collider.SetSharedMesh(&mesh);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::down, hit));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
  mesh.SetVertices({{0, 3, 0}, {0, 3, 4}, {4, 3, 0}});
  // The edit is made on the mesh, not on the collider; two frames are allowed for it to reach the
  // collision shape. Removing the mesh below gets the same delay.
  world.StepFrames(2);
  ASSERT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::down, hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-4f);
  collider.SetSharedMesh(nullptr);
  world.StepFrames(2);
  EXPECT_FALSE(Physics::Raycast({1, 5, 1}, Vector3::down, hit));
}

TEST_F(PhysicsQueryTest, BadMeshTrianglesAreLeftOut) {
  World world;
  LogCapture log;
  GameObject* go = GameObject::Create("Broken");
  auto& mesh = go->AddComponent<MeshCollider>();
  // Three vertices and seven indices: 0, 1, 2 is valid, 0, 1, 7 points past the last vertex, and
  // the final 1 belongs to no full triangle. The valid triangle must still collide.
  mesh.SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2, 0, 1, 7, 1});
  EXPECT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, Vector3::down, 5));
  // Stepping on shows that the errors are logged once and not again each frame.
  world.StepFrames(3);
  EXPECT_EQ(log.Count(LogType::Error, "not a multiple of 3"), 1);
  EXPECT_EQ(log.Count(LogType::Error, "1 triangles use vertex indices out of range"), 1);
}

TEST_F(PhysicsQueryTest, StaticGeometryForNavigation) {
  World world;
  GameObject* go = GameObject::Create("Block");
  go->transform().SetPosition({10, 1, 0});
  go->transform().SetLocalScale({2, 2, 2});
  go->AddComponent<BoxCollider>();  // 2 m cube, centre (10, 1, 0)
  GroundMesh(0, 5);
  DynamicBox({0, 5, 0});
  Crate(8);
  BoxCollider& zone = Crate(0, true, 3);
  (void)zone;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  world.GetSystem<PhysicsWorld>().CollectStaticGeometry(vertices, triangles, ~(1 << 8));
  // Only the block (8 vertices, 12 triangles) and the ground mesh (4 and 2) remain. The dynamic
  // box, the crate on the masked-out layer 8 and the trigger are left out.
  ASSERT_EQ(vertices.size(), 8u + 4u);
  ASSERT_EQ(triangles.size(), (12u + 2u) * 3u);
  int up = 0;
  // The block was created first, and the checks rely on its 12 triangles coming first in the
  // output.
  for (size_t t = 0; t < 12; ++t) {
    const Vector3& a = vertices[static_cast<size_t>(triangles[t * 3])];
    const Vector3& b = vertices[static_cast<size_t>(triangles[t * 3 + 1])];
    const Vector3& c = vertices[static_cast<size_t>(triangles[t * 3 + 2])];
    Vector3 n = Vector3::Cross(b - a, c - a);
    Vector3 mid = (a + b + c) / 3.0f;
    EXPECT_GT(Vector3::Dot(n, mid - Vector3(10, 1, 0)), 0) << t;  // outward
    if (n.normalized().y > 0.99f) {
      ++up;
      EXPECT_NEAR(a.y, 2.0f, 1e-4f);
    }
  }
  // The top face is two triangles, at y 1 + 1 = 2.
  EXPECT_EQ(up, 2);
  // Index 36 is 12 * 3, the start of the ground mesh's first triangle, which has to face up too.
  const Vector3& m0 = vertices[static_cast<size_t>(triangles[36])];
  const Vector3& m1 = vertices[static_cast<size_t>(triangles[37])];
  const Vector3& m2 = vertices[static_cast<size_t>(triangles[38])];
  EXPECT_GT(Vector3::Cross(m1 - m0, m2 - m0).y, 0);
}

}  // namespace
}  // namespace engine
