/*
 * Plays short scenes on a baked street and checks how shipped pedestrian templates walk, cross,
 * dodge and flee. The fixture lays two pavements with a road between them; Crossing adds a link
 * over the road, Pedestrian and Car add the actors, and stepping the world runs them. Frame limits
 * count 60 frames to the second. Several tests play more than one case in the same world and keep
 * the cases apart by their x or by destroying the objects at the end of each.
 */
#include "city/citizen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "city/city_life_settings.h"
#include "city/city_test_support.h"
#include "city/crosswalk_line.h"
#include "engine/animation/animator.h"
#include "engine/animation/register_animation.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/off_mesh_link.h"
#include "engine/navigation/register_navigation.h"
#include "engine/navigation/test_geometry.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

constexpr int kPavement = 0, kRoad = 1, kCrossing = 2;
// Area numbers are bit positions here: 5 is bits 0 and 2, pavement and crossing, and 2 is bit 1,
// the road. A widened mask is 5 | 2 = 7.
constexpr int kPedestrianMask = 5, kTrafficMask = 2;
// The street: pavements z 0..10 and 20..30 on either side of a road, 40 m long.
constexpr float kRoadNear = 10, kRoadFar = 20;
// Has to be a layer that the pedestrian's collisionMask lets through, or a car contact starts no
// dodge.
constexpr float kTraffic = 10;

// Each test gets its own street, camera and world. The road splits the pavements by area number,
// not by a gap, so whether a pedestrian can cross depends on its mask and on the links.
class CitizenTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    engine::RegisterNavigationTypes(engine::TypeRegistry::Global());
    engine::RegisterAnimationTypes(engine::TypeRegistry::Global());
    engine::nav_test::Geometry g;
    g.AddFloor(0, 0, 40, kRoadNear, kPavement);
    g.AddFloor(0, kRoadNear, 40, kRoadFar, kRoad);
    g.AddFloor(0, kRoadFar, 40, 30, kPavement);
    // Baked before the first pedestrian exists, because its agent has to find its place on this
    // mesh.
    ASSERT_TRUE(engine::NavMesh::Bake(g.vertices, g.triangles, g.areas, engine::NavMeshBuildSettings{}));
    // The physical floor under the bodies: a centre at y -0.5 and a height of 1 put its top at y
    // 0, level with the navigation floors.
    auto& ground = Make("Ground", {20, -0.5f, 15}).AddComponent<engine::BoxCollider>();
    ground.size = engine::Vector3(60, 1, 60);
    // Unrotated, it looks along +z towards the street, so pedestrians there count as visible. The
    // dodge test depends on that and later turns it round.
    engine::GameObject& view = Make("Camera", {20, 3, -15});
    view.AddComponent<engine::Camera>();
    camera = &view.transform();
  }

  // A crossing at x, its ends 3 m back from the road so that a waiting pedestrian's shuffle
  // stays on the kerb.
  CrosswalkLine& Crossing(bool open, float x = 20) {
    // The near end lies at z 7; a shuffle adds at most 1 m in z, which stays short of the road at
    // 10.
    engine::Transform& from = Make("Kerb A", {x, 0, kRoadNear - 3}).transform();
    engine::Transform& to = Make("Kerb B", {x, 0, kRoadFar + 3}).transform();
    CrosswalkLine& line = CrosswalkLine::Create(from, to);
    line.AvailableToCross = open;
    // The link joins the mesh during a step, and the next line checks that it did.
    world.Step();
    EXPECT_TRUE(line.NavLink() && line.NavLink()->IsInNavMesh());
    return line;
  }

  // A copy of a shipped pedestrian template.
  Citizen& Pedestrian(const engine::Vector3& at, const char* name = "City/citizen_01") {
    engine::Prefab* prefab = engine::Resources::Load<engine::Prefab>(name);
    EXPECT_NE(prefab, nullptr);
    engine::GameObject* go = engine::Instantiate(*prefab, at, engine::Quaternion::identity);
    Citizen* citizen = go->GetComponent<Citizen>();
    EXPECT_NE(citizen, nullptr);
    // Treats the copy as one taken from a pool. Tests subscribe after this, as Refresh drops
    // listeners.
    citizen->Refresh();
    return *citizen;
  }

  // A car-sized body on the traffic layer, moving at velocity along its length.
  engine::Rigidbody& Car(const engine::Vector3& at, const engine::Vector3& velocity) {
    engine::GameObject& car = Make("Car", at);
    car.SetLayer(kTraffic);
    // A car that only falls has no horizontal heading, so it keeps its rotation.
    if (velocity.x != 0 || velocity.z != 0) car.transform().SetForward(velocity);
    car.AddComponent<engine::BoxCollider>().size = engine::Vector3(1.8f, 1.4f, 4);
    auto& body = car.AddComponent<engine::Rigidbody>();
    body.mass = 1200;
    // Without gravity the car holds the height and speed it was given until it touches something.
    body.useGravity = false;
    body.SetVelocity(velocity);
    return body;
  }

  // -1 tells a missing animator apart from stage 0, the normal state, and from stage 4, the dodge.
  static int StageOf(const Citizen& c) { return c.animator ? c.animator->GetInteger("stage") : -1; }

  engine::World world;
  engine::Transform* camera = nullptr;
};

// Citizen adds a missing agent or obstacle itself but merely looks up animator, skin and shadow,
// so the templates have to bring those.
TEST_F(CitizenTest, TemplatesCarryAgentAnimatorSkinShadowAndUprightBody) {
  for (const char* name : {"City/citizen_01", "City/citizen_02"}) {
    SCOPED_TRACE(name);
    Citizen& c = Pedestrian({5, 0, 5}, name);
    world.Step();
    EXPECT_EQ(c.gameObject().Layer(), 11);
    EXPECT_TRUE(c.agent && c.agent->Enabled());
    EXPECT_EQ(c.agent->areaMask, kPedestrianMask);
    // Agent on and obstacle off is the pair that OnEnable sets for a walkable pedestrian.
    EXPECT_TRUE(c.obstacle && !c.obstacle->Enabled());
    EXPECT_TRUE(c.animator && c.animator->isHuman());
    EXPECT_NE(c.GetBoneTransform(engine::HumanBodyBones::Chest), nullptr);
    EXPECT_TRUE(c.skin);
    EXPECT_TRUE(c.shadowSprite);
    auto* body = c.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic);
    // Frozen rotation keeps a push from tipping the body over.
    EXPECT_TRUE(engine::HasFlag(body->constraints, engine::RigidbodyConstraints::FreezeRotation));
  }
}

// The pedestrian walks from the near pavement to the far one over the crossing.
TEST_F(CitizenTest, WaitsOnTheKerbUntilTheCrossingOpensThenCrosses) {
  struct Case {
    const char* what;
    bool openOnArrival;
    // 24 m between the cases, because the first crossing stays in the world while the second is
    // played.
    float x;
  } cases[] = {{"closed, opens after 5 s", false, 8}, {"open on arrival", true, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrosswalkLine& line = Crossing(c.openOnArrival, c.x);
    Citizen& p = Pedestrian({c.x, 0, 2});
    world.Step();
    const engine::Vector3 goal(c.x, 0, 27);
    p.MoveToPosition(goal);
    int reached = 0;
    p.onReachDestination.Subscribe([&](Citizen*, engine::Vector3) { ++reached; });
    int waitingFrames = 0, passingFrames = 0;
    bool openedLate = false;
    // A limit of 40 s: with walkSpeed at its default of 1, the 25 m from z 2 to z 27 and the 5 s
    // wait take about 30 s.
    for (int f = 0; f < 60 * 40 && !reached; ++f) {
      world.Step();
      const float z = p.transform().Position().z;
      if (p.IsWaitingCrosswalk) {
        ++waitingFrames;
        ASSERT_LT(z, kRoadNear - 0.25f) << "waiting on the road";
        ASSERT_EQ(p.agent->areaMask, kPedestrianMask | kTrafficMask);
        // The line opens right after waiting frame 300 was counted, and its event turns waiting
        // into passing at once. The next frame no longer counts, which is why the total below is
        // exactly 300.
        if (waitingFrames == 5 * 60) {
          line.SetAvailableToCross(true);
          openedLate = true;
        }
      } else if (!p.IsPassingCrosswalk) {
        // Walking on a pavement, never on the road outside a crossing.
        ASSERT_TRUE(z < kRoadNear || z > kRoadFar) << z;
        // Between meeting the link and starting to wait there is a frame with a line set and
        // neither flag. The agent has then been put over to the far end and is warped back in the
        // next frame.
        if (p.IsOnCrosswalk()) continue;
        ASSERT_EQ(p.agent->areaMask, kPedestrianMask);
      } else {
        ++passingFrames;
      }
    }
    EXPECT_GT(reached, 0);
    EXPECT_NEAR(p.transform().Position().z, goal.z, 1.0f);
    EXPECT_GT(passingFrames, 0);
    EXPECT_EQ(p.agent->areaMask, kPedestrianMask);
    // Starting to pass ends the subscription; a listener left behind would still point at the
    // pedestrian destroyed below.
    EXPECT_EQ(line.onStateChanged.ListenerCount(), 0);
    if (c.openOnArrival) {
      // With an open line Update goes from waiting to passing within one call, so the loop hardly
      // gets to see the waiting.
      EXPECT_LE(waitingFrames, 1);
    } else {
      EXPECT_TRUE(openedLate);
      EXPECT_EQ(waitingFrames, 5 * 60);
    }
    engine::DestroyImmediate(&p.gameObject());
  }
}

// Closes the line once the pedestrian is 1 m onto the road and follows its speed to the far side.
TEST_F(CitizenTest, ACrossingThatClosesMidwayIsHurriedOverAtUpToRunSpeed) {
  CrosswalkLine& line = Crossing(true);
  Citizen& p = Pedestrian({20, 0, 2});
  world.Step();
  p.MoveToPosition({20, 0, 27});
  bool closed = false;
  float top = 0;
  // Ends when the line has been closed and the passage is over, or after 40 s.
  for (int f = 0; f < 60 * 40 && (!closed || p.IsPassingCrosswalk); ++f) {
    world.Step();
    const float z = p.transform().Position().z;
    if (!closed && p.IsPassingCrosswalk && z > kRoadNear + 1) {
      EXPECT_FLOAT_EQ(p.agent->speed, p.walkSpeed);
      line.SetAvailableToCross(false);
      closed = true;
    }
    if (closed && p.IsPassingCrosswalk) {
      // Each frame moves the speed part of the way to runSpeed from below, so it may not drop
      // during the passage.
      EXPECT_GE(p.agent->speed, top);
      top = p.agent->speed;
    }
  }
  ASSERT_TRUE(closed);
  // From 1 to 2 the gap shrinks by 1/30 per frame and falls under 0.1 after about 68 frames,
  // little more than a second. The 12 m still to go leave enough time.
  EXPECT_GT(top, 1.9f);
  EXPECT_LE(top, p.runSpeed);
  // On the far kerb it walks again.
  world.Step();
  // Update sets the speed before it drops the crossing, so walkSpeed shows one frame after the
  // passage ends. The extra step above covers that.
  EXPECT_FALSE(p.IsOnCrosswalk());
  EXPECT_FLOAT_EQ(p.agent->speed, p.walkSpeed);
}

// Three ways off the route must leave the same state: no listener, no line and the narrow mask.
TEST_F(CitizenTest, APedestrianTakenBackWhileWaitingLeavesTheCrossing) {
  struct Case {
    const char* what;
    enum { kClearRoute, kDeactivate, kRefresh } how;  // taken back, or only its route cleared
    float x;
  } cases[] = {{"route cleared", Case::kClearRoute, 8}, {"deactivated", Case::kDeactivate, 32},
               {"refreshed", Case::kRefresh, 20}};
  // A crossing elsewhere, along the near pavement.
  CrosswalkLine& other = CrosswalkLine::Create(Make("Other A", {38, 0, 2}).transform(),
                                               Make("Other B", {38, 0, 4}).transform());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrosswalkLine& line = Crossing(false, c.x);
    Citizen& p = Pedestrian({c.x, 0, 2});
    world.Step();
    p.MoveToPosition({c.x, 0, 27});
    for (int f = 0; f < 60 * 20 && !p.IsWaitingCrosswalk; ++f) world.Step();
    ASSERT_TRUE(p.IsWaitingCrosswalk);
    EXPECT_EQ(line.onStateChanged.ListenerCount(), 1);
    // Another crossing opening sends nobody.
    other.SetAvailableToCross(true);
    // Called by hand, since the pedestrian is not subscribed to this line. The comparison with its
    // own crossing has to turn the call down.
    p.OnCrosswalkStateChanged(&other, true);
    EXPECT_TRUE(p.IsWaitingCrosswalk);
    EXPECT_FALSE(p.IsPassingCrosswalk);

    // Deactivating gets to ClearRoute through OnDisable, Refresh calls it first, and the last case
    // calls it directly.
    if (c.how == Case::kDeactivate)
      p.gameObject().SetActive(false);
    else if (c.how == Case::kRefresh)
      p.Refresh();
    else
      p.ClearRoute();
    EXPECT_EQ(line.onStateChanged.ListenerCount(), 0);
    EXPECT_FALSE(p.IsOnCrosswalk());
    // The line it waited at now opens; with the subscription gone this must not start a crossing.
    line.SetAvailableToCross(true);
    if (c.how == Case::kDeactivate) p.gameObject().SetActive(true);
    const engine::Vector3 at = p.transform().Position();
    world.StepSeconds(3);
    EXPECT_FALSE(p.IsPassingCrosswalk);
    // Three seconds of walking at 1 m/s would cover about 3 m, twice this limit.
    EXPECT_LT(engine::Vector3::Distance(p.transform().Position(), at), 1.5f);
    EXPECT_LT(p.transform().Position().z, kRoadNear);
    EXPECT_EQ(p.agent->areaMask, kPedestrianMask);
  }
}

TEST_F(CitizenTest, ACarHitJumpsThePedestrianAsideUnlessItCannotDodge) {
  struct Case {
    const char* what;
    bool haveDodge;
    float x;
  } cases[] = {{"pushed only", false, 8}, {"dodges", true, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Citizen& p = Pedestrian({c.x, 0, 5});
    // Set in initDamageState and followed by switching the object off and on, because OnEnable
    // copies the flag from there. Setting haveDodge alone would be undone by that switch.
    p.initDamageState.haveDodge = c.haveDodge;
    p.gameObject().SetActive(false);
    p.gameObject().SetActive(true);
    world.StepSeconds(0.5f);
    const engine::Vector3 before = p.transform().Position();
    // The car's front is 2 m ahead of its centre, so about 4 m remain at 10 m/s: contact comes
    // within roughly 0.4 s, inside the 60 frames below. At z 5.4 with a half width of 0.9 it
    // reaches down to z 4.5 and so strikes a pedestrian at z 5.
    Car({c.x - 6, 0.8f, 5.4f}, {10, 0, 0});
    int stage4 = 0;
    for (int f = 0; f < 60 && !p.dodge; ++f) {
      world.Step();
      stage4 += StageOf(p) == 4;
    }
    // The contact still pushes this one, which shows that the car did arrive and the missing dodge
    // is due to the flag.
    if (!c.haveDodge) {
      world.StepSeconds(0.5f);
      EXPECT_EQ(stage4, 0);
      EXPECT_FALSE(p.dodge);
      EXPECT_FALSE(p.returnOnRoad);
      EXPECT_GT(engine::Vector3::Distance(p.transform().Position(), before), 0.3f) << "not pushed";
      continue;
    }
    ASSERT_TRUE(p.dodge);
    EXPECT_EQ(StageOf(p), 4);
    EXPECT_TRUE(p.animator->GetBool("dodge"));
    // During the jump the agent gives way to the obstacle.
    EXPECT_FALSE(p.agent->Enabled());
    EXPECT_TRUE(p.obstacle->Enabled());
    // Away from the car's path (it passes at z 5.4).
    EXPECT_LT(p.transform().Position().z, before.z - 1.2f);
    // The dodge lasts 0.23 s: after 0.2 s it is still in stage 4, and after 0.25 s it is over.
    world.StepSeconds(0.2f);
    EXPECT_EQ(StageOf(p), 4);
    world.StepSeconds(0.05f);
    EXPECT_EQ(StageOf(p), 0);
    EXPECT_FALSE(p.dodge);
    EXPECT_FALSE(p.animator->GetBool("dodge"));
    EXPECT_TRUE(p.returnOnRoad);
    // Stands where it landed while the camera sees it, walks again once it looks away.
    const engine::Vector3 landed = p.transform().Position();
    world.StepSeconds(2);
    EXPECT_TRUE(p.returnOnRoad);
    EXPECT_FALSE(p.agent->Enabled());
    EXPECT_LT(engine::Vector3::Distance(p.transform().Position(), landed), 0.3f);
    // Turned by 180 degrees the camera looks along -z, away from the street. The skin is no longer
    // visible, so Update drops returnOnRoad and switches the agent on.
    camera->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(p.returnOnRoad);
    EXPECT_TRUE(p.agent->Enabled());
  }
}

TEST_F(CitizenTest, TheJumpFacesAcrossTheHitterAndGoesBackOneAndAHalfMetres) {
  struct Case {
    const char* what;
    // Traced for the third case: velocity (0, 0, -8) gives side (-1, 0, 0). The pedestrian lies at
    // (-0.4, -0.8, -4) from the car, the dot is positive, and the facing becomes (1, 0, 0),
    // towards the car's line.
    engine::Vector3 carOffset, velocity;
    engine::Vector3 facing;  // after the jump
  } cases[] = {
      {"car along +x, passing on its left", {-4, 0.8f, 0.4f}, {10, 0, 0}, {0, 0, 1}},
      {"car along +x, passing on its right", {-4, 0.8f, -0.4f}, {10, 0, 0}, {0, 0, -1}},
      {"car along -z", {0.4f, 0.8f, 4}, {0, 0, -8}, {1, 0, 0}},
      // Falling straight down: no sideways direction, the facing stays.
      {"no horizontal speed", {0, 3, 0}, {0, -5, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Citizen& p = Pedestrian({20, 0, 5});
    world.Step();
    // Identity faces +z, the direction the last case expects to find unchanged.
    p.transform().SetRotation(engine::Quaternion::identity);
    const engine::Vector3 before = p.transform().Position();
    engine::Rigidbody& car = Car(before + c.carOffset, c.velocity);
    car.isKinematic = true;
    // No step follows before the checks: the jump must be complete when the call returns, and just
    // the car's position and velocity count.
    p.Dodge(car);
    const engine::Vector3 f = p.transform().Forward();
    // Guards the case without horizontal speed, where side is a zero vector.
    EXPECT_FALSE(std::isnan(f.x) || std::isnan(f.z));
    EXPECT_NEAR(f.x, c.facing.x, 1e-4f);
    EXPECT_NEAR(f.z, c.facing.z, 1e-4f);
    const engine::Vector3 moved = p.transform().Position() - before;
    EXPECT_NEAR(moved.magnitude(), 1.5f, 1e-3f);
    // A dot of -1.5 means the whole move went straight backwards from the new facing.
    EXPECT_NEAR(engine::Vector3::Dot(moved, f), -1.5f, 1e-3f);
    engine::DestroyImmediate(&car.gameObject());
    engine::DestroyImmediate(&p.gameObject());
  }
}

TEST_F(CitizenTest, WeaponHitsMakeAHittablePedestrianRunAcrossRoads) {
  struct Case {
    const char* what;
    bool hittable, haveHitRun;
    bool runs;
  } cases[] = {
      {"hittable: runs", true, true, true},
      {"not hittable: nothing", false, true, false},
      {"hittable, no run: nothing", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Citizen& p = Pedestrian({5, 0, 5});
    world.Step();
    // Set after activation, as OnEnable would put the template's flags back.
    p.hittable = c.hittable;
    p.haveHitRun = c.haveHitRun;
    // 30 m along the pavement: even at 2 m/s the 3 s below cover no more than 6 m, so the speed is
    // read while it is still on its way.
    p.MoveToPosition({35, 0, 5});
    world.Step();
    engine::GameObject& shooter = Make("Shooter", {5, 0, 0});
    // Weapons find what they struck this way.
    Hittable* target = p.skin->gameObject().GetComponentInParent<Hittable>();
    ASSERT_EQ(target, static_cast<Hittable*>(&p));
    target->Hit(nullptr, &shooter);
    EXPECT_EQ(p.running, c.runs);
    // RunAway widens the mask within the call, so no step is needed to see 7 instead of 5.
    EXPECT_EQ(p.agent->areaMask, c.runs ? (kPedestrianMask | kTrafficMask) : kPedestrianMask);
    world.StepSeconds(3);
    if (c.runs)
      EXPECT_GT(p.agent->speed, 1.9f);
    else
      EXPECT_FLOAT_EQ(p.agent->speed, p.walkSpeed);
    engine::DestroyImmediate(&shooter);
    // The cases share one starting point, so each has to clear it for the next.
    engine::DestroyImmediate(&p.gameObject());
  }
}

TEST_F(CitizenTest, SentWhileOffTheMeshItWalksThereOnceBackOnIt) {
  // z 60 lies well beyond the mesh, which ends at z 30.
  Citizen& p = Pedestrian({20, 0, 60});
  world.StepFrames(3);
  EXPECT_FALSE(p.agent->IsOnNavMesh());
  const engine::Vector3 goal(35, 0, 5);
  p.MoveToPosition(goal);
  // With no agent on the mesh the point is kept here instead of being sent.
  EXPECT_EQ(p.mainDestination, goal);
  world.StepFrames(3);
  // Moved by hand onto the near pavement. Whether the agent happens to be on or off in that frame,
  // Update sends it the kept point.
  p.transform().SetPosition({5, 0, 5});
  float animatedSpeed = 0;
  int reached = 0;
  p.onReachDestination.Subscribe([&](Citizen*, engine::Vector3) { ++reached; });
  for (int f = 0; f < 60 * 40 && !reached; ++f) {
    world.Step();
    animatedSpeed = std::max(animatedSpeed, p.animator->GetFloat("speed"));
  }
  EXPECT_GT(reached, 0);
  EXPECT_LT(engine::Vector3::Distance(p.transform().Position(), goal), 1.0f);
  // The animator gets the speed in units of walkSpeed, so a full walk shows as 1 for any
  // walkSpeed.
  EXPECT_NEAR(animatedSpeed, 1.0f, 0.05f);

  // A reused copy reports only to its new owner.
  p.onRequestDestination.Subscribe([](Citizen*) {});
  p.onDead.Subscribe([](Citizen*) {});
  p.Refresh();
  EXPECT_FALSE(p.onReachDestination.HasListeners());
  EXPECT_FALSE(p.onRequestDestination.HasListeners());
  EXPECT_FALSE(p.onDead.HasListeners());
  EXPECT_FALSE(p.agent->HasPath());
}

TEST_F(CitizenTest, APartialPathAsksForANewDestinationInsteadOfArriving) {
  // No crossing: the far pavement cannot be reached on the pedestrian areas.
  Citizen& p = Pedestrian({5, 0, 5});
  world.Step();
  int asked = 0, reached = 0;
  p.onRequestDestination.Subscribe([&](Citizen*) { ++asked; });
  p.onReachDestination.Subscribe([&](Citizen*, engine::Vector3) { ++reached; });
  // The road's bit 1 is not in the mask 5, so the planned path stops on the near side and counts
  // as partial.
  p.MoveToPosition({5, 0, 27});
  // Long enough to walk the 5 m to the road's edge at 1 m/s and for the spaced-out requests to
  // come due.
  world.StepSeconds(12);
  EXPECT_GT(asked, 0);
  EXPECT_EQ(reached, 0);
  EXPECT_LT(p.transform().Position().z, kRoadNear);
}

}  // namespace
