/*
 * Builds cars with fuel tanks through the fixture's Fueled, steps an engine world and checks the
 * level, the engine state and the saved record against tables of cases. Fueled runs its setup
 * callback while the car is inactive, so values the tank reads on waking go there, and the level
 * is set directly on the tank afterwards. Cases within one test share the saved record, so they
 * clear it or unload the game data where a level left by the previous case would matter. Burning
 * and engine changes are read back after world steps, while AddGas and Refuel act at once.
 */
#include "driving/gasoline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "core/global_audio_system.h"
#include "core/string_extensions.h"
#include "driving/car_part_thumb.h"
#include "driving/common_tank.h"
#include "driving/gasoline_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/time.h"
#include "engine/platform/analytics.h"

namespace {

using Car = Vexa_CarControllerV3;

TEST_F(GasolineTest, LevelLoadsClampedAndSavesPerCarUnlessStatic) {
  const std::string key = StringExtensions::GetStableHashString("car_a_gasoline");
  ASSERT_EQ(Gasoline::GasolineKey("car_a"), key);
  struct Case {
    const char* name;
    std::optional<float> stored;
    bool isStatic;
    float loaded;
  };
  const Case cases[] = {
      {"never saved", std::nullopt, false, Gasoline::DEFAULT_VALUE},
      {"saved", 0.4f, false, 0.4f},
      {"above full", 1.5f, false, 1},
      {"below empty", -0.3f, false, 0},
      {"static", 0.4f, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Disabling a non-static tank writes 0.33 under this key, so without the delete that level
    // would leak into the next case.
    GameData::DeleteKey(key);
    if (c.stored) GameData::SetFloat(key, *c.stored);
    // The static flag is set in the callback because the level is loaded when Fueled activates the
    // car, before it returns.
    Gasoline& tank = Fueled({}, false, [&](Gasoline& g) { g.isStaticGasoline = c.isStatic; });
    EXPECT_FLOAT_EQ(tank.gasoline, c.loaded);
    tank.gasoline = 0.33f;
    tank.SetEnabled(false);  // saved when disabled
    // A static tank neither reads nor writes the record: it loads 1 although 0.4 is stored, and
    // 0.4 is still there after its level was changed to 0.33 and it was disabled.
    if (c.isStatic) {
      EXPECT_EQ(GameData::HasKey(key), c.stored.has_value());
      if (c.stored) {
        EXPECT_FLOAT_EQ(GameData::GetFloat(key), *c.stored);
      }
    } else {
      EXPECT_FLOAT_EQ(GameData::GetFloat(key), 0.33f);
    }
    engine::DestroyImmediate(&tank.gameObject());
  }
  // Another car keeps its own level; clearing one leaves the other.
  GameData::SetFloat(Gasoline::GasolineKey("car_b"), 0.2f);
  EXPECT_FLOAT_EQ(Fueled({}, false, {}, "car_b").gasoline, 0.2f);
  // The last case left 0.4 stored for car_a, so there is a key here for the call to remove.
  Gasoline::ClearGasoline("car_a");
  EXPECT_FALSE(GameData::HasKey(key));
  EXPECT_TRUE(GameData::HasKey(Gasoline::GasolineKey("car_b")));

  // A creator that names the car after it woke: the level is that car's, not saved over it.
  Gasoline& late = Fueled({}, false, {}, "");
  late.gasoline = 0.9f;
  // The tank woke with an empty id. On disabling it notices the new id and takes over the stored
  // 0.2; writing its own 0.9 would overwrite the level car_b had saved.
  late.carId = "car_b";
  late.SetEnabled(false);
  EXPECT_FLOAT_EQ(GameData::GetFloat(Gasoline::GasolineKey("car_b")), 0.2f);
  EXPECT_FLOAT_EQ(late.gasoline, 0.2f);
}

// Burn grows linearly with engine speed, from 0.3 to 1.7 times useSpeed: 0.01 * (0.3 + 1.4 * 0.5)
// gives 0.01 at half speed. The normal value is a share of the tank per second, and multiplying by
// the capacity of 40 turns it into fuel units.
TEST_F(GasolineTest, ConsumptionFollowsEngineSpeed) {
  Gasoline& tank = Fueled({}, false, [](Gasoline& g) {
    g.useSpeed = 0.01f;
    g.capacity = 40;
  });
  struct Case {
    float rpmDot, normal;
  };
  for (Case c : {Case{0, 0.003f}, Case{0.5f, 0.01f}, Case{1, 0.017f}}) {
    SCOPED_TRACE(c.rpmDot);
    tank.Car()->SetRpmDot(c.rpmDot);
    EXPECT_NEAR(tank.CalculateCurrentNormalConsumptionValue(), c.normal, 1e-7f);
    EXPECT_NEAR(tank.CalculateCurrentConsumptionValue(), c.normal * 40, 1e-5f);
  }
  // The engine speed is still 1 from the last case, yet the result is plain useSpeed * capacity,
  // 0.01 * 40, so this value does not depend on engine speed.
  EXPECT_FLOAT_EQ(tank.CalculateConsumptionValue(), 0.4f);
}

TEST_F(GasolineTest, BurnsEachStepOnlyWhileRunningUnderControl) {
  struct Case {
    const char* name;
    bool canControl, switchedOff;
  };
  for (Case c : {Case{"driven", true, false}, Case{"parked running", false, false},
                 Case{"switched off by the player", true, true}}) {
    SCOPED_TRACE(c.name);
    GameData::Unload();
    Gasoline& tank = Fueled(engine::Json{{"canControl", c.canControl}}, true, [](Gasoline& g) { g.useSpeed = 0.01f; });
    Car& car = *tank.Car();
    car.gasInput = 1;
    int updates = 0;
    float reported = -1;
    // The callback refers to locals of this iteration, so the tank is destroyed at the end of the
    // loop body, before they go out of scope.
    tank.onGasolineUpdate.Subscribe([&](float level) {
      ++updates;
      reported = level;
    });
    // Stopping the engine through the car, with control kept and fuel left, separates this case
    // from a parked one.
    if (c.switchedOff) car.KillEngine();
    const float start = tank.gasoline;
    for (int i = 0; i < 50; ++i) {
      const float before = tank.gasoline;
      world.Step();
      if (c.canControl && !c.switchedOff) {
        ASSERT_TRUE(car.engineRunning());
        // The step burns what the engine speed asked for in that step.
        EXPECT_NEAR(before - tank.gasoline,
                    engine::Time::fixedDeltaTime() * tank.CalculateCurrentNormalConsumptionValue() * Gasoline::RemoteModifier(),
                    2e-7f);
        EXPECT_FLOAT_EQ(reported, tank.gasoline);
      }
    }
    if (c.canControl && !c.switchedOff) {
      // One notification per burning step, 50 for 50 steps; a tank that burns nothing stays
      // silent.
      EXPECT_EQ(updates, 50);
      EXPECT_LT(tank.gasoline, start);
    } else {
      EXPECT_EQ(updates, 0);
      EXPECT_FLOAT_EQ(tank.gasoline, start);
    }
    engine::DestroyImmediate(&tank.gameObject());
  }
}

TEST_F(GasolineTest, AnEmptyTankStopsTheEngineAndFuelStartsItAgain) {
  // The high useSpeed keeps the test short: at 0.3 to 1.7 tanks per second and 1/50 s steps, 0.01
  // of fuel lasts at most two steps. The limit of 100 only keeps a tank that fails to burn from
  // looping forever.
  Gasoline& tank = Fueled(Controlled(), true, [](Gasoline& g) { g.useSpeed = 1; });
  Car& car = *tank.Car();
  tank.gasoline = 0.01f;
  int steps = 0;
  while (tank.gasoline > 0 && steps < 100) {
    ASSERT_TRUE(car.engineRunning());
    world.Step();
    ++steps;
  }
  ASSERT_LE(tank.gasoline, 0);
  // It may dip below empty in the step that empties it, by at most one step's burn, and the
  // engine stops in that very step.
  EXPECT_GT(tank.gasoline, -engine::Time::fixedDeltaTime() * Gasoline::MAX_CONSUMPTION);
  EXPECT_FALSE(car.engineRunning());
  EXPECT_FALSE(tank.EngineRunning());
  // engineRunning turns false in the emptying step, but the state is checked after further steps.
  // They also show that an empty tank does not restart the engine.
  for (int i = 0; i < 20; ++i) world.Step();
  EXPECT_EQ(car.engineState, Car::EngineState::ShutDown);

  tank.Refuel(2);  // clamped into 0..1
  EXPECT_FLOAT_EQ(tank.gasoline, 1);
  // The restart is looked for after a step, not directly after Refuel.
  world.Step();
  EXPECT_TRUE(car.engineRunning());
  EXPECT_TRUE(tank.EngineRunning());
}

// The tank restarts an engine that stopped for lack of fuel, and must not do so after KillEngine.
// Each case reaches a running engine by another route, since whatever the tank remembers about the
// engine may differ between them.
TEST_F(GasolineTest, AnEngineThePlayerStoppedStaysOff) {
  struct Case {
    const char* name;
    bool drivenWhenMade;
    std::function<void(Gasoline&, engine::World&)> start;
  };
  const Case cases[] = {
      {"running under control when the car was made", true, [](Gasoline&, engine::World&) {}},
      {"started on getting in", false,
       [](Gasoline& tank, engine::World& w) {
         Car& car = *tank.Car();
         car.canControl = true;
         car.StartEngine();
         w.Step();
       }},
      {"restarted by fuel coming back", true,
       [](Gasoline& tank, engine::World& w) {
         // Emptying the tank directly makes the engine stop for lack of fuel within the 20 steps,
         // so the later Refuel goes through the automatic restart.
         tank.gasoline = 0;
         for (int i = 0; i < 20; ++i) w.Step();
         ASSERT_FALSE(tank.Car()->engineRunning());
         tank.Refuel(0.5f);
         w.Step();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::Unload();
    Gasoline& tank = Fueled(engine::Json{{"canControl", c.drivenWhenMade}}, c.drivenWhenMade);
    Car& car = *tank.Car();
    c.start(tank, world);
    ASSERT_TRUE(car.engineRunning());
    car.KillEngine();
    // A hundred steps give a restart ample opportunity. The fuel check afterwards rules out an
    // empty tank as the reason the engine is off.
    for (int i = 0; i < 100; ++i) world.Step();
    EXPECT_EQ(car.engineState, Car::EngineState::ShutDown);
    EXPECT_GT(tank.gasoline, 0);
    engine::DestroyImmediate(&tank.gameObject());
  }
}

TEST_F(GasolineTest, FuelNeededForAFullTankRoundsHalvesToEven) {
  struct Case {
    float level, capacity;
    int needed;
  };
  // The need is (1 - level) * capacity, rounded. Two cases land on a half: 0.25 * 30 = 7.5 goes up
  // to 8 and 0.25 * 10 = 2.5 goes down to 2. Rounding halves up would give 3 for the second.
  for (Case c : {Case{0.5f, 30, 15}, Case{0.75f, 30, 8}, Case{0.75f, 10, 2}, Case{0, 30, 30}, Case{1, 30, 0}}) {
    SCOPED_TRACE(testing::Message() << c.level << " of " << c.capacity);
    Gasoline& tank = Fueled({}, false, [&](Gasoline& g) { g.capacity = c.capacity; });
    tank.gasoline = c.level;
    EXPECT_EQ(tank.CalculateFueldNeeded(), c.needed);
    engine::DestroyImmediate(&tank.gameObject());
  }
}

TEST_F(GasolineTest, RefuelStoresTheLevelSavesTheGameAndSoundsWhileAddGasOnlyAdds) {
  Gasoline& tank = Fueled({}, false);
  tank.gasoline = 0.2f;
  tank.AddGas(0.3f);
  EXPECT_FLOAT_EQ(tank.gasoline, 0.5f);
  EXPECT_FALSE(GameData::HasLocalSave());
  EXPECT_FALSE(GameData::HasKey(Gasoline::GasolineKey("car_a")));

  tank.Refuel(0.25f);
  EXPECT_FLOAT_EQ(tank.gasoline, 0.75f);
  ASSERT_TRUE(GameData::HasLocalSave());
  // Stored reads the record back from the key-value store, so this proves that the level was
  // written there and not just changed in memory. The default of -1 would reveal a missing key.
  EXPECT_FLOAT_EQ(Stored().FindFloat(Gasoline::GasolineKey("car_a"), -1), 0.75f);
  const auto& played = GlobalAudioSystem::Instance()->guiSource->OneShots();
  // Exactly one sound also shows that the earlier AddGas was silent.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played.back().clip, GlobalAudioSystem::Config()->refuelClip);
  // Without this check, two null clips would pass the comparison above.
  EXPECT_NE(played.back().clip, nullptr);

  // A negative amount drains: 0.75 - 2 is clamped to 0.
  tank.AddGas(-2);
  EXPECT_FLOAT_EQ(tank.gasoline, 0);
}

TEST_F(GasolineTest, TheRemoteModifierScalesEveryBurnOnceReadAndNeverBelowZero) {
  struct Case {
    const char* name;
    std::optional<double> remote;
    float modifier;
  };
  // Zero is a valid value and stops burning altogether, while a negative number or NaN falls back
  // to 1, so a burn cannot add fuel.
  const Case cases[] = {
      {"not delivered", std::nullopt, 1}, {"doubled", 2.0, 2}, {"zero", 0.0, 0}, {"negative", -3.0, 1},
      {"not a number", std::nan(""), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LocalAnalytics::Instance().Reset();
    if (c.remote) engine::LocalAnalytics::Instance().SetRemoteValue(Gasoline::REMOTE_GASOLINE_TAG, *c.remote);
    engine::World run;  // the value is read once per run
    // One frame lasts one fixed step, so each Step below can be compared with a single step's
    // burn.
    run.settings().frameTime = run.settings().fixedDeltaTime;
    Gasoline& tank = Fueled(Controlled(), true, [](Gasoline& g) { g.useSpeed = 0.01f; });
    // Delivered later, it no longer matters in this run.
    engine::LocalAnalytics::Instance().SetRemoteValue(Gasoline::REMOTE_GASOLINE_TAG, 5.0);
    for (int i = 0; i < 10; ++i) {
      const float before = tank.gasoline;
      run.Step();
      EXPECT_NEAR(before - tank.gasoline,
                  engine::Time::fixedDeltaTime() * tank.CalculateCurrentNormalConsumptionValue() * c.modifier, 2e-7f);
    }
    EXPECT_FLOAT_EQ(Gasoline::RemoteModifier(), c.modifier);
    EXPECT_LE(tank.gasoline, Gasoline::DEFAULT_VALUE);
  }
}

// The filler's thumb is hidden while a pistol hangs at the pistol's place and shown once it is
// gone, but the change is noticed by a periodic check, so the test waits out whole periods.
TEST_F(GasolineTest, AParkedCarChecksTheFillerForAPistolEveryTenthFrame) {
  CommonTank* filler = nullptr;
  CarPartThumb* thumb = nullptr;
  engine::Transform* pistolPlace = nullptr;
  Gasoline& tank = Fueled({}, false, [&](Gasoline& g) {
    // The fuel flap as a car template holds it: its thumb and the pistol's place.
    InteractiveCarPart& flap = Part(CarPartType::GAS_TANK, &g.transform());
    thumb = &Wake(Sleeping("Thumb", &flap.transform()).AddComponent<CarPartThumb>());
    pistolPlace = &Wake(Sleeping("PistolPosition", &flap.transform())).transform();
    // The flap is off while the filler is added, so its thumb and pistol place are set before it
    // wakes.
    flap.gameObject().SetActive(false);
    filler = &flap.gameObject().AddComponent<CommonTank>();
    filler->tankObjects.thumb = thumb;
    filler->tankObjects.pistolPosition = pistolPlace;
    flap.gameObject().SetActive(true);
  });
  ASSERT_EQ(tank.GasTank(), filler);
  EXPECT_EQ(tank.GetPistolPosition(nullptr), pistolPlace);
  engine::GameObject* pistol = engine::GameObject::Create("Pistol");
  pistol->transform().SetParent(pistolPlace, false);
  // Ten frames contain one check wherever in the period they begin.
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_FALSE(thumb->gameObject().ActiveSelf());

  // Under the driver's control nothing looks at the filler.
  tank.Car()->canControl = true;
  // The pistol leaves while the car is under control. Three periods pass and the thumb keeps its
  // old state, until the first check after control is given up.
  pistol->transform().SetParent(nullptr, true);
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_FALSE(thumb->gameObject().ActiveSelf());
  tank.Car()->canControl = false;
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_TRUE(thumb->gameObject().ActiveSelf());
}

}  // namespace
