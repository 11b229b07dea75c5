/*
 * Runs traffic cars in a simulated world and checks what can be seen from outside: getters, wheel
 * collider values, sounds and position. The fixture registers the types and lays the ground, and
 * its helpers make cars from templates, bare road points and walls. A test usually places a car,
 * lets it settle, gives it a target and steps the world before it looks. Table tests reuse one
 * world, so a row removes or moves aside whatever would disturb the next.
 */
#include "city/traffic_car_v2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "car_model/register_car_model.h"
#include "city/city_life_settings.h"
#include "city/crosswalk_controller.h"
#include "city/register_city.h"
#include "city/traffic_car_wheel.h"
#include "city/traffic_point.h"
#include "core/collision_effects.h"
#include "core/global_audio_system.h"
#include "core/register_core_services.h"
#include "driving/driving_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/navigation/register_navigation.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/runtime/time.h"
#include "engine/widgets/register_widgets.h"

namespace {

class TrafficCarTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    engine::RegisterNavigationTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterCarModelTypes(engine::TypeRegistry::Global());
    RegisterCityTypes(engine::TypeRegistry::Global());
    Ground();
  }

  /// A copy of a shipped traffic template standing on the ground.
  TrafficCarV2& Car(const char* name = "City/traffic_car_01", const engine::Vector3& at = {0, 0.4f, 0},
                    const engine::Quaternion& rotation = engine::Quaternion::identity) {
    auto* prefab = engine::Resources::Load<engine::Prefab>(name);
    EXPECT_NE(prefab, nullptr) << name;
    engine::GameObject* go = engine::Instantiate(*prefab, at, rotation);
    return *go->GetComponent<TrafficCarV2>();
  }

  static TrafficPoint& Point(const engine::Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create("Point");
    go->SetLayer(14);
    go->transform().SetPosition(at);
    return go->AddComponent<TrafficPoint>();
  }

  static engine::GameObject& Wall(const engine::Vector3& at, bool trigger = false) {
    engine::GameObject* go = engine::GameObject::Create("Wall");
    go->transform().SetPosition(at);
    auto& box = go->AddComponent<engine::BoxCollider>();
    box.size = {4, 4, 0.2f};
    box.isTrigger = trigger;
    return *go;
  }

  /// The wheel colliders the car steers and drives.
  static std::vector<engine::WheelCollider*> Colliders(TrafficCarV2& car, bool steering, bool driven) {
    // A false flag sets no condition rather than asking for the opposite, so false, false returns
    // every wheel's collider.
    std::vector<engine::WheelCollider*> out;
    for (auto& w : car.Wheels())
      if ((!steering || w->applySteering) && (!driven || w->applyTorque)) out.push_back(w->wheelCollider.Get());
    return out;
  }

  /// Where the car looks for obstacles ahead: between the front wheels, 0.2 m up.
  static engine::Vector3 ForwardProbe(TrafficCarV2& car) {
    // Repeats the formula of CopyPose, whose result is private; the two must change together.
    return (car.config.wheelFL->Position() + car.config.wheelFR->Position()) * 0.5f + car.transform().Up() * 0.2f;
  }

  /// Horn sources now playing on the car.
  static int HornsPlaying(TrafficCarV2& car) {
    // Looks only at sources below this car and only at the horn clip, so the engine loop and other
    // cars are not counted.
    int n = 0;
    for (auto* s : car.GetComponentsInChildren<engine::AudioSource>())
      for (const auto& shot : s->OneShots())
        if (shot.clip == car.hornClip) ++n;
    return n;
  }

  // Cars spawn a little above the ground; this lets them drop and come to rest before anything is
  // measured.
  void Settle(float seconds = 1) { world.StepSeconds(seconds); }
};

TEST_F(TrafficCarTest, TemplatesDriveTheirAxleAndBuildTheirParts) {
  struct Row {
    const char* name;
    TrafficCarV2::DriveType drive;
  };
  for (Row row : {Row{"City/traffic_car_01", TrafficCarV2::DriveType::RWD},
                  Row{"City/traffic_car_02", TrafficCarV2::DriveType::AWD}}) {
    SCOPED_TRACE(row.name);
    TrafficCarV2& car = Car(row.name, {0, 0.4f, 0});
    EXPECT_EQ(car.drive, row.drive);
    EXPECT_EQ(car.gameObject().Layer(), 10);
    ASSERT_EQ(car.Wheels().size(), 4u);
    for (auto& w : car.Wheels()) {
      const bool front = w->Transform() == car.config.wheelFL.Get() || w->Transform() == car.config.wheelFR.Get();
      EXPECT_EQ(w->applySteering, front);
      // Rear drive leaves the front wheels without torque and all-wheel drive powers all four,
      // which is what the two rows tell apart.
      EXPECT_EQ(w->applyTorque, front ? row.drive != TrafficCarV2::DriveType::RWD : true);
      EXPECT_NE(w->wheelCollider, nullptr);
    }
    // No authored obstacle: one is built around the renderers.
    ASSERT_NE(car.Obstacle(), nullptr);
    EXPECT_EQ(car.Obstacle()->gameObject().Name(), "Obstacle");
    EXPECT_EQ(car.Obstacle()->shape, engine::NavMeshObstacleShape::Box);
    EXPECT_GT(car.Obstacle()->size.z, 1.5f);
    // The engine sound loops from the start, silent at rest.
    ASSERT_NE(car.EngineSource(), nullptr);
    EXPECT_TRUE(car.EngineSource()->loop);
    EXPECT_TRUE(car.EngineSource()->isPlaying());
    EXPECT_EQ(car.EngineSource()->clip, car.engineClip);
    EXPECT_FLOAT_EQ(car.EngineSource()->dopplerLevel, 0.5f);
    EXPECT_NE(car.hornClip, nullptr);
    // A pooled copy taken back and handed out again still sounds.
    car.gameObject().SetActive(false);
    car.gameObject().SetActive(true);
    EXPECT_TRUE(car.EngineSource()->isPlaying());
    // Moves this car out of the way, since the next row spawns its own at the same place.
    car.gameObject().transform().SetPosition({20, 0.4f, 0});
  }
}

TEST_F(TrafficCarTest, WheelModelsFollowTheirCollidersOnlyWhileSeen) {
  for (bool seen : {true, false}) {
    SCOPED_TRACE(seen);
    engine::GameObject* view = engine::GameObject::Create("Camera");
    view->transform().SetPosition({0, 2, -12});
    auto& camera = view->AddComponent<engine::Camera>();
    // A mask of 0 takes in no layer, so the car stands in front of the camera and still counts as
    // unseen; -1 takes in all layers.
    camera.cullingMask = seen ? -1 : 0;
    TrafficCarV2& car = Car();
    const engine::Vector3 authored = car.config.wheelFL->LocalPosition();
    Settle();
    TrafficCarWheel* wheel = nullptr;
    for (auto& w : car.Wheels())
      if (w->Transform() == car.config.wheelFL.Get()) wheel = w.Get();
    ASSERT_NE(wheel, nullptr);
    engine::Vector3 pose;
    engine::Quaternion rotation;
    wheel->wheelCollider->GetWorldPose(pose, rotation);
    // Unseen, the model keeps its place on the car.
    const engine::Vector3 expected = seen ? pose : car.transform().TransformPoint(authored);
    // The suspension must have moved the wheel by over a centimetre, or the seen and unseen places
    // would coincide and the check below would pass either way.
    ASSERT_GT(engine::Vector3::Distance(pose, car.transform().TransformPoint(authored)), 0.01f);
    EXPECT_LT(engine::Vector3::Distance(wheel->Transform()->Position(), expected), 1e-4f);
    // The camera goes as well as the car: left behind, the one that sees everything would spoil
    // the unseen row.
    engine::Destroy(&car.gameObject());
    engine::Destroy(view);
    world.Step();
  }
}

TEST_F(TrafficCarTest, ATargetBehindIsReachedInReverseUntilItIsWellAhead) {
  TrafficCarV2& car = Car();
  Settle();
  // Behind and to the right: the wanted steering is to the right, the wheels get the opposite.
  TrafficPoint& target = Point({6, 0, -25});
  // The heading has a forward share of about -0.97, so the car reverses. It lies about 13.5
  // degrees to the right of straight back, and that is the steering the car wants.
  car.MoveToPoint(&target);
  world.StepSeconds(0.5f);
  ASSERT_TRUE(car.MovingBackward());
  EXPECT_GT(car.SteerAngle(), 1);
  for (auto* w : Colliders(car, true, false)) EXPECT_FLOAT_EQ(w->steerAngle, -car.SteerAngle());
  for (auto* w : Colliders(car, false, true)) EXPECT_LT(w->motorTorque, 0);
  EXPECT_LT(engine::Vector3::Dot(car.GetComponent<engine::Rigidbody>()->Velocity(), car.transform().Forward()), 0);

  // It turns round in reverse; forwards again only once the target is more than 0.3 ahead.
  float lastReversingDot = -1;
  bool flipped = false;
  // 3000 steps are the limit, so a car that never turns round fails at the assertion instead of
  // looping for ever.
  for (int frame = 0; frame < 50 * 60 && !flipped; ++frame) {
    world.Step();
    if (car.MovingBackward())
      lastReversingDot = car.DirectionDot();
    else
      flipped = true;
  }
  ASSERT_TRUE(flipped);
  // Together the two checks hold the threshold from both sides: the last reversing frame was at or
  // below 0.3, the first forward one above it.
  EXPECT_GT(car.DirectionDot(), 0.3f);
  EXPECT_LE(lastReversingDot, 0.3f);
  world.Step();
  // Only wheels on the ground are compared, because ApplyWheels leaves a lifted wheel with its old
  // angle.
  for (auto* w : Colliders(car, true, false))
    if (w->isGrounded()) {
      EXPECT_FLOAT_EQ(w->steerAngle, car.SteerAngle());
    }
}

TEST_F(TrafficCarTest, AnObstacleAheadBacksOffWhenCloseAndBrakesWhenNear) {
  struct Row {
    const char* what;
    float distance;  // from the forward probe; 0 for none
    bool trigger;
    bool close;
    bool braking;
  };
  // 1.0 m lies within the 1.5 m stop distance, 1.8 m between it and the end of the ray. The
  // trigger row repeats the close distance, so only the ray's ignoring of triggers can make it
  // differ.
  const Row rows[] = {
      {"nothing ahead", 0, false, false, false},
      {"1.0 m", 1.0f, false, true, false},
      {"1.8 m", 1.8f, false, false, true},
      {"a trigger point at 1.0 m", 1.0f, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TrafficCarV2& car = Car("City/traffic_car_01", {0, 0.4f, 0});
    Settle(0.5f);
    engine::GameObject* wall = nullptr;
    if (row.distance > 0) {
      engine::Vector3 probe = ForwardProbe(car);
      // The wall's near face at the distance (it is 0.2 m thick).
      wall = &Wall({0, probe.y, probe.z + row.distance + 0.1f}, row.trigger);
    }
    // Far off and straight ahead, so the target itself brings no braking, reversal or real
    // steering into the result.
    TrafficPoint& far = Point({0, 0, 200});
    car.MoveToPoint(&far);
    world.StepSeconds(0.3f);
    EXPECT_EQ(car.HasCloseForwardObstacle(), row.close);
    // A close wall gives no brake torque: Drive adds braking only beyond the stop distance, and
    // the answer to a close one is reversed motor torque.
    EXPECT_EQ(car.BrakeTorque() > 0, row.braking) << car.BrakeTorque();
    if (row.braking) {
      EXPECT_NEAR(car.BrakeDot(), CityLifeSettings::Instance()->brakeForceCurve.Evaluate(1.8f / 1.5f), 0.05f);
    }
    // The wheels get this value or its negative, so it must be positive before their sign says
    // anything about direction.
    ASSERT_GT(car.EngineTorque(), 0);
    for (auto* w : Colliders(car, false, true)) EXPECT_EQ(w->motorTorque < 0, row.close);
    // A close obstacle ahead keeps the normal steering sense.
    for (auto* w : Colliders(car, true, false)) EXPECT_FLOAT_EQ(w->steerAngle, car.SteerAngle());
    engine::Destroy(&car.gameObject());
    if (wall) engine::Destroy(wall);
    engine::Destroy(&far.gameObject());
    world.Step();
  }
}

TEST_F(TrafficCarTest, SpeedSetsTheBrakeTheEngineSoundAndTheCarving) {
  struct Row {
    float kmh;
    float brake;
    bool carving;
  };
  // The default limit, 80: over it the share is 0.75 of 3000; under it the shipped steering
  // curve gives nothing on a straight road. Only a car slower than 10 km/h carves.
  for (Row row : {Row{90, 2250, false}, Row{50, 0, false}, Row{0, 0, true}}) {
    SCOPED_TRACE(row.kmh);
    TrafficCarV2& car = Car("City/traffic_car_01", {0, 0.4f, 0});
    car.maxSpeed = 80;
    Settle(0.5f);
    TrafficPoint& far = Point({0, 0, 1000});
    car.MoveToPoint(&far);
    // Set straight on the body and checked after one step: 90 km/h is 25 m/s, and the car has no
    // time to slow below the limit.
    car.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, row.kmh / 3.6f});
    world.Step();
    EXPECT_FLOAT_EQ(car.BrakeTorque(), row.brake);
    for (auto* w : Colliders(car, false, false))
      if (w->isGrounded()) {
        EXPECT_FLOAT_EQ(w->brakeTorque, row.brake);
      }
    EXPECT_EQ(car.Obstacle()->carving, row.carving);
    const float dot = car.Speed() / 80;
    // Over the limit the pitch stays at 1.2 while the volume follows the ratio, about 1.125 at 90
    // km/h.
    EXPECT_NEAR(car.EngineSource()->pitch, 0.6f + 0.6f * std::min(dot, 1.0f), 1e-4f);
    EXPECT_NEAR(car.EngineSource()->volume, dot, 1e-4f);

    // A copy taken back and reused starts still.
    car.ResetMotion();
    EXPECT_EQ(car.GetComponent<engine::Rigidbody>()->Velocity(), engine::Vector3::zero);
    EXPECT_EQ(car.BrakeTorque(), 0);
    EXPECT_EQ(car.EngineTorque(), 0);
    for (auto* w : Colliders(car, false, false)) EXPECT_EQ(w->brakeTorque + w->motorTorque + w->steerAngle, 0);
    engine::Destroy(&car.gameObject());
    engine::Destroy(&far.gameObject());
    world.Step();
  }
}

TEST_F(TrafficCarTest, ZeroLimitsAndDistancesGiveNoNaN) {
  TrafficCarV2& car = Car();
  car.maxSpeed = 0;
  car.maxSteerAngle = 0;
  car.obstacleStopDistance = 0;
  car.crosswalkStopDistance = 0;
  Settle(0.5f);
  // The near face is 1.1 m ahead. No distance is below a stop distance of 0, so Drive takes the
  // braking branch, where Ratio meets that zero as its divisor.
  Wall(ForwardProbe(car) + engine::Vector3{0, 0, 1.2f});
  // A target on the car itself.
  TrafficPoint& here = Point(car.transform().Position());
  here.IsCrosswalk = true;
  here.IsCurrentCrosswalkPhase = false;
  car.MoveToPoint(&here);
  world.StepSeconds(0.5f);
  // Steering and engine torque are blended from their own last value, so one NaN would stay in
  // them for good.
  for (float v : {car.SpeedDot(), car.SteerAngle(), car.EngineTorque(), car.BrakeTorque(), car.BrakeDot(),
                  car.DirectionDot(), car.EngineSource()->pitch, car.EngineSource()->volume})
    EXPECT_FALSE(std::isnan(v));
}

TEST_F(TrafficCarTest, ACarOnItsSideIsRightedAfterTenSecondsKeepingItsHeading) {
  TrafficCarV2& car = Car("City/traffic_car_01", {0, 1.1f, 0}, engine::Quaternion::Euler(0, 30, 90));
  world.StepSeconds(9);
  float roll = car.transform().EulerAngles().z;
  EXPECT_NEAR(std::fabs(roll > 180 ? roll - 360 : roll), 90, 10);
  EXPECT_GT(car.ResetTimer(), 8.5f);
  // This ends 10.1 s after the spawn and the timer must pass 10 by then, so the count has to start
  // within about the first 0.1 s.
  world.StepSeconds(1.1f);
  roll = car.transform().EulerAngles().z;
  EXPECT_LT(std::fabs(roll > 180 ? roll - 360 : roll), 10);
  EXPECT_NEAR(car.transform().EulerAngles().y, 30, 2);
}

TEST_F(TrafficCarTest, ContactsHonkAtMostEveryTwoSecondsAndReachTheClassWideListeners) {
  TrafficCarV2& car = Car();
  TrafficCarV2& parked = Car("City/traffic_car_02", {30, 0.4f, 0});
  Settle();
  int reported = 0;
  const int token = TrafficCarV2::onCollision.Subscribe([&](TrafficCarV2* c, const engine::Collision&) {
    if (c == &car) ++reported;
  });
  // Parking another car must not mute the class-wide event.
  parked.onReachDestination.Subscribe([](TrafficCarV2*, TrafficPoint*) {});
  // The contacts counted further down come after this Reset, which shows that it left the shared
  // event alone.
  parked.Reset();
  EXPECT_FALSE(parked.onReachDestination.HasListeners());

  // A pedestrian-layer ball thrown at the car's side and taken away after it struck.
  engine::GameObject* ball = engine::GameObject::Create("Ball");
  ball->SetLayer(11);
  ball->AddComponent<engine::SphereCollider>().radius = 0.3f;
  auto& body = ball->AddComponent<engine::Rigidbody>();
  body.useGravity = false;
  body.mass = 20;
  const engine::Vector3 away{-10, 0.7f, 0};
  ball->transform().SetPosition(away);
  // Starts the ball just left of the car, steps until the contact is reported and takes the ball
  // away again, so that the next hit is a new contact and not a continued one.
  auto hit = [&] {
    const int before = reported;
    ball->transform().SetPosition({-1.4f, 0.7f, 0});
    body.SetVelocity({3, 0, 0});
    for (int i = 0; i < 20 && reported == before; ++i) world.Step();
    EXPECT_EQ(reported, before + 1);
    ball->transform().SetPosition(away);
    body.SetVelocity({});
  };
  struct Row {
    float gap;
    int horns;  // playing right after the second contact (a horn lasts 1.2 s)
  };
  // After 1 s the second contact falls within the 2 s delay and the first horn still sounds; after
  // 2.5 s the first has ended and the second contact starts a new one. Both leave one horn
  // playing, for different reasons.
  for (Row row : {Row{1, 1}, Row{2.5f, 1}}) {
    SCOPED_TRACE(row.gap);
    // Longer than the delay and the clip, so each row starts without a horn and its first contact
    // honks.
    world.StepSeconds(3);
    hit();
    const float first = engine::Time::realtimeSinceStartup();
    EXPECT_EQ(HornsPlaying(car), 1);
    world.StepSeconds(row.gap - 0.03f);
    hit();
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - first, row.gap, 0.05f);
    EXPECT_EQ(HornsPlaying(car), row.horns);
  }
  // The event is static and outlives the test, while the listener refers to local variables, so it
  // must be removed.
  TrafficCarV2::onCollision.Unsubscribe(token);
}

TEST_F(TrafficCarTest, ACarLapsItsLoopWaitingAtRedAndGoingOnGreen) {
  // A loop of six points, one of them in front of a crossing whose phase is red at first.
  const engine::Vector3 at[] = {{0, 0, 0}, {0, 0, 35}, {15, 0, 50}, {30, 0, 35}, {30, 0, 0}, {15, 0, -15}};
  std::vector<TrafficPoint*> loop;
  for (const auto& p : at) loop.push_back(&Point(p));
  for (std::size_t i = 0; i < loop.size(); ++i) loop[i]->nextPoints.emplace_back(loop[(i + 1) % loop.size()]);
  TrafficPoint& crossing = *loop[1];

  engine::GameObject* junction = engine::GameObject::Create("Junction");
  // Kept inactive until its phases are filled in, so that the controller starts with them
  // complete.
  junction->SetActive(false);
  auto& controller = junction->AddComponent<CrosswalkController>();
  controller.phaseTime = 15;
  controller.phaseChangeTime = 3;
  controller.currentPhaseIndex = 0;
  // The first phase, current at the start, names point 4 and the second names the crossing, so the
  // crossing begins closed.
  controller.phases.push_back({{}, {loop[4]}, {}});
  controller.phases.push_back({{}, {&crossing}, {}});
  junction->SetActive(true);
  ASSERT_TRUE(crossing.IsCrosswalk);
  ASSERT_FALSE(crossing.IsCurrentCrosswalkPhase);

  TrafficCarV2& car = Car("City/traffic_car_01", {0, 0.4f, 2});
  std::vector<int> reached;
  // The car never picks its next point, so the listener records the index and hands over the
  // following point at once, which also keeps one point from being reported in frame after frame.
  car.onReachDestination.Subscribe([&](TrafficCarV2* c, TrafficPoint* p) {
    for (std::size_t i = 0; i < loop.size(); ++i)
      if (loop[i] == p) reached.push_back(int(i));
    c->MoveToPoint(p->NextPoint());
  });
  car.MoveToPoint(&crossing);

  // Red for 15 + 3 + 1.5 + 3 s: the car stops in front and does not reach the point.
  world.StepSeconds(20);
  // 20 s is still before the change at 22.5 s; the 3 s stepped further down bring it to 23, when
  // the crossing is open.
  EXPECT_TRUE(reached.empty());
  EXPECT_LT(car.Speed(), 1);
  const float gap = engine::Vector3::Distance(car.transform().Position(), crossing.transform().Position());
  // It waits short of the point, within the braking range its template gives.
  EXPECT_GT(gap, TrafficCarV2::REMAINING_DISTANCE_TRESHOLD);
  EXPECT_LT(gap, 1.5f * car.crosswalkStopDistance);
  // The point is still in front, so the car stopped before it and did not roll past.
  EXPECT_GT(engine::Vector3::Dot(crossing.transform().Position() - car.transform().Position(), car.transform().Forward()), 0);
  world.StepSeconds(3);
  EXPECT_TRUE(crossing.IsCurrentCrosswalkPhase);
  // Green: it goes on round the loop and comes back to the crossing.
  for (int i = 0; i < 90 * 50 && reached.size() < loop.size() + 1; ++i) world.Step();
  // The loop stops at seven reports, a lap plus the crossing again, or after 4500 steps; six are
  // enough here.
  ASSERT_GE(reached.size(), loop.size()) << "reached " << reached.size();
  // The car started towards point 1, so the order is 1, 2, 3, 4, 5, 0 and then 1 again.
  for (std::size_t i = 0; i < reached.size(); ++i) EXPECT_EQ(reached[i], int((1 + i) % loop.size()));
}

TEST_F(TrafficCarTest, ATrafficCarsContactReachesTheCityEffectsThroughTheCoreHook) {
  TrafficCarV2& car = Car();
  Settle();
  engine::GameObject* cam = engine::GameObject::Create("Camera");
  cam->transform().SetPosition({0, 2, -10});
  cam->AddComponent<engine::Camera>();
  auto* clip = engine::Resources::Load<engine::AudioClip>("metal_hit");
  ASSERT_NE(clip, nullptr);
  engine::GameObject* host = engine::GameObject::Create("CollisionEffects");
  host->SetActive(false);
  auto& effects = host->AddComponent<CollisionEffects>();
  effects.defaultEffect.audio = {clip};
  host->SetActive(true);
  auto playing = [&] {
    int n = 0;
    for (auto* s : engine::FindObjectsOfType<engine::AudioSource>())
      for (const auto& shot : s->OneShots()) n += shot.clip == clip;
    return n;
  };
  // A crate of the default layer thrown at the car's side.
  for (bool enabled : {true, false}) {
    effects.SetEnabled(enabled);
    world.StepSeconds(1);  // earlier clips end
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->transform().SetPosition({-1.6f, 0.7f, 0});
    crate->AddComponent<engine::BoxCollider>().size = {0.4f, 0.4f, 0.4f};
    auto& body = crate->AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    body.SetVelocity({4, 0, 0});
    int played = 0;
    // Checked after each step so that a short clip is not missed; a row that stays silent runs
    // through all 30 steps.
    for (int i = 0; i < 30 && !played; ++i) {
      world.Step();
      played = playing();
    }
    EXPECT_EQ(played > 0, enabled) << "disabled, the effects hear no car";
    engine::Destroy(crate);
  }
  (void)car;
}

}  // namespace
