/*
 * Exercises the get-in component on simulated cars: what creation sets up, how Enter and Exit pass
 * control and the engine, and where the player ends up outside. The tests run tables of cases, and
 * GetInOutTest supplies the players, cars and slabs they share. Engine changes take time, so
 * SettleEngine steps the world between an action and its checks. The placement tests give each
 * case its own stretch of ground, 20 m from the last.
 */
#include "driving/vexa_enter_exit_car.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "driving/car_parts_test_support.h"
#include "driving/play_scene_services.h"
#include "engine/character/character_controller.h"
#include "engine/log/debug.h"
#include "engine/physics/box_collider.h"

namespace {

class VexaEnterExitCarTest : public CarPartsTest {};

TEST_F(VexaEnterExitCarTest, CreationFindsTheControllerMakesTheGetOutPointAndHandsOverControl) {
  struct Case {
    bool playerIn, ownGetOut;
  };
  // Each case covers two things at once: an occupied car that must make its own get-out point, and
  // an empty one that must keep the point it was given.
  for (Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << "in " << c.playerIn << ", own get-out point " << c.ownGetOut);
    Vexa_CarControllerV3& car = MakeCar();
    // Awake reads isPlayerIn and getOutPosition, so both are set while the car is inactive, and
    // activating it below runs Awake.
    car.gameObject().SetActive(false);
    auto& enterExit = car.gameObject().AddComponent<Vexa_EnterExitCar>();
    enterExit.isPlayerIn = c.playerIn;
    engine::Transform* own = nullptr;
    if (c.ownGetOut) {
      own = &Sleeping("Door Side", &car.transform(), {2, 0, 0}).transform();
      enterExit.getOutPosition = own;
    }
    car.gameObject().SetActive(true);
    EXPECT_EQ(enterExit.carController(), &car);
    EXPECT_EQ(car.canControl, c.playerIn);
    EXPECT_TRUE(enterExit.startEngineWhenPlayerIn);
    EXPECT_EQ(enterExit.MusicPlayer(), nullptr);
    ASSERT_NE(enterExit.getOutPosition.Get(), nullptr);
    if (own) {
      EXPECT_EQ(enterExit.getOutPosition.Get(), own);
    } else {
      EXPECT_EQ(enterExit.getOutPosition->gameObject().Name(), "Get Out Position");
      EXPECT_EQ(enterExit.getOutPosition->Parent(), &car.transform());
      EXPECT_EQ(enterExit.getOutPosition->LocalPosition(), (engine::Vector3{-1.5f, 0, 0}));
    }
    EXPECT_EQ(std::string(Vexa_EnterExitCar::SaveFormat), "car_chosen_{0}");
  }
}

// Game data is loaded for each test because Enter may look up and store a first entry; ResetGame
// drops it together with the play-scene services.
class GetInOutTest : public CarPartsTest {
 protected:
  void SetUp() override {
    CarPartsTest::SetUp();
    GameData::Load();
  }
  void ResetGame() override {
    GameData::Unload();
    PlaySceneServices::Uninstall();
  }

  /// A player on foot standing at the origin, 1.8 m tall.
  static engine::CharacterController& Player(const char* name = "Player") {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto& controller = go->AddComponent<engine::CharacterController>();
    controller.height = 1.8f;
    return controller;
  }
  /// A car with its get-in component, engine off.
  Vexa_EnterExitCar& Car(const engine::Vector3& position = {0, 0.45f, 0}) {
    Vexa_CarControllerV3& car = MakeCar(engine::Json::object(), false, position);
    // Off at the start, so an engine found running later was started by Enter.
    Vexa_CarControllerV3::SetEngineRunning(car, false);
    return car.gameObject().AddComponent<Vexa_EnterExitCar>();
  }
  /// Steps until the engine settles in running or shut down (at most limit frames).
  void SettleEngine(Vexa_CarControllerV3& car, int limit = 400) {
    // An engine already settled costs no step. Reaching the limit is not reported here; the
    // caller's own checks have to catch it.
    for (int i = 0; i < limit; ++i) {
      if (car.engineState == Vexa_CarControllerV3::EngineState::Running ||
          car.engineState == Vexa_CarControllerV3::EngineState::ShutDown)
        break;
      world.Step();
    }
  }
  /// A static 4 m box centred under x whose top is at y = top, optionally a trigger.
  static void Slab(float x, float top, bool trigger = false) {
    engine::GameObject* go = engine::GameObject::Create(trigger ? "Trigger" : "Slab");
    // The box is 1 m high, so its centre lies half a metre under the top: a top of 1.2 puts the
    // centre at 0.7.
    go->transform().SetPosition({x, top - 0.5f, 0});
    auto& box = go->AddComponent<engine::BoxCollider>();
    box.size = {4, 1, 4};
    box.isTrigger = trigger;
  }
};

TEST_F(GetInOutTest, EnterHandsTheCarToThePlayerAndExitTakesItBack) {
  struct Case {
    bool startEngineWhenPlayerIn, keepEnginesAlive;
    bool runsInside, runsAfterExit;
  };
  // keepEnginesAlive matters only in Exit, so the first two rows differ just in runsAfterExit. In
  // the last row the engine never starts.
  const Case cases[] = {
      {true, false, true, false},
      {true, true, true, true},
      {false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.startEngineWhenPlayerIn << ", keep alive " << c.keepEnginesAlive);
    engine::CharacterController& player = Player();
    Vexa_EnterExitCar& enterExit = Car();
    Vexa_CarControllerV3& car = *enterExit.carController();
    enterExit.startEngineWhenPlayerIn = c.startEngineWhenPlayerIn;
    car.VexaSettings().keepEnginesAlive = c.keepEnginesAlive;

    enterExit.Enter(&player);
    SettleEngine(car);
    EXPECT_FALSE(player.gameObject().ActiveSelf());
    EXPECT_TRUE(enterExit.isPlayerIn);
    EXPECT_TRUE(car.canControl);
    EXPECT_EQ(enterExit.player.Get(), &player);
    EXPECT_EQ(car.engineRunning(), c.runsInside);

    enterExit.Exit();
    SettleEngine(car);
    EXPECT_TRUE(player.gameObject().ActiveSelf());
    EXPECT_FALSE(enterExit.isPlayerIn);
    EXPECT_FALSE(car.canControl);
    EXPECT_EQ(car.engineRunning(), c.runsAfterExit);
    // Both go before the next row creates its own player and car in the same places.
    engine::Destroy(&car.gameObject());
    engine::Destroy(&player.gameObject());
    world.Step();
  }
}

TEST_F(GetInOutTest, ThePlayerStandsOnTheGroundUnderTheGetOutPointFacingItsYaw) {
  struct Case {
    const char* name;
    float groundTop;  // the get-out point is 1 m up
    bool triggerBetween;
    float expectedY;  // of the player's origin, half its 1.8 m above its feet
  };
  // The point is at y = 1, so the ray starts at 1.5 and runs 1.8 + 0.5 = 2.3 m, down to -0.8. A
  // top at 0 is hit and gives 0 + 0.9; a top at 1.2 gives 2.1. A top at -3 is out of reach, so the
  // player stays at the point's own height of 1.
  const Case cases[] = {
      {"ground below", 0, false, 0.9f},
      {"a trigger volume above the ground is passed through", 0, true, 0.9f},
      {"a drop deeper than the player", -3, false, 1},
      // a car on a thin road slab has its get-out point under the slab's top
      {"ground just above the point", 1.2f, false, 2.1f},
  };
  float x = 0;  // each case on its own stretch
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 20;
    Slab(x - 3, c.groundTop);
    // The trigger's top at 0.5 lies between the point and the ground; if it counted, the player
    // would end up at 1.4.
    if (c.triggerBetween) Slab(x - 3, 0.5f, true);
    engine::CharacterController& player = Player();
    Vexa_EnterExitCar& enterExit = Car({x, 0.45f, 0});
    world.Step();
    // The pitch of 15 and roll of -10 must be dropped, leaving only the yaw of 40.
    enterExit.getOutPosition->SetPositionAndRotation({x - 3, 1, 0}, engine::Quaternion::Euler(15, 40, -10));
    enterExit.Enter(&player);

    enterExit.MovePlayerToExitPosition();
    EXPECT_EQ(player.transform().Position(), (engine::Vector3{x - 3, c.expectedY, 0}));
    EXPECT_EQ(player.transform().Rotation(), engine::Quaternion::Euler(0, 40, 0));
  }
}

TEST_F(GetInOutTest, WithoutAStoredPlayerTheDriversPlayerIsPutOut) {
  struct Case {
    const char* name;
    bool stored, driver;
  };
  // Both characters exist in every row; the flags decide which of them the car can reach.
  const Case cases[] = {{"stored player", true, false}, {"driver's player", false, true}, {"no player", false, false}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 20;
    Slab(x - 3, 0);
    engine::CharacterController& stored = Player("Stored");
    engine::CharacterController& driver = Player("Driver's");
    // Both start 10 m up and off to the side, so neither is at the expected spot before the call.
    stored.transform().SetPosition({x, 10, 5});
    driver.transform().SetPosition({x, 10, -5});
    // Clears what an earlier row installed; otherwise the last row would still find the driver's
    // player.
    PlaySceneServices::Uninstall();
    if (c.driver) {
      // The callback outlives this block, so it captures its own Ref by value.
      engine::Ref<engine::Transform> driverPlayer = &driver.transform();
      PlaySceneServices::Install({nullptr, [driverPlayer] { return driverPlayer.Get(); }, nullptr});
    }
    Vexa_EnterExitCar& enterExit = Car({x, 0.45f, 0});  // set occupied in the scene, never entered
    if (c.stored) enterExit.player = &stored;
    world.Step();
    enterExit.getOutPosition->SetPosition({x - 3, 1, 0});

    // Capturing starts just before the call, so warnings from the setup are not counted.
    engine::LogCapture log;
    enterExit.MovePlayerToExitPosition();
    const engine::Vector3 out{x - 3, 0.9f, 0};  // feet on the ground
    // Comparing with the flag also fails the test if the wrong character is moved.
    EXPECT_EQ(stored.transform().Position() == out, c.stored);
    EXPECT_EQ(driver.transform().Position() == out, c.driver);
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.stored || c.driver ? 0 : 1);
  }
}

}  // namespace
