/*
 * Builds a complete test car and checks what CarBehaviour collects from it, when it swaps bodies,
 * how it treats obstacles, parts, seats and the main collider, and how cars are stopped. Build
 * assembles the car while it is switched off and wakes it once, so a test can still set fields or
 * add children that the behaviour reads on waking. Distance and speed are only looked at in
 * certain frames, so those tests use StepThroughLongFrame instead of a single step. The stop tests
 * need no CarBehaviour and use bare cars from MakeCar.
 */
#include "driving/car_behaviour.h"

#include <gtest/gtest.h>

#include "core/global_events.h"
#include "driving/car_parts_test_support.h"
#include "driving/dynamic_part.h"
#include "driving/internal_thumbs_manager.h"
#include "driving/sit_place.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"

namespace {

using Car = Vexa_CarControllerV3;
using Chasis = CarBehaviour::ChasisType;
using engine::Vector3;

class CarBehaviourTest : public CarPartsTest {
 protected:
  /// The test car with both bodies, a chassis, two front doors and a trunk on the separated body,
  /// a seat pair and a navigation obstacle; `before` sets the car object's fields before it wakes.
  struct Body {
    Car* car;
    CarBehaviour* behaviour;
    InteractiveCarPart *doorFL, *doorFR, *trunk;
  };
  Body Build(const std::function<void(CarBehaviour&)>& before = {}) {
    Car& car = MakeCar({{"AIController", true}});
    engine::GameObject& root = car.gameObject();
    // Switched off during assembly so that the behaviour's Awake waits for the SetActive(true) at
    // the end. Awake reads the two bodies, the chassis and the starting type and collects
    // children, so whatever is added after that call is not in its lists.
    root.SetActive(false);
    engine::Transform& combined = Sleeping("Combined", &car.transform()).transform();
    engine::Transform& separated = Sleeping("Separated", &car.transform()).transform();
    combined.gameObject().SetActive(true);
    separated.gameObject().SetActive(true);
    engine::GameObject& chassis = *engine::GameObject::Create("Chassis");
    chassis.transform().SetParent(&car.transform(), false);
    car.chassis = &chassis;
    Body b{&car, nullptr, &Part(CarPartType::DOOR_FL, &separated), &Part(CarPartType::DOOR_FR, &separated),
           &Part(CarPartType::TRUNK, &separated)};
    // The trunk's global event is expected to name this component of the car, so it has to be on
    // the root.
    root.AddComponent<Vexa_EnterExitCar>();
    for (const char* name : {"SeatRL", "SeatRR"}) Wake(Sleeping(name, &car.transform()).AddComponent<SitPlace>());
    Wake(Sleeping("Obstacle", &car.transform()).AddComponent<engine::NavMeshObstacle>());
    auto& behaviour = root.AddComponent<CarBehaviour>();
    behaviour.combinedChasis = &combined;
    behaviour.separatedChasis = &separated;
    if (before) before(behaviour);
    root.SetActive(true);
    b.behaviour = &behaviour;
    return b;
  }
  static engine::Camera& CameraAt(const Vector3& position) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->transform().SetPosition(position);
    return go->AddComponent<engine::Camera>();
  }
};

TEST_F(CarBehaviourTest, CreationCollectsPartsSeatsObstaclesAndAddsTheChassisPart) {
  Body b = Build();
  CarBehaviour& car = *b.behaviour;
  EXPECT_EQ(car.controller.Get(), b.car);
  EXPECT_EQ(car.parts.size(), 4u);  // three body parts and the chassis
  ASSERT_NE(car.Get(CarPartType::CHASIS), nullptr);
  EXPECT_EQ(car.Get(CarPartType::CHASIS)->gameObject().Name(), "Chassis");
  EXPECT_EQ(car.Get(CarPartType::CHASIS)->Interactive(), nullptr);
  EXPECT_EQ(car.Get(CarPartType::HOPPER), nullptr);
  EXPECT_FALSE(car.IsCarPartOpened(CarPartType::HOPPER));
  EXPECT_EQ(car.sitPlaces.size(), 2u);
  EXPECT_EQ(car.obstacles.size(), 1u);

  // The object is active, so the behaviour wakes inside AddComponent and has already switched
  // itself off when the next line looks.
  auto& orphan = engine::GameObject::Create("Plain")->AddComponent<CarBehaviour>();
  EXPECT_FALSE(orphan.Enabled());  // no vehicle controller: switched off
}

TEST_F(CarBehaviourTest, CameraDistanceSwapsTheBodyUnlessAPartIsOpen) {
  struct Case {
    bool dynamic;
    Chasis start;
    bool trunkOpen;
    float distance;
    Chasis expected;
  };
  // The default distance is 7 and the comparison is strict: 7.5 m combines, exactly 7 m separates.
  // The first row differs from the second only in the open trunk, which keeps the body separated.
  // The last two rows show that distance does nothing, however large or small, when dynamic
  // switching is off.
  const Case cases[] = {
      {true, Chasis::SEPARATED, true, 7.5f, Chasis::SEPARATED},
      {true, Chasis::SEPARATED, false, 7.5f, Chasis::COMBINED},
      {true, Chasis::COMBINED, false, 7, Chasis::SEPARATED},
      {true, Chasis::SEPARATED, false, 7, Chasis::SEPARATED},
      {false, Chasis::SEPARATED, false, 100, Chasis::SEPARATED},
      {false, Chasis::COMBINED, false, 1, Chasis::COMBINED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dynamic " << c.dynamic << ", start " << static_cast<int>(c.start)
                                    << ", trunk " << c.trunkOpen << ", " << c.distance << " m");
    Body b = Build([&](CarBehaviour& car) {
      car.dynamicChasisType = c.dynamic;
      car.chasisType = c.start;
    });
    if (c.trunkOpen) b.trunk->SetOpened(true, false);
    engine::Camera& camera = CameraAt(b.car->transform().Position() + Vector3{c.distance, 0, 0});
    StepThroughLongFrame();
    EXPECT_EQ(b.behaviour->Chasis(), c.expected);
    EXPECT_EQ(b.behaviour->separatedChasis->gameObject().ActiveSelf(), c.expected == Chasis::SEPARATED);
    if (c.trunkOpen) {
      b.trunk->SetOpened(false, false);  // closing lets the next check switch it
      StepThroughLongFrame();
      EXPECT_EQ(b.behaviour->Chasis(), Chasis::COMBINED);
    }
    // Takes this pass's car and camera out of play, so the next pass measures from its own camera.
    b.car->gameObject().SetActive(false);
    camera.gameObject().SetActive(false);
  }
}

TEST_F(CarBehaviourTest, ObstaclesFollowTheCarsSpeed) {
  struct Case {
    float speed;
    bool enabled, carving;
  };
  Body b = Build();
  b.car->SetEnabled(false);  // the speed stays as set
  engine::NavMeshObstacle& obstacle = *b.behaviour->obstacles.front();
  for (Case c : {Case{10, false, false}, Case{9.9f, true, false}, Case{5, true, false}, Case{4.9f, true, true},
                 Case{0, true, true}}) {
    SCOPED_TRACE(c.speed);
    b.car->speed = c.speed;
    StepThroughLongFrame();
    EXPECT_EQ(obstacle.Enabled(), c.enabled);
    EXPECT_EQ(obstacle.carving, c.carving);
  }
}

TEST_F(CarBehaviourTest, GradualStopDampsOnlyInItsLastSecond) {
  Car& stopped = MakeCar({{"AIController", true}});
  // A second car, 10 m aside, that is never told to stop. It shows how much speed is lost by
  // rolling alone, so the damping can be told apart from it.
  Car& rolling = MakeCar({{"AIController", true}}, false, {10, 0.45f, 0});
  for (float time : {0.5f, 2.0f}) {
    SCOPED_TRACE(time);
    SetSpeed(stopped, 36);
    SetSpeed(rolling, 36);
    int calls = 0;
    CarBehaviour::StopCar(stopped, time, [&](Car* car) {
      EXPECT_EQ(car, &stopped);
      ++calls;
    });
    // The first step runs at once: half the velocity goes with 0.5 s left, none with 2 s.
    EXPECT_NEAR(stopped.rigid->Velocity().magnitude(), time == 0.5f ? 5 : 10, 1e-4f);
    if (time == 2) {
      // After 0.9 of 2 seconds about 1.1 s are left, so the damping factor is still zero and both
      // cars must be equally fast. A longer step here would enter the last second and break the
      // comparison.
      world.StepSeconds(0.9f);
      EXPECT_NEAR(stopped.rigid->Velocity().magnitude(), rolling.rigid->Velocity().magnitude(), 1e-3f);
    }
    world.StepSeconds(time + 0.1f);
    EXPECT_LT(stopped.rigid->Velocity().magnitude(), 1e-3f);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(CarBehaviourTest, StopOfAnInactiveCarIsImmediateAndADisabledCarEndsItsStopSilently) {
  Car& car = MakeCar({{"AIController", true}});
  SetSpeed(car, 50);
  car.rigid->SetAngularVelocity({0, 1, 0});
  car.gasInput = 1;
  car.gameObject().SetActive(false);
  int calls = 0;
  // The two seconds do not matter for an inactive car: velocity, spin and gas are cleared and the
  // callback has run before the call returns, so no step is needed.
  CarBehaviour::StopCar(car, 2, [&](Car*) { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(car.rigid->Velocity(), Vector3::zero);
  EXPECT_EQ(car.rigid->AngularVelocity(), Vector3::zero);
  EXPECT_EQ(car.gasInput, 0);

  car.gameObject().SetActive(true);
  SetSpeed(car, 50);
  // Disabled after five frames, the controller takes the running stop with it. The count stays at
  // 1, from the first stop, even after more than the full stop time.
  CarBehaviour::StopCar(car, 1, [&](Car*) { ++calls; });
  world.StepFrames(5);
  car.SetEnabled(false);  // its routines end with it
  world.StepSeconds(2);
  EXPECT_EQ(calls, 1);
  CarBehaviour::StopCar(car, {});  // no callback given: still stops
  EXPECT_EQ(car.rigid->Velocity(), Vector3::zero);
}

TEST_F(CarBehaviourTest, SettingTheSameBodyStillRaisesBothEventsAndRehangsDynamicParts) {
  Body b = Build([](CarBehaviour& car) {
    engine::GameObject& kit = Sleeping("Kit", &car.transform());
    auto& d = kit.AddComponent<DynamicPart>();
    d.separateParent = CarPartType::TRUNK;
    d.combinedParent = CarPartType::CHASIS;
    kit.SetActive(true);
    car.gameObject().AddComponent<InternalThumbsManager>();
  });
  CarBehaviour& car = *b.behaviour;
  ASSERT_NE(car.internalThumbs.Get(), nullptr);
  EXPECT_TRUE(car.internalThumbs->Enabled());
  engine::Transform& kit = car.dynamicParts.front()->transform();
  EXPECT_EQ(kit.Parent(), &b.trunk->transform());
  std::vector<int> events;
  // The tens digit tells the event and the units digit the type: with SEPARATED as 1, start gives
  // 11 and updated gives 21, so one list checks both values and order.
  car.onChasisStartUpdate.Subscribe([&](Chasis t) { events.push_back(10 + static_cast<int>(t)); });
  car.onChasisTypeUpdated.Subscribe([&](Chasis t) { events.push_back(20 + static_cast<int>(t)); });
  // Moved away by hand, so that finding it under the trunk again proves the repeated type was
  // really applied.
  kit.SetParent(&car.transform(), true);
  car.SetChasis(Chasis::SEPARATED);
  EXPECT_EQ(events, (std::vector<int>{11, 21}));
  EXPECT_EQ(kit.Parent(), &b.trunk->transform());
  car.SetChasis(Chasis::COMBINED);
  EXPECT_EQ(kit.Parent(), &car.Get(CarPartType::CHASIS)->transform());
  EXPECT_FALSE(b.trunk->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(car.internalThumbs->Enabled());  // cabin buttons only in the detailed body
}

TEST_F(CarBehaviourTest, DynamicPartWithoutItsPartWarnsOnceWhateverTheSwaps) {
  // Capturing starts before Build because the first warnings already come while the car wakes: it
  // starts separated and both objects ask for the missing hood. The swaps that follow must add
  // none, which leaves one line per object.
  engine::LogCapture log;
  Body b = Build([](CarBehaviour& car) {
    for (const char* name : {"Spoiler", "Scoop"}) {
      engine::GameObject& kit = Sleeping(name, &car.transform());
      kit.AddComponent<DynamicPart>().separateParent = CarPartType::HOOD;  // the car has none
      kit.SetActive(true);
    }
  });
  CarBehaviour& car = *b.behaviour;
  for (Chasis type : {Chasis::SEPARATED, Chasis::COMBINED, Chasis::SEPARATED, Chasis::SEPARATED})
    car.SetChasis(type);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "has no part"), 2);
  EXPECT_EQ(log.Count("for Spoiler"), 1);
  EXPECT_EQ(log.Count("for Scoop"), 1);
  // The swap to the combined body hung it on the chassis, and the later swaps back found no hood,
  // so it stayed there.
  EXPECT_EQ(car.dynamicParts.front()->transform().Parent(), &car.Get(CarPartType::CHASIS)->transform());
}

TEST_F(CarBehaviourTest, PartEventsKeepTheOpenFlagAndTheTrunkNamesItsCar) {
  Body b = Build();
  CarBehaviour& car = *b.behaviour;
  std::vector<std::pair<CarPart*, bool>> seen;
  car.onCarPartStateChanged.Subscribe([&](CarPart* p, bool open) { seen.emplace_back(p, open); });
  Vexa_EnterExitCar* trunkCar = nullptr;
  GlobalEvents::onCarTrunk.Subscribe([&](CarPart*, Vexa_EnterExitCar* c) { trunkCar = c; });

  b.doorFL->SetOpened(true, false);
  b.doorFR->SetOpened(true, false);
  // One door closes while the other is still open, so the event reports false but the car's open
  // flag must remain true until the second door closes as well.
  b.doorFL->SetOpened(false, false);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.back(), std::make_pair(car.Get(CarPartType::DOOR_FL), false));
  EXPECT_TRUE(car.AnyCarPartOpened());
  b.doorFR->SetOpened(false, false);
  EXPECT_FALSE(car.AnyCarPartOpened());

  // Interact moves the trunk over time, unlike the instant SetOpened calls above, so it is given a
  // second before its state and the global event are checked.
  b.trunk->Interact();
  world.StepSeconds(1);
  EXPECT_TRUE(car.IsCarPartOpened(CarPartType::TRUNK));
  EXPECT_EQ(trunkCar, b.car->GetComponent<Vexa_EnterExitCar>());
  ASSERT_NE(trunkCar, nullptr);
}

TEST_F(CarBehaviourTest, AllPartsSeatsAndTheMainCollider) {
  engine::MeshCollider* paint = nullptr;
  // Sets up three meshes of which only "Body" qualifies. "Paintable" is found earlier but is a
  // trigger, and "CombinedMesh" lies under the combined body; taking the first mesh without these
  // tests would pick the wrong one.
  Body b = Build([&paint](CarBehaviour& car) {
    // The paint station's trigger mesh comes first and is off until a car is painted.
    auto& paintable = Wake(Sleeping("Paintable", &car.transform()).AddComponent<engine::MeshCollider>());
    paintable.isTrigger = true;
    paintable.SetEnabled(false);
    paint = &paintable;
    Wake(Sleeping("Body", &car.transform()).AddComponent<engine::MeshCollider>());
    Wake(Sleeping("CombinedMesh", car.combinedChasis.Get()).AddComponent<engine::MeshCollider>());
  });
  CarBehaviour& car = *b.behaviour;
  car.SetAllPartsOpened(true, false);
  EXPECT_TRUE(b.doorFL->IsOpened() && b.doorFR->IsOpened() && b.trunk->IsOpened());
  // Closing with animation takes time, and the open flag falls only when the last part reports
  // that it has closed.
  car.SetAllPartsOpened(false, true);
  world.StepSeconds(1);
  EXPECT_FALSE(car.AnyCarPartOpened());

  EXPECT_EQ(car.FreeSitPlaces(), 2);
  car.FreeSitPlace()->Occupy();
  EXPECT_EQ(car.FreeSitPlaces(), 1);
  // With the first seat taken, the search moves on to the next in collected order, and it gives
  // none once both are occupied.
  EXPECT_EQ(car.FreeSitPlace(), car.sitPlaces[1].Get());
  car.sitPlaces[1]->Occupy();
  EXPECT_EQ(car.FreeSitPlace(), nullptr);

  ASSERT_NE(car.mainCollider.Get(), nullptr);
  // Neither the combined body's mesh nor a trigger is it: switching the body back on after the
  // paint station must not leave the paint trigger on, touching every box the car passes.
  EXPECT_EQ(car.mainCollider->gameObject().Name(), "Body");
  car.SetColliderEnabled(false);
  EXPECT_FALSE(car.mainCollider->Enabled());
  car.SetColliderEnabled(true);
  EXPECT_TRUE(car.mainCollider->Enabled());
  EXPECT_FALSE(paint->Enabled());
}

}  // namespace
