/*
 * Drives RaceCarV2 by hand through a stepped world and checks how it tracks a circuit, a chase
 * target or a remote owner's stream. The fixture builds circuits and cars; a test then places the
 * car at a point, steps the world and reads the waypoint, lap and distances back. Steps build on
 * one another inside a test, because lap, passed distance and streamed values carry over from one
 * position or message to the next. The network test swaps the measuring for values sent by a
 * scripted peer, then hands the ownership back.
 */
#include "missions/race_car_v2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "driving/vexa_ai_waypoints_container.h"
#include "engine/log/debug.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "missions/missions_test_types.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class RaceCarV2Test : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::No);
    // With the frame as long as the physics step, one world.Step() runs one measurement, so a test
    // can count events per frame exactly.
    world.settings().frameTime = world.settings().fixedDeltaTime;
  }

  static Vexa_AIWaypointsContainer& Circuit(std::initializer_list<Vector3> points) {
    GameObject* go = GameObject::Create("Circuit");
    // The object stays inactive until its points are in the list, so whatever runs on activation
    // finds a complete circuit.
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
  // The 100 m square, corner 0 at the origin.
  static Vexa_AIWaypointsContainer& Square() {
    return Circuit({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
  }
  // The circuit is assigned before activation. The default place is 30 m before corner 0 of the
  // square, so a car starting there is not on a corner.
  RaceCarV2& Car(Vexa_AIWaypointsContainer* circuit, const Vector3& at = {0, 0, -30}) {
    GameObject* go = GameObject::Create("Racer");
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto& car = go->AddComponent<RaceCarV2>();
    car.waypoints = circuit;
    go->SetActive(true);
    return car;
  }
  // Puts the car at a point and runs one frame (one physics step).
  void DriveTo(RaceCarV2& car, const Vector3& p) {
    car.transform().SetPosition(p);
    world.Step();
  }

  engine::World world;
};

TEST_F(RaceCarV2Test, OnTheSquareEachCornerMovesTheTargetOnAndTheLastOneCountsTheLap) {
  Vexa_AIWaypointsContainer& square = Square();
  RaceCarV2& car = Car(&square);
  std::vector<int> changes;
  car.onWaypointChanged.Subscribe([&](RaceCarV2* who, int w) {
    EXPECT_EQ(who, &car);
    changes.push_back(w);
  });
  world.Step();
  // The first target is corner 1, not corner 0, which serves as the start of the first leg. From
  // (0, 0, -30) that leaves about 104.4 m.
  EXPECT_EQ(car.CurrentWaypoint(), 1);
  EXPECT_FLOAT_EQ(car.distanceToNextWaypoint, 100);
  EXPECT_NEAR(car.RemainingDistance(), std::sqrt(100.0f * 100 + 30 * 30), 1e-3f);

  struct Case {
    Vector3 at;
    int waypoint;
    int lap;
    float passed;
  };
  // The rows are one continuous drive, so their order matters. Passing a corner adds its 100 m leg
  // to the passed distance, and the lap does not clear that sum: 300 at the line becomes 400 at
  // corner 0.
  const Case cases[] = {
      {{50, 0, 0}, 1, 0, 0},       // between corners nothing changes
      {{95, 0, 5}, 2, 0, 100},     // corner 1 within its 15 m
      {{100, 0, 100}, 3, 0, 200},  // corner 2
      {{2, 0, 99}, 0, 1, 300},     // corner 3, the line: the lap counts
      {{0, 0, 10}, 1, 1, 400},     // corner 0 again: no lap
      {{96, 0, 0}, 2, 1, 500},
  };
  for (const Case& c : cases) {
    DriveTo(car, c.at);
    EXPECT_EQ(car.CurrentWaypoint(), c.waypoint) << c.at.x << "," << c.at.z;
    EXPECT_EQ(car.CurrentLap(), c.lap) << c.at.x << "," << c.at.z;
    EXPECT_FLOAT_EQ(car.waypointPassedDistance, c.passed) << c.at.x << "," << c.at.z;
  }
  EXPECT_EQ(changes, (std::vector<int>{2, 3, 0, 1, 2}));

  // In the passing step the progress runs ahead by about the new leg; the next step measures it.
  const float passing = car.TotalPassedDistance();
  world.Step();
  // The car stands at (96, 0, 0), 4 m from corner 1 and about 100.08 m from corner 2. The
  // remaining distance therefore grows by about 96.08 between the two steps, within 0.5 of the
  // expected 96.
  EXPECT_NEAR(passing - car.TotalPassedDistance(), 100 - 4, 0.5f);

  car.Reset();
  EXPECT_EQ(car.CurrentWaypoint(), 1);
  EXPECT_EQ(car.CurrentLap(), 0);
  EXPECT_EQ(car.waypointPassedDistance, 0);
  EXPECT_EQ(car.RemainingDistance(), 0);
}

TEST_F(RaceCarV2Test, ShortCircuitsNeverReadPastTheirPoints) {
  // One point: the target wraps onto it and every pass is a lap.
  Vexa_AIWaypointsContainer& single = Circuit({{0, 0, 50}});
  RaceCarV2& one = Car(&single);
  // Going from 5 m to 50 m away and back makes each visit a separate arrival, which is why the lap
  // equals the pass number.
  for (int pass = 1; pass <= 3; ++pass) {
    DriveTo(one, {0, 0, 45});
    DriveTo(one, {0, 0, 0});
    EXPECT_EQ(one.CurrentWaypoint(), 0);
    EXPECT_EQ(one.CurrentLap(), pass);
  }
  EXPECT_EQ(one.distanceToNextWaypoint, 0);
  one.Reset();
  EXPECT_EQ(one.CurrentWaypoint(), 0);

  // No points, or no circuit at all: nothing is measured and the leg is 0.
  Vexa_AIWaypointsContainer& empty = Circuit({});
  // The cast gives both list elements the same pointer type; a bare nullptr would keep the list
  // type from being deduced.
  for (Vexa_AIWaypointsContainer* circuit : {&empty, static_cast<Vexa_AIWaypointsContainer*>(nullptr)}) {
    RaceCarV2& car = Car(circuit, {0, 0, 0});
    car.Reset();
    DriveTo(car, {1, 0, 1});
    EXPECT_EQ(car.CurrentLap(), 0);
    EXPECT_EQ(car.RemainingDistance(), 0);
    EXPECT_EQ(car.distanceToNextWaypoint, 0);
    EXPECT_EQ(car.TotalPassedDistance(), 0);
  }
}

TEST_F(RaceCarV2Test, AChasingCarIsToldEveryStepWhileWithinThreeMetres) {
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({0, 0, 0});
  RaceCarV2& car = Car(nullptr, {0, 0, 20});
  car.type = RaceCarV2::Type::CHASE;
  car.chaseTransform = &target->transform();
  int reached = 0;
  car.onDestinationReached.Subscribe([&](RaceCarV2*, Vector3 at) {
    EXPECT_EQ(at, Vector3(0, 0, 0));
    ++reached;
  });
  world.Step();
  EXPECT_FLOAT_EQ(car.RemainingDistance(), 20);
  struct Case {
    float distance;
    int raised;
  };
  // The limit is exclusive: 2.9 m raises the event in all five frames, 3.0 m in none. The event is
  // not latched, so a car that stays close keeps being told.
  for (const Case c : {Case{2.9f, 5}, Case{3.0f, 0}, Case{0, 5}}) {
    reached = 0;
    car.transform().SetPosition({0, 0, c.distance});
    world.StepFrames(5);
    EXPECT_EQ(reached, c.raised) << c.distance;
  }
  car.Reset();
  EXPECT_FLOAT_EQ(car.distanceToNextWaypoint, 0);
}

TEST_F(RaceCarV2Test, ARemoteCarChangesOnlyByItsSixStreamedValuesAndDropsUnsoundOnes) {
  engine::net::LoopbackRoom room;
  engine::net::ScriptedPeer peer(room);
  engine::net::Network::ConnectLoopback(room);
  Vexa_AIWaypointsContainer& square = Square();
  // At 5 m from corner 1 a locally driven car would move on to corner 2, so a target still at 1
  // after three frames shows that the remote copy does no measuring.
  RaceCarV2& car = Car(&square, {95, 0, 0});  // right on corner 1
  auto& view = car.gameObject().AddComponent<engine::net::NetworkView>();
  view.viewID = 4;
  view.SetOwner(peer.ActorNumber());
  view.AddObserved(car);
  car.playerConfig.nexoView = &view;
  world.StepFrames(3);
  EXPECT_EQ(car.CurrentWaypoint(), 1);
  EXPECT_EQ(car.RemainingDistance(), 0);
  EXPECT_FALSE(car.ControlLocally());

  using V = std::vector<engine::net::RpcValue>;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    V values;
    float remaining, passed, leg;
    int waypoint, lap;
    bool finished;
  };
  // Each row starts from what the row before left. The non-finite row therefore still expects
  // 12.5, 250 and 100 while its index and lap are taken. On four points index 99 becomes 3 and -1
  // becomes 0. A stream that is too short, or has a float in the index slot, changes nothing at
  // all.
  const Case cases[] = {
      {"sound", V{12.5f, 250.0f, 100.0f, 3, 1, true}, 12.5f, 250, 100, 3, 1, true},
      {"non-finite distances dropped", V{nan, inf, -inf, 2, 1, false}, 12.5f, 250, 100, 2, 1, false},
      {"index and lap clamped", V{1.0f, 2.0f, 3.0f, 99, -4, false}, 1, 2, 3, 3, 0, false},
      {"negative index clamped", V{1.0f, 2.0f, 3.0f, -1, 2, false}, 1, 2, 3, 0, 2, false},
      {"short stream refused", V{5.0f, 5.0f, 5.0f, 1, 1}, 1, 2, 3, 0, 2, false},
      {"mistyped stream refused", V{5.0f, 5.0f, 5.0f, 1.0f, 1, true}, 1, 2, 3, 0, 2, false},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    peer.Send(4, engine::net::NetworkView::kSerializeMethod, engine::net::RpcTarget::Others, c.values);
    world.Step();
    EXPECT_FLOAT_EQ(car.RemainingDistance(), c.remaining) << c.name;
    EXPECT_FLOAT_EQ(car.waypointPassedDistance, c.passed) << c.name;
    EXPECT_FLOAT_EQ(car.distanceToNextWaypoint, c.leg) << c.name;
    EXPECT_EQ(car.CurrentWaypoint(), c.waypoint) << c.name;
    EXPECT_EQ(car.CurrentLap(), c.lap) << c.name;
    EXPECT_EQ(car.Finished(), c.finished) << c.name;
  }

  // The owner's copy streams the same six values in order.
  view.SetOwner(engine::net::Network::LocalActorNumber());
  // Clearing here leaves just the messages sent after the ownership moved to this side.
  peer.ClearCalls();
  world.Step();
  const auto ticks = peer.CallsOf(engine::net::NetworkView::kSerializeMethod);
  ASSERT_FALSE(ticks.empty());
  ASSERT_EQ(ticks.back().args.size(), 6u);
  EXPECT_EQ(engine::net::TypeOf(ticks.back().args[3]), engine::net::RpcType::Int);
  EXPECT_EQ(engine::net::TypeOf(ticks.back().args[5]), engine::net::RpcType::Bool);
}

}  // namespace
