/*
 * Drives computer-controlled race cars through a simulated world and checks their gears, speed
 * limiter, damage, recovery, braking, steering, grip and lapping. Tests build a car with Opponent,
 * change its public settings, call Refresh so that derived tables and health follow, then advance
 * the world and read the results back. Tests that need a course hand one over through Follow,
 * whose circuit feeds RaceCarV2, and the controller steers by that. Settings changed after a
 * Refresh leave the gear table as it was, and one test relies on this.
 */
#include "missions/race_car_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "car_model/car_settings.h"
#include "car_model/tuning_controller.h"
#include "core/game_data.h"
#include "driving/car_part_thumb.h"
#include "driving/vexa_ai_brake_zone.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "driving/vexa_ground_materials.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/json.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "missions/missions_test_types.h"
#include "missions/race_car_v2.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class RaceCarControllerTest : public engine::testing::ResetFixture {
 protected:
  // The order matters: types are registered before GameData::Load, and the car catalogue is used
  // only after that. Frame time is set equal to the physics step so that one Step stands for one
  // physics step, which the tests that check a result after a single Step count on.
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::Yes);
    GameData::Load();
    world.settings().frameTime = world.settings().fixedDeltaTime;
  }

  // An opponent from the catalogue's AI model, as a race makes it.
  RaceCarController& Opponent(const Vector3& at = {0, 0.6f, 0}, const Quaternion& rotation = Quaternion::identity,
                              const char* id = "car_coupe") {
    GameObject* car = CarSettings::FindCarById(id)->InstantiateAIModel(at, rotation, nullptr);
    // EXPECT rather than ASSERT, because gtest's fatal assertions return void and cannot be used
    // in a function that returns a value.
    EXPECT_NE(car, nullptr);
    return *car->GetComponent<RaceCarController>();
  }
  // Floats where it is put (tests that set speeds or hit it).
  static void Weightless(RaceCarController& ai) { ai.GetComponent<engine::Rigidbody>()->useGravity = false; }
  // Takes km/h and converts to the metres per second the body uses: 36 km/h becomes 10 m/s. The
  // velocity points along the car's current forward axis, so set the rotation first.
  static void SetSpeed(RaceCarController& ai, float kmh) {
    ai.GetComponent<engine::Rigidbody>()->SetVelocity(ai.transform().Forward() * (kmh / 3.6f));
  }
  // The box is 1 m thick and centred at y = -0.5, which puts its top face at y = 0, the height the
  // circuits and car positions are written for.
  static void Ground() {
    GameObject* go = GameObject::Create("Ground");
    go->transform().SetPosition({0, -0.5f, 0});
    go->AddComponent<engine::BoxCollider>().size = {1000, 1, 1000};
  }
  // The container stays inactive until its list is filled, so it never becomes active with a
  // partial circuit. Point 0 is only the start of the first leg: RaceCarV2::Reset heads for point
  // 1, so tests put point 0 behind the car and the real target second.
  static Vexa_AIWaypointsContainer& Circuit(std::initializer_list<Vector3> points) {
    GameObject* go = GameObject::Create("Circuit");
    go->SetActive(false);
    auto& c = go->AddComponent<Vexa_AIWaypointsContainer>();
    for (const Vector3& p : points) {
      GameObject* w = GameObject::Create("Waypoint");
      w->transform().SetParent(&go->transform(), false);
      w->transform().SetPosition(p);
      c.waypoints.push_back(&w->transform());
    }
    go->SetActive(true);
    return c;
  }
  // The circuit has to be assigned before Reset, which wraps the first index by the circuit's
  // point count and measures the first leg. Refresh comes last so that the controller starts from
  // the reset progress.
  static void Follow(RaceCarController& ai, Vexa_AIWaypointsContainer& circuit) {
    ai.raceCar->waypoints = &circuit;
    ai.raceCar->Reset();
    ai.Refresh();
  }
  // A trigger box reaching 10 m from its centre along x and z, which cars drive through instead of
  // hitting. The target speed is in km/h, like SetSpeed.
  static GameObject& BrakeZone(const Vector3& at, float targetSpeed) {
    GameObject* zone = GameObject::Create("Brake Zone");
    zone->transform().SetPosition(at);
    auto& box = zone->AddComponent<engine::BoxCollider>();
    box.size = {20, 10, 20};
    box.isTrigger = true;
    zone->AddComponent<Vexa_AIBrakeZone>().targetSpeed = targetSpeed;
    return *zone;
  }

  // gtest builds a new fixture object for each test, so cars and circuits left over at the end of
  // one test do not reach the next.
  engine::World world;
};

TEST_F(RaceCarControllerTest, TheAIModelIsTheCarWithoutPlayerPartsAndTheDriverTakesItOver) {
  float x = 20;
  ASSERT_NE(CarSettings::Instance(), nullptr);
  for (const CarState& entry : CarSettings::Instance()->cars) {
    EXPECT_EQ(entry.aiModel, "prefabs/cars/ai/" + entry.id);
    // x grows before it is used, so the first model stands at x = 30 and the others follow 10 m
    // apart, clear of each other and of the opponent later placed at the origin.
    GameObject* model = entry.InstantiateAIModel({x += 10, 0.6f, 0}, Quaternion::identity, nullptr);
    ASSERT_NE(model, nullptr) << entry.id;
    EXPECT_NE(model->GetComponent<RaceCarController>(), nullptr) << entry.id;
    EXPECT_NE(model->GetComponent<TuningController>(), nullptr) << entry.id;
    EXPECT_NE(model->GetComponent<Vexa_CarControllerV3>()->COM, nullptr) << entry.id;
    EXPECT_EQ(model->GetComponent<Vexa_EnterExitCar>(), nullptr) << entry.id;
    EXPECT_TRUE(model->GetComponentsInChildren<CarPartThumb>(true).empty()) << entry.id;
  }
  RaceCarController& ai = Opponent();
  // The hand-over from the ordinary car controller to the AI driver is checked after one step,
  // once the components have had a frame to start.
  world.Step();
  GameObject& car = ai.gameObject();
  EXPECT_EQ(car.GetComponent<Vexa_EnterExitCar>(), nullptr);
  EXPECT_TRUE(car.GetComponentsInChildren<CarPartThumb>(true).empty());
  ASSERT_NE(ai.carController, nullptr);
  EXPECT_FALSE(ai.carController->Enabled());
  for (const auto& w : ai.carController->allWheelColliders) EXPECT_FALSE(w->Enabled());
  ASSERT_NE(ai.raceCar, nullptr);
  // RaceCarV2::OnEnable gives false for a car that has a RaceCarController, whether or not its
  // Vexa_CarControllerV3 is still enabled at that moment.
  EXPECT_FALSE(ai.raceCar->ControlLocally());
  EXPECT_EQ(car.Layer(), ai.targetLayer);  // moved off the player car layer
  // The check above would still pass if targetLayer itself were 8; this one rules that out.
  EXPECT_NE(car.Layer(), 8);
  EXPECT_EQ(ai.wheels.size(), 4u);
  EXPECT_EQ(ai.CurrentHealth(), 500);

  engine::NavMeshAgent* agent = ai.navigator();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->gameObject().Name(), "Navigator");
  EXPECT_EQ(agent->radius, 1);
  EXPECT_EQ(agent->speed, 1);
  EXPECT_EQ(agent->angularSpeed, 1000);
  EXPECT_EQ(agent->height, 1);
  EXPECT_EQ(agent->avoidancePriority, 50);
  // At the front-wheel midpoint.
  const Vector3 fl = ai.wheels[0].collider->transform().Position(), fr = ai.wheels[1].collider->transform().Position();
  EXPECT_LT((agent->transform().Position() - (fl + fr) * 0.5f).magnitude(), 1e-3f);
}

// With a threshold of 1, the target speed of gear i is maxSpeed / totalGears × (i + 1): 200 / 5
// gives 40, 80, 120, 160 and 200. Refresh has to follow each change, since it rebuilds both the
// table and the curves.
TEST_F(RaceCarControllerTest, GearTableAndTorqueCurvesFollowTopSpeedAndNeverGoNaN) {
  RaceCarController& ai = Opponent();
  ai.carController->gearShiftingThreshold = 1;
  ai.carController->totalGears = 5;
  ai.maxSpeed = 200;
  ai.Refresh();
  ASSERT_EQ(ai.targetSpeedForGear.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(ai.targetSpeedForGear[i], 40.0f * (i + 1), 1e-4f);
  ASSERT_EQ(ai.engineTorqueCurves.size(), 5u);
  struct Key {
    int gear;
    float speed;
    float factor;
  };
  // Gear i of n: t = (i+1)/n, e = i/n.
  const Key keys[] = {
      {0, 0, 2},       {0, 8, 2.5f},    {0, 40, 0},    {0, 100, 0},  // held after the last key
      {2, 0, 0.43f},   {2, 60, 0.8f},   {2, 150, 0.05f}, {2, 240, -3}, {2, 400, -3},
      {4, 0, 0.05f},   {4, 120, 0.6f},  {4, 250, 0.05f}, {4, 400, -3},
  };
  // The upper keys scale with the gear's own target speed. Gear 2 has t = 0.6 and a target of 120,
  // so its keys at 150 and 240 lie at 1.25 and 2 times that; gear 4, with a target of 200, has
  // them at 250 and 400.
  for (const Key& k : keys)
    EXPECT_NEAR(ai.engineTorqueCurves[static_cast<std::size_t>(k.gear)].Evaluate(k.speed), k.factor, 1e-4f)
        << "gear " << k.gear << " at " << k.speed;
  // Flat at the first key, and no overshoot between keys.
  const engine::AnimationCurve& first = ai.engineTorqueCurves[0];
  EXPECT_NEAR(first.Evaluate(0.1f), 2, 1e-3f);
  // 2.5 is the highest key of the first gear, at speed 8. Sampling every 0.5 up to the last key at
  // 40 catches a spline that would bulge above it.
  for (float s = 0; s <= 40; s += 0.5f) EXPECT_LE(first.Evaluate(s), 2.5f + 1e-4f) << s;

  // A threshold beyond 1 counts as 1; no top speed or no gears leave nothing to divide by.
  ai.carController->gearShiftingThreshold = 3;
  ai.Refresh();
  EXPECT_NEAR(ai.targetSpeedForGear.back(), 200, 1e-4f);
  // With no top speed every gear's target is 0, so curve keys placed in proportion to speed fall
  // on one another. Evaluating at and beyond that point shows whether a zero key spacing leaks out
  // as NaN or infinity.
  ai.maxSpeed = 0;
  ai.Refresh();
  for (const engine::AnimationCurve& c : ai.engineTorqueCurves)
    for (float s : {0.0f, 10.0f}) EXPECT_TRUE(std::isfinite(c.Evaluate(s)));
  EXPECT_EQ(ai.GetCurrentGearSpeed(), 0);
  // With no gears the table is empty, so the gear speed has to come back as 0 without indexing it.
  // The frames that follow run the gear choice against the same empty table.
  ai.carController->totalGears = 0;
  ai.Refresh();
  EXPECT_TRUE(ai.targetSpeedForGear.empty());
  world.StepFrames(3);
  EXPECT_EQ(ai.CurrentGear(), 0);
  EXPECT_EQ(ai.GetCurrentGearSpeed(), 0);
}

// The cases form one sequence, each starting from the gear the last one left. Targets are 40, 80,
// 120, 160 and 200. Gear 1 drops only below 0.8 × 40 = 32, so 33 keeps it and 31 leaves it. A step
// moves one gear at most, which is why 85 and 170 appear twice: 85 goes from gear 0 to 1, then to
// 2. At 210 the top gear stays.
TEST_F(RaceCarControllerTest, ShiftsUpAboveTheGearSpeedAndDownBelowFourFifthsOfTheOneBelow) {
  RaceCarController& ai = Opponent();
  Weightless(ai);
  // Neutral keeps the engine from driving the car, so the speed set for a case is the speed the
  // gear choice sees.
  ai.NeutralGear = true;
  ai.carController->gearShiftingThreshold = 1;
  ai.carController->totalGears = 5;
  ai.maxSpeed = 200;
  ai.Refresh();
  struct Case {
    float kmh;
    int gear;
  };
  for (const Case c : {Case{39, 0}, Case{42, 1}, Case{33, 1}, Case{31, 0}, Case{85, 1}, Case{85, 2}, Case{170, 3},
                       Case{170, 4}, Case{210, 4}}) {
    // No Refresh follows, so the gear table keeps the 40 km/h steps worked out for 200 while the
    // limiter allows the 210 km/h case.
    ai.maxSpeed = 250;  // the limiter stays out of it
    SetSpeed(ai, c.kmh);
    world.Step();
    EXPECT_EQ(ai.CurrentGear(), c.gear) << c.kmh;
  }
  // The last shift happened at the second 170 case, one step before this, so a gear change
  // outlasts the step that began it.
  EXPECT_TRUE(ai.isChangingGear);
  EXPECT_EQ(ai.GasInput, 0);  // no gas while a change is under way
}

// One step is enough to bring 150 km/h down to 120. The angle check shows that the velocity is
// shortened rather than replaced: it still points along the car's forward axis to within a degree.
TEST_F(RaceCarControllerTest, TheLimiterCutsTheSpeedToMaxSpeedAtTheNextFrame) {
  RaceCarController& ai = Opponent();
  Weightless(ai);
  ai.maxSpeed = 120;
  ai.Refresh();
  SetSpeed(ai, 150);
  world.Step();
  EXPECT_NEAR(ai.CurrentSpeed(), 120, 0.01f);
  EXPECT_NEAR(Vector3::Angle(ai.GetComponent<engine::Rigidbody>()->Velocity(), ai.transform().Forward()), 0, 1);
}

// Damage is impact speed × 20 × the other body's mass divided by the car's own, taken from a
// health of 500. Equal masses at 10 m/s cost 10 × 20 × 1 = 200. Since the ratio uses the car's
// mass, hit derives the block's mass from ownMass, which therefore has to be restored after the
// saturation case.
TEST_F(RaceCarControllerTest, ImpactsCostHealthByTheirSpeedAndMassRatioAndDestroyOnce) {
  RaceCarController& ai = Opponent({0, 5, 0});
  Weightless(ai);
  ai.hittable = true;
  ai.collisionLayers = engine::LayerMask{engine::LayerMask::Everything};
  GameObject* effectAt = GameObject::Create("Smoke Point");
  effectAt->transform().SetParent(&ai.transform(), false);
  ai.destroyedParticlePos = &effectAt->transform();
  auto smoke = engine::Prefab::FromJson(engine::ParseJson(R"({"name": "Smoke"})"), "smoke");
  // The test keeps the prefab and passes on only its address, so smoke has to stay in scope for as
  // long as the car may create the effect.
  ai.destroyedParticlePrefab = smoke.get();
  const float ownMass = ai.GetComponent<engine::Rigidbody>()->mass;
  int collisions = 0, destroyed = 0;
  ai.onCollision.Subscribe([&](const engine::Collision&, RaceCarController* who) {
    EXPECT_EQ(who, &ai);
    ++collisions;
  });
  ai.onDestroyed.Subscribe([&](RaceCarController*) { ++destroyed; });

  // A block thrown at the car's side; with no body it is a wall.
  const auto hit = [&](float speed, float massRatio, bool body) {
    GameObject* block = GameObject::Create("Block");
    // The block is 2 m wide, so its near face starts 1.02 m to the side of the car's origin, close
    // enough for even the 1 m/s case to make contact within the ten frames.
    block->transform().SetPosition(ai.transform().Position() + Vector3(2.02f, 0.5f, 0));
    block->AddComponent<engine::BoxCollider>().size = {2, 1, 1};
    if (body) {
      auto& rb = block->AddComponent<engine::Rigidbody>();
      rb.useGravity = false;
      rb.mass = ownMass * massRatio;
      rb.SetVelocity({-speed, 0, 0});
    }
    // Clears what the previous impact left behind, since leftover motion would change the impact
    // speed and with it the damage. A block without a body cannot be thrown, so in that case the
    // car is sent into it instead.
    ai.GetComponent<engine::Rigidbody>()->SetVelocity(Vector3::zero);
    ai.GetComponent<engine::Rigidbody>()->SetAngularVelocity(Vector3::zero);
    if (!body) ai.GetComponent<engine::Rigidbody>()->SetVelocity({speed, 0, 0});
    world.StepFrames(10);
    engine::Destroy(block);
    // The extra step lets the destroyed block leave the world before the car is put back, so the
    // car is not placed against it again.
    world.Step();
    ai.transform().SetPositionAndRotation({0, 5, 0}, Quaternion::identity);
  };
  struct Case {
    float speed, massRatio;
    bool body;
    int health, collisions;
  };
  const Case cases[] = {
      {10, 1, true, 300, 1},  // equal masses at 10 m/s: 200
      {1, 1, true, 500, 1},   // at the threshold: no damage, still reported
      {5, 2, true, 300, 1},   // twice as heavy: 5 × 20 × 2
      {10, 1, false, 500, 0}, // a wall has no body: ignored
  };
  for (const Case& c : cases) {
    // Refresh brings health back to 500, so each row is measured from full health instead of
    // adding to the damage of the row before.
    ai.Refresh();
    collisions = 0;
    hit(c.speed, c.massRatio, c.body);
    EXPECT_NEAR(ai.CurrentHealth(), c.health, 3) << c.speed << " x" << c.massRatio;
    EXPECT_EQ(collisions, c.collisions) << c.speed << " x" << c.massRatio;
  }
  EXPECT_EQ(destroyed, 0);

  {  // A feather of a car hit by a very heavy body: the damage saturates instead of wrapping.
    ai.Refresh();
    auto* own = ai.GetComponent<engine::Rigidbody>();
    own->mass = 0.001f;
    GameObject* block = GameObject::Create("Heavy");
    block->transform().SetPosition(ai.transform().Position() + Vector3(2.02f, 0.5f, 0));
    block->AddComponent<engine::BoxCollider>().size = {2, 1, 1};
    auto& rb = block->AddComponent<engine::Rigidbody>();
    rb.useGravity = false;
    rb.mass = 1e9f;
    rb.SetVelocity({-10, 0, 0});
    destroyed = 0;
    world.StepFrames(3);
    // The raw damage is 10 × 20 × 1e12 = 2e14, far above the int limit of 2147483647. It is capped
    // at that limit, and 500 minus the limit is -2147483147, which still fits in an int.
    EXPECT_EQ(ai.CurrentHealth(), 500 - std::numeric_limits<int>::max());
    EXPECT_EQ(destroyed, 1);
    engine::Destroy(block);
    own->mass = ownMass;
    own->SetVelocity(Vector3::zero);
    destroyed = 0;
    ai.SetEnabled(false);  // hands the wreck's effect back, as a pooled car taken back does
    ai.SetEnabled(true);
    world.Step();
    ai.transform().SetPositionAndRotation({0, 5, 0}, Quaternion::identity);
  }

  // 500 → 300 → 100 → -100: destroyed once; later contacts are ignored.
  ai.Refresh();
  collisions = 0;
  // The third hit takes health past zero and the fourth finds a destroyed car, so four hits give
  // three collision events and a single destroyed event.
  for (int i = 0; i < 4; ++i) hit(10, 1, true);
  EXPECT_EQ(collisions, 3);
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(ai.IsDestroyed());
  // Fatal on failure because the next line fetches child 0.
  ASSERT_EQ(effectAt->transform().ChildCount(), 1);
  EXPECT_TRUE(effectAt->transform().GetChild(0)->gameObject().ActiveSelf());
  world.Step();
  EXPECT_EQ(ai.BrakeInput, 1);
  EXPECT_EQ(ai.GasInput, 0);
  // Disabling hands the effect back to the pool.
  ai.SetEnabled(false);
  EXPECT_EQ(effectAt->transform().ChildCount(), 0);
}

TEST_F(RaceCarControllerTest, AStuckCarBacksUpForASecondWithMirroredSteering) {
  Ground();
  // Reset heads for point 1, which lies ahead and to the right, so SteerInput is positive and its
  // mirrored value can be told apart from the normal one.
  Vexa_AIWaypointsContainer& circuit = Circuit({{0, 0, -50}, {20, 0, 100}});
  RaceCarController& ai = Opponent();
  ai.NeutralGear = true;  // gas pressed, no drive: it stands
  ai.UseSimpleNavigation = true;
  Follow(ai, circuit);
  // Dropped onto the ground it settles; the watch starts once it stands with the gas pressed.
  for (int i = 0; i < 200 && ai.resetTimer == 0; ++i) world.Step();
  ASSERT_GT(ai.resetTimer, 0);
  // The timer has already advanced when the loop notices it, so the start is dated back by its
  // value. The two seconds are then counted from when the watch began; the 0.03 s tolerance leaves
  // room for frame rounding.
  const double start = engine::Time::time() - ai.resetTimer;
  while (!ai.BackToTrack() && engine::Time::time() < start + 3) world.Step();
  ASSERT_TRUE(ai.BackToTrack());
  EXPECT_NEAR(engine::Time::time() - start, 2, 0.03);
  const double backing = engine::Time::time();
  world.Step();  // the wheels take the new direction in the next frame
  EXPECT_GT(ai.SteerInput, 0);  // the target lies ahead to the right
  EXPECT_NEAR(ai.wheels[0].collider->steerAngle, -ai.SteerInput * ai.maxSteerAngle, 1e-4f);
  EXPECT_EQ(ai.wheels[2].collider->steerAngle, 0);
  while (ai.BackToTrack() && engine::Time::time() < backing + 2) world.Step();
  EXPECT_NEAR(engine::Time::time() - backing, 1, 0.03);
  // As at the start of backing, the wheels follow the new direction one frame later, so the sign
  // is read only after another step.
  world.Step();
  EXPECT_NEAR(ai.wheels[0].collider->steerAngle, ai.SteerInput * ai.maxSteerAngle, 1e-4f);
}

// Tilted by 81 degrees, the car must be untouched at 4.9 s and upright at 5.1 s. Righting removes
// the roll, keeps the heading of 30 degrees and lifts the car by 0.5 m, from 3 to 3.5. The small
// resetTimer at the end shows that the count began again.
TEST_F(RaceCarControllerTest, ACarOnItsSideIsRightedAfterFiveSeconds) {
  RaceCarController& ai = Opponent({0, 3, 0}, Quaternion::Euler(0, 30, 81));
  auto* body = ai.GetComponent<engine::Rigidbody>();
  body->isKinematic = true;  // held on its side
  world.StepSeconds(4.9f);
  EXPECT_NEAR(ai.transform().EulerAngles().z, 81, 0.5f);
  EXPECT_NEAR(ai.transform().Position().y, 3, 1e-3f);
  world.StepSeconds(0.2f);
  const Vector3 euler = ai.transform().EulerAngles();
  EXPECT_NEAR(std::fmod(euler.z + 360, 360), 0, 0.5f);
  EXPECT_NEAR(euler.y, 30, 0.5f);
  EXPECT_NEAR(ai.transform().Position().y, 3.5f, 1e-3f);
  EXPECT_LT(ai.resetTimer, 0.25f);
}

TEST_F(RaceCarControllerTest, BrakeZonesHoldTheirSpeedAndCountTheCarOnce) {
  RaceCarController& ai = Opponent({0, 0.6f, 0});
  Weightless(ai);
  ai.UseSimpleNavigation = true;
  // Set before Follow, because the Refresh inside it builds the gear table from this count.
  ai.carController->totalGears = 1;  // no gear changes to take the gas away
  Follow(ai, Circuit({{0, 0, -100}, {0, 0, 200}}));
  // A second collider on the bumper: the car touches the zone with two.
  GameObject* bumper = GameObject::Create("Bumper");
  bumper->transform().SetParent(&ai.transform(), false);
  bumper->transform().SetLocalPosition({0, 0.5f, 3});
  bumper->AddComponent<engine::BoxCollider>().size = {2, 0.4f, 0.4f};
  GameObject& zone = BrakeZone({0, 0, 0}, 50);
  struct Case {
    float kmh;
    float brake, gas;
  };
  // Braking starts only above the zone's 50 km/h: 70 brakes, while 40 and exactly 50 keep the gas
  // on.
  for (const Case c : {Case{70, 1, 0}, Case{40, 0, 1}, Case{50, 0, 1}}) {
    ai.transform().SetPosition({0, 0.6f, 0});
    SetSpeed(ai, c.kmh);
    world.Step();
    // The first step registers the car inside the zone and may already change its speed. Setting
    // the speed again makes the second step decide on exactly the speed of the case.
    SetSpeed(ai, c.kmh);
    world.Step();
    ASSERT_NE(ai.currentBrakeZone(), nullptr) << c.kmh;
    EXPECT_EQ(ai.BrakeInput, c.brake) << c.kmh;
    EXPECT_EQ(ai.GasInput, c.gas) << c.kmh;
    // Front wheels brake with the car's brake torque; the rear ones with 1.2 whatever it is.
    EXPECT_FLOAT_EQ(ai.wheels[0].collider->brakeTorque, c.brake * 0.8f * ai.brakeTorque) << c.kmh;
    EXPECT_FLOAT_EQ(ai.wheels[3].collider->brakeTorque, c.brake * 1.2f) << c.kmh;
  }
  // Only the bumper still inside: the car is still in the zone; fully out: it is not.
  ai.GetComponent<engine::Rigidbody>()->SetVelocity(Vector3::zero);
  // The zone ends at z = -10. The bumper, 3 m ahead of the car's origin and 0.4 m deep, now spans
  // -8.7 to -8.3 and still overlaps it. One collider leaving must therefore not clear the zone
  // while another is inside. At z = -20 the bumper reaches only -16.8, so nothing overlaps.
  ai.transform().SetPosition({0, 0.6f, -11.5f});
  world.StepFrames(2);
  EXPECT_EQ(ai.currentBrakeZone(), zone.GetComponent<Vexa_AIBrakeZone>());
  ai.transform().SetPosition({0, 0.6f, -20});
  world.StepFrames(2);
  EXPECT_EQ(ai.currentBrakeZone(), nullptr);
}

TEST_F(RaceCarControllerTest, DirectionAndSteeringRules) {
  Ground();
  struct Case {
    const char* name;
    Vector3 target;
    bool startForward;
    bool lockSteering;
    bool forward;    // after the first step
    float steerSign; // of SteerInput
  };
  // The first, second and last rows start in the opposite direction to the one expected, so the
  // result must come from the step and not from the starting value.
  const Case cases[] = {
      {"ahead while reversing: forward", {0, 0, 100}, false, false, true, 0},
      {"straight behind at low speed: reverse at full lock", {0, 0, -100}, true, false, false, 1},
      {"right ahead", {50, 0, 50}, true, false, true, 1},
      {"left ahead", {-50, 0, 50}, true, false, true, -1},
      {"locked", {50, 0, 50}, true, true, true, 0},
      {"behind to the right: full lock", {30, 0, -100}, true, false, false, 1},
  };
  float x = 0;
  for (const Case& c : cases) {
    RaceCarController& ai = Opponent({x, 0.6f, 0});
    ai.UseSimpleNavigation = true;
    ai.LockSteering = c.lockSteering;
    ai.SetMovingForward(c.startForward);
    Follow(ai, Circuit({{x, 0, -300}, c.target + Vector3(x, 0, 0)}));
    // Cars from earlier rows stay in the world, so each new car and its target are shifted 20 m
    // sideways to keep them from touching.
    x += 20;
    world.Step();
    EXPECT_EQ(ai.MovingForward(), c.forward) << c.name;
    if (c.steerSign == 0)
      EXPECT_NEAR(ai.SteerInput, 0, 1e-3f) << c.name;
    else
      EXPECT_GT(ai.SteerInput * c.steerSign, 0.2f) << c.name;
    // In reverse the wheels turn opposite to SteerInput, so that the car still swings toward the
    // target while moving backwards.
    const float expected = (ai.MovingForward() ? 1 : -1) * ai.SteerInput * ai.maxSteerAngle;
    EXPECT_NEAR(ai.wheels[1].collider->steerAngle, expected, 1e-4f) << c.name;
  }
}

TEST_F(RaceCarControllerTest, SteerAngleWrittenThenReadComesBackNegated) {
  RaceCarController& ai = Opponent();
  ai.maxSteerAngle = 40;
  struct Case {
    float written, read;
  };
  // The angle is limited to maxSteerAngle as well as negated: with a limit of 40, writing 100
  // reads back as -40.
  for (const Case c : {Case{10, -10}, Case{-40, 40}, Case{0, 0}, Case{100, -40}}) {
    ai.SetCurrentSteerAngle(c.written);
    EXPECT_NEAR(ai.CurrentSteerAngle(), c.read, 1e-4f) << c.written;
  }
}

TEST_F(RaceCarControllerTest, WheelGripFollowsTheDefaultGroundAndStaysWithoutOne) {
  Vexa_GroundMaterials* materials = Vexa_GroundMaterials::Instance();
  ASSERT_NE(materials, nullptr);
  ASSERT_FALSE(materials->frictions.empty());
  const float groundForward = materials->frictions[0].forwardStiffness;
  // The case with ground has to run first, because clearing the friction list changes the shared
  // instance and is not undone within the test.
  for (bool withGround : {true, false}) {
    // Without ground materials the wheels keep the grip they have.
    if (!withGround) materials->frictions.clear();
    RaceCarController& ai = Opponent({withGround ? 0.0f : 10.0f, 0.6f, 0});
    Weightless(ai);
    ai.maxSpeed = 250;
    ai.Refresh();
    world.Step();
    const float own = ai.wheels[0].collider->forwardFriction.stiffness;
    SetSpeed(ai, 100);
    world.Step();
    const float grip = ai.wheels[0].collider->forwardFriction.stiffness;
    // Grip is the ground's stiffness plus a share of down force that grows with speed, so a
    // downForce of 100 at 100 km/h would add 100 × 100 × 0.001 = 10.
    if (withGround)
      EXPECT_NEAR(grip, groundForward + ai.CurrentSpeed() * ai.carController->downForce * 0.001f, 0.01f);
    else
      EXPECT_EQ(grip, own);
  }
}

TEST_F(RaceCarControllerTest, SimpleAndNavMeshDriversLapTheCircuit) {
  engine::NavMeshBuildSettings settings;
  settings.tileSize = 32;
  // Four corners and two triangles make a flat 300 m square at y = 0, level with the top of the
  // ground box, so the navigation surface and the driving surface coincide.
  ASSERT_TRUE(engine::NavMesh::Bake({{-150, 0, -150}, {-150, 0, 150}, {150, 0, 150}, {150, 0, -150}}, {0, 1, 2, 0, 2, 3},
                                    settings));
  Ground();
  Vexa_AIWaypointsContainer& circuit = Circuit({{0, 0, 10}, {0, 0, 90}, {90, 0, 90}, {90, 0, 0}});
  std::vector<RaceCarController*> cars;
  for (bool simple : {true, false}) {
    RaceCarController& ai = Opponent({simple ? -5.0f : 5.0f, 0.6f, -10});
    ai.UseSimpleNavigation = simple;
    Follow(ai, circuit);
    cars.push_back(&ai);
  }
  // Both cars share one world and get up to 90 simulated seconds; the loop ends early once each
  // has a lap.
  for (int s = 0; s < 90 && (cars[0]->raceCar->CurrentLap() < 1 || cars[1]->raceCar->CurrentLap() < 1); ++s)
    world.StepSeconds(1);
  for (RaceCarController* ai : cars) {
    EXPECT_GE(ai->raceCar->CurrentLap(), 1) << (ai->UseSimpleNavigation ? "simple" : "navigation mesh");
    // A lap counts when point 3 is passed and the index returns to 0. By then the legs of 80, 90
    // and 90 m are complete, 260 m in all. TotalPassedDistance adds the closing leg less what is
    // left of it, so 250 allows for a car that swings slightly wide.
    EXPECT_GT(ai->raceCar->TotalPassedDistance(), 250);
  }
}

}  // namespace
