#include "engine/physics/wheel_collider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/physics/physics_test_scene.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

using testing::Car;
using testing::GroundMesh;
using testing::MakeCar;

class WheelColliderTest : public testing::PhysicsTest {};

float Speed(const Car& car) { return car.body->Velocity().magnitude(); }

TEST_F(WheelColliderTest, CarRestsAtTheSagItsSpringsPredict) {
  World world;
  GroundMesh();
  Car car = MakeCar({0, 0.6f, 0});
  world.StepSeconds(6);
  // The centre of mass sits midway between the axles and the wheels: each carries a quarter.
  float load = 1000 * 9.81f / 4;
  float expectedSag = load / 35000.0f;  // below the rest point (target 0.5 of 0.3 m)
  for (WheelCollider* w : car.wheels) {
    ASSERT_TRUE(w->isGrounded());
    Vector3 pos;
    Quaternion rot;
    w->GetWorldPose(pos, rot);
    float extension = (w->transform().Position() - pos).magnitude();
    float sag = 0.15f - extension;
    EXPECT_NEAR(sag, expectedSag, expectedSag * 0.02f);
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_NEAR(hit.force, load, load * 0.02f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  }
  EXPECT_LT(Speed(car), 0.01f);
}

TEST_F(WheelColliderTest, SpringsTooSoftForTheCarBottomOutOnTheTyresNotTheBody) {
  World world;
  GroundMesh();
  // 1400 kg on 0.18 m of travel: the springs give at most 4 x 35000 x 0.09 N, less than its weight.
  Car car = MakeCar({0, 0.6f, 0});
  car.body->mass = 1400;
  for (WheelCollider* w : car.wheels) w->suspensionDistance = 0.18f;
  world.StepSeconds(8);
  for (WheelCollider* w : car.wheels) {
    ASSERT_TRUE(w->isGrounded());
    // Fully compressed, the wheel centre stays a radius above the road (mounts at y 0.3).
    EXPECT_GT(w->transform().Position().y, 0.35f - 0.02f);
  }
  // So the body (its box from y 0.25 up) stays clear of the road.
  EXPECT_GT(car.body->transform().Position().y, 0.03f);
  EXPECT_LT(Speed(car), 0.01f);
}

TEST_F(WheelColliderTest, ParkedCarSleepsAndWakesToTheMotor) {
  World world;
  GroundMesh();
  Car car = MakeCar({0, 0.6f, 0});
  world.StepSeconds(8);
  EXPECT_TRUE(car.body->IsSleeping());
  float y = car.body->transform().Position().y;
  world.StepSeconds(1);
  EXPECT_EQ(car.body->transform().Position().y, y);
  EXPECT_TRUE(car.wheels[0]->isGrounded());
  car.Drive(400, 0, 0);
  world.StepSeconds(1);
  EXPECT_FALSE(car.body->IsSleeping());
  EXPECT_GT(car.body->Velocity().z, 1.0f);
}

TEST_F(WheelColliderTest, BrakesHoldOnASlopeAndReleasedTheCarRolls) {
  World world;
  GroundMesh().transform().SetRotation(Quaternion::Euler(-10, 0, 0));
  Car car = MakeCar({0, 0.6f, 0});
  car.Drive(0, 2000, 0);
  world.StepSeconds(2);
  Vector3 held = car.body->transform().Position();
  world.StepSeconds(4);
  EXPECT_LT(Vector3::Distance(car.body->transform().Position(), held), 0.01f);
  car.Drive(0, 0, 0);
  world.StepSeconds(3);
  EXPECT_GT(Speed(car), 1.0f);
}

TEST_F(WheelColliderTest, MotorAcceleratesAndBrakesStop) {
  World world;
  GroundMesh();
  Car car = MakeCar({0, 0.6f, 0});
  world.StepSeconds(1);
  car.Drive(400, 0, 0);
  world.StepSeconds(5);
  float fast = Speed(car);
  EXPECT_GT(fast, 8.0f);
  EXPECT_GT(car.body->transform().Position().z, 15.0f);  // forwards is +z
  EXPECT_NEAR(car.body->transform().Position().x, 0.0f, 0.05f);
  EXPECT_LT(car.wheels[2]->rpm(), fast / 0.35f * 9.55f * 1.2f);
  EXPECT_GT(car.wheels[2]->rpm(), fast / 0.35f * 9.55f * 0.8f);
  car.Drive(0, 3000, 0);
  world.StepSeconds(4);
  EXPECT_LT(Speed(car), 0.05f);
  float z = car.body->transform().Position().z;
  world.StepSeconds(2);
  EXPECT_NEAR(car.body->transform().Position().z, z, 0.01f);
}

TEST_F(WheelColliderTest, SteeredCarDrivesInACircle) {
  World world;
  GroundMesh();
  Car car = MakeCar({0, 0.6f, 0});
  world.StepSeconds(1);
  // Hold about 6 m/s.
  auto cruise = [&] { car.Drive(std::clamp(400.0f * (6.0f - Speed(car)), 0.0f, 400.0f), 0, 15); };
  for (int i = 0; i < 480; ++i) {
    cruise();
    world.Step();
  }
  // Sample a lap of the steady circle: the turning radius stays put.
  std::vector<Vector3> points;
  float heading = 0;
  Vector3 last = car.body->transform().Forward();
  for (int i = 0; i < 900 && heading < 360; ++i) {
    cruise();
    world.Step();
    Vector3 f = car.body->transform().Forward();
    heading += Vector3::SignedAngle(last, f, Vector3::up);
    last = f;
    if (i % 5 == 0) points.push_back(car.body->transform().Position());
  }
  EXPECT_GE(heading, 360.0f);  // turned right, all the way round
  Vector3 centre;
  for (auto& p : points) centre += p;
  centre = centre / static_cast<float>(points.size());
  float mean = 0;
  for (auto& p : points) mean += Vector3::Distance(Vector3(p.x, 0, p.z), Vector3(centre.x, 0, centre.z));
  mean /= static_cast<float>(points.size());
  for (auto& p : points)
    EXPECT_NEAR(Vector3::Distance(Vector3(p.x, 0, p.z), Vector3(centre.x, 0, centre.z)), mean, mean * 0.1f);
  // A wheelbase of 2.6 m at 15 degrees turns on about 2.6 / tan(15) = 9.7 m, more with tyre slip.
  EXPECT_GT(mean, 8.0f);
  EXPECT_LT(mean, 20.0f);
}

TEST_F(WheelColliderTest, LockedWheelsSteerLessThanRollingOnes) {
  auto turn = [](float brake) {
    World world;
    GroundMesh();
    Car car = MakeCar({0, 0.6f, 0});
    world.StepSeconds(1);
    car.body->SetVelocity({0, 0, 15});
    for (WheelCollider* w : car.wheels) w->motorTorque = 0;
    car.Drive(0, brake, 20);
    world.StepSeconds(0.8f);
    return Vector3::SignedAngle(Vector3::forward, car.body->transform().Forward(), Vector3::up);
  };
  float rolling = turn(0);
  float locked = turn(6000);
  EXPECT_GT(rolling, 20.0f);
  EXPECT_LT(locked, rolling * 0.6f);
}

TEST_F(WheelColliderTest, WheelsNeverHitTheirOwnCarAndFollowTheirLayer) {
  World world;
  GroundMesh(0).gameObject().SetLayer(9);
  Car car = MakeCar({0, 0.6f, 0});
  for (WheelCollider* w : car.wheels) w->gameObject().SetLayer(8);
  world.GetSystem<PhysicsWorld>().IgnoreLayerCollision(8, 9);
  world.StepSeconds(1);
  EXPECT_FALSE(car.wheels[0]->isGrounded());  // the ground is not on a layer the wheels meet
  world.GetSystem<PhysicsWorld>().IgnoreLayerCollision(8, 9, false);
  car.body->transform().SetPosition({0, 0.6f, 0});
  world.StepSeconds(3);
  EXPECT_TRUE(car.wheels[0]->isGrounded());
  WheelHit hit;
  car.wheels[0]->GetGroundHit(hit);
  EXPECT_EQ(hit.collider->gameObject().Layer(), 9);
}

// A car's wheels cast their rays together against the objects near the car: each must still
// find exactly what its own ray finds, kerbs, spheres, another car and the ground alike.
TEST_F(WheelColliderTest, EachWheelFindsWhatItsOwnRayFinds) {
  World world;
  GroundMesh();
  GameObject* kerb = GameObject::Create("Kerb");
  kerb->transform().SetPosition({-0.8f, 0.05f, 1.3f});
  kerb->AddComponent<BoxCollider>().size = {0.6f, 0.1f, 0.6f};
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition({0.8f, -0.1f, -1.3f});
  ball->AddComponent<SphereCollider>().radius = 0.25f;
  Car a = MakeCar({0, 0.4f, 0}, "A");
  Car b = MakeCar({2.5f, 0.3f, 0.5f}, "B");  // its body under nothing, its wheels sunk in the ground
  a.body->transform().SetRotation(Quaternion::Euler(4, 0, 3));
  for (Car* car : {&a, &b}) {
    car->body->isKinematic = true;  // still bodies: the rays stay the same
    car->Drive(0, 1, 0);            // a held brake keeps the wheels casting
  }
  int grounded = 0;
  world.StepSeconds(0.1f);
  for (Car* car : {&a, &b}) {
    for (WheelCollider* w : car->wheels) {
      SCOPED_TRACE(w->Name());
      RaycastHit own;
      PhysicsWorld& physics = world.GetSystem<PhysicsWorld>();
      bool hit = physics.Raycast(w->transform().TransformPoint(w->center), -w->transform().Up(), &own,
                                 w->suspensionDistance + w->radius, physics.CollisionMask(w->gameObject().Layer()),
                                 QueryTriggerInteraction::Ignore, car->body);
      WheelHit got;
      ASSERT_EQ(w->GetGroundHit(got), hit);
      if (!hit) continue;
      ++grounded;
      EXPECT_EQ(got.collider, own.collider);
      EXPECT_LT(Vector3::Distance(got.point, own.point), 1e-5f);
    }
  }
  EXPECT_GT(grounded, 4);  // all of B on the ground, and A where the kerb or the ball reach up
}

// A parked car's wheels notice a static trigger that is moved onto them, one that appears
// under them, and both going away again.
TEST_F(WheelColliderTest, ParkedWheelsNoticeStaticTriggersComingAndGoing) {
  struct Zone : Behaviour {
    int wheels = 0;
    void OnTriggerEnter(Collider& other) override { wheels += dynamic_cast<WheelCollider*>(&other) ? 1 : 0; }
    void OnTriggerExit(Collider& other) override { wheels -= dynamic_cast<WheelCollider*>(&other) ? 1 : 0; }
  };
  auto makeZone = [](const Vector3& at) {
    GameObject* go = GameObject::Create("Zone");
    go->transform().SetPosition(at);
    auto& box = go->AddComponent<BoxCollider>();
    box.size = {1, 1, 1};
    box.isTrigger = true;
    return &go->AddComponent<Zone>();
  };
  World world;
  GroundMesh();
  Car car = MakeCar({0, 0.6f, 0});
  world.StepSeconds(8);
  ASSERT_TRUE(car.body->IsSleeping());
  Zone* moved = makeZone({30, 0.3f, 1.3f});
  world.StepSeconds(0.5f);
  EXPECT_EQ(moved->wheels, 0);
  moved->transform().SetPosition({-0.8f, 0.3f, 1.3f});  // onto the front left wheel
  world.StepSeconds(0.1f);
  EXPECT_EQ(moved->wheels, 1);
  Zone* made = makeZone({0.8f, 0.3f, -1.3f});  // under the rear right one
  world.StepSeconds(0.1f);
  EXPECT_EQ(made->wheels, 1);
  moved->transform().SetPosition({30, 0.3f, 1.3f});
  made->gameObject().SetActive(false);
  world.StepSeconds(0.1f);
  EXPECT_EQ(moved->wheels, 0);
}

TEST_F(WheelColliderTest, TriggersSeeWheelsAndCanTellThemApart) {
  struct Gate : Behaviour {
    int bodies = 0, wheels = 0;
    void OnTriggerEnter(Collider& other) override {
      if (dynamic_cast<WheelCollider*>(&other))
        ++wheels;
      else
        ++bodies;
    }
  };
  World world;
  GroundMesh();
  GameObject* gate = GameObject::Create("Gate");
  gate->transform().SetPosition({0, 1, 8});
  auto& zone = gate->AddComponent<BoxCollider>();
  zone.size = {6, 2, 1};
  zone.isTrigger = true;
  auto& log = gate->AddComponent<Gate>();
  Car car = MakeCar({0, 0.6f, 0});
  world.StepSeconds(1);
  car.Drive(400, 0, 0);
  world.StepSeconds(5);
  ASSERT_GT(car.body->transform().Position().z, 15.0f);
  EXPECT_EQ(log.bodies, 1);
  EXPECT_EQ(log.wheels, 4);
  // Wheels are not solid: rays pass them.
  RaycastHit hit;
  Vector3 p;
  Quaternion q;
  car.wheels[0]->GetWorldPose(p, q);
  ASSERT_TRUE(world.GetSystem<PhysicsWorld>().Raycast(p + Vector3(0, 0, 0.1f) + Vector3::right * 2, Vector3::left, &hit, 2.05f, -1,
                                                       QueryTriggerInteraction::Collide) == false);
}

TEST_F(WheelColliderTest, TenSecondDriveIsRepeatable) {
  auto drive = [] {
    World world;
    GroundMesh();
    Car car = MakeCar({0, 0.6f, 0});
    std::vector<float> trace;
    for (int frame = 0; frame < 600; ++frame) {
      float t = static_cast<float>(frame) / 60.0f;
      car.Drive(t < 6 ? 600.0f : 0.0f, t >= 8 ? 2000.0f : 0.0f, 20.0f * std::sin(t));
      world.Step();
      Vector3 p = car.body->transform().Position();
      trace.insert(trace.end(), {p.x, p.y, p.z});
    }
    return trace;
  };
  auto a = drive();
  auto b = drive();
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(a, b);
  EXPECT_GT(std::fabs(a[a.size() - 1]) + std::fabs(a[a.size() - 3]), 10.0f);
}

TEST_F(WheelColliderTest, BadSettingsAreLoggedAndClamped) {
  World world;
  GroundMesh();
  LogCapture log;
  Car car = MakeCar({0, 0.6f, 0});
  world.StepFrames(3);
  car.wheels[0]->radius = 0;
  car.wheels[1]->suspensionDistance = -1;
  car.wheels[2]->motorTorque = NAN;
  world.StepFrames(10);
  EXPECT_EQ(car.wheels[0]->radius, 0.35f);
  EXPECT_EQ(car.wheels[1]->suspensionDistance, 0.01f);
  EXPECT_EQ(car.wheels[2]->motorTorque, 0.0f);
  EXPECT_EQ(log.Count(LogType::Error, "radius 0 must be above 0"), 1);
  EXPECT_EQ(log.Count(LogType::Error, "suspension distance -1 must be above 0"), 1);
  EXPECT_EQ(log.Count(LogType::Error, "is not finite"), 1);
  EXPECT_TRUE(std::isfinite(car.body->transform().Position().y));
}

}  // namespace
}  // namespace engine
