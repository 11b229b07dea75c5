/*
 * Puts complete cars into a simulated world, writes their raw controls, advances the world and
 * reads back what the car derived from them: effective pedals, revs, gear, steering and torque at
 * the wheels. A step overwrites the pedals of a player car that lacks canControl, so tests that
 * need the throttle to survive a step make the car an AI one or set canControl. A new car has its
 * engine off, so the driving tests call SetEngineRunning first. Expected numbers assume 0.02 s per
 * frame. Tests with several live cars space them 10 m apart.
 */
#include "driving/vexa_car_controller_v3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driving/driving_test_support.h"
#include "driving/electric_engine_curve.h"
#include "driving/electric_engine_sound.h"
#include "driving/petrol_engine_curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/object/transform.h"

namespace {

using engine::Json;
using engine::LogCapture;
using engine::LogType;
using Car = Vexa_CarControllerV3;
using B = Vexa_Settings::BehaviorType;

// Walks the whole subtree and counts t itself as well as its descendants, so a result of 1 proves
// that exactly one object carries the name at any depth.
int CountChildrenNamed(const engine::Transform& t, const std::string& name) {
  int n = t.gameObject().Name() == name ? 1 : 0;
  for (int i = 0; i < t.ChildCount(); ++i) n += CountChildrenNamed(*t.GetChild(i), name);
  return n;
}

TEST_F(DrivingTest, SettingsAssetLoadsByNameAndAMissingOneFallsBackToDefaultsOnce) {
  Vexa_Settings& s = Vexa_Settings::Instance();
  EXPECT_EQ(s.Name(), "VexaAssets/Vexa_Settings");
  EXPECT_FLOAT_EQ(s.maxAngularVelocity, 6);
  EXPECT_TRUE(s.useAutomaticGear);
  EXPECT_FLOAT_EQ(s.maxWindSoundVolume, 0.1f);

  // Pointing the data path at an empty folder makes the asset impossible to find. Resources are
  // unloaded as well, so that the copy loaded above cannot answer the next lookup.
  engine::testing::TempDir empty;
  engine::Application::SetDataPath(empty.Path());
  engine::Resources::UnloadAll();
  // The capture has to exist before the first failing lookup, or the single error would be missed.
  // Two Instance calls follow and one error is expected, so the fallback object must be kept and
  // not rebuilt for each call.
  LogCapture log;
  Vexa_Settings& a = Vexa_Settings::Instance();
  Vexa_Settings& b = Vexa_Settings::Instance();
  EXPECT_EQ(&a, &b);
  EXPECT_TRUE(a.autoReset);
  EXPECT_FLOAT_EQ(a.maxBrakeSoundVolume, 0.1f);
  EXPECT_EQ(log.Count(LogType::Error, "VexaAssets/Vexa_Settings"), 1);
}

TEST_F(DrivingTest, CreationWiresWheelsBodySoundsAndCurve) {
  Car& car = MakeCar({{"steerAngle", 35}, {"maxspeed", 180}});
  ASSERT_NE(car.rigid, nullptr);
  EXPECT_FLOAT_EQ(car.rigid->maxAngularVelocity, 6);
  EXPECT_TRUE(car.automaticGear);
  EXPECT_TRUE(car.UseInputs());
  // The configured angle is remembered separately because steerAngle itself is recalculated from
  // speed while driving.
  EXPECT_FLOAT_EQ(car.orgSteerAngle, 35);
  EXPECT_EQ(car.allWheelColliders.size(), 4u);
  ASSERT_TRUE(car.FrontLeftWheelCollider);
  // Each collider must be paired with the model of its own corner. A swapped pair would still give
  // four colliders, so the count above cannot catch it.
  EXPECT_EQ(car.FrontLeftWheelCollider->wheelModel.Get(), car.FrontLeftWheelTransform.Get());
  EXPECT_EQ(car.RearRightWheelCollider->wheelModel.Get(), car.RearRightWheelTransform.Get());
  EXPECT_EQ(car.FrontLeftWheelCollider->carController, &car);
  EXPECT_TRUE(car.IsRearWheel(*car.RearLeftWheelCollider));
  EXPECT_FALSE(car.IsRearWheel(*car.FrontRightWheelCollider));
  EXPECT_TRUE(car.rigid->CenterOfMass() == engine::Vector3(0, 0.2f, 0));
  EXPECT_NE(car.transform().Find("All Contact Particles"), nullptr);
  auto* petrol = dynamic_cast<PetrolEngineCurve*>(car.engineCurve.get());
  ASSERT_NE(petrol, nullptr);
  // Top gear is given headroom over the car's limit: 180 × 1.1 = 198.
  EXPECT_NEAR(petrol->GetMaxSpeed(5), 198.0f, 1e-3f);
  // The physics wheel gets a fifteenth of the body's mass and the simulator friction preset.
  EXPECT_FLOAT_EQ(car.FrontLeftWheelCollider->wheelCollider->mass, 1000.0f / 15);
  EXPECT_FLOAT_EQ(car.FrontLeftWheelCollider->wheelCollider->sidewaysFriction.extremumSlip, 0.25f);

  ASSERT_TRUE(car.windSound && car.brakeSound && car.NOSSound);
  EXPECT_TRUE(car.windSound->loop);
  EXPECT_FLOAT_EQ(car.NOSSound->volume, 1);
  EXPECT_FLOAT_EQ(car.windSound->spatialBlend, 1);
  // Sound set-up must be repeatable. If a second run added new sources beside the old ones, each
  // count below would be 2.
  car.SoundsInitialize();  // again, as tuning does
  EXPECT_EQ(CountChildrenNamed(car.transform(), "Wind Sound AudioSource"), 1);
  EXPECT_EQ(CountChildrenNamed(car.transform(), "Brake Sound AudioSource"), 1);
  EXPECT_EQ(CountChildrenNamed(car.transform(), "NOS Sound AudioSource"), 1);
  EXPECT_EQ(car.windSound->transform().Parent()->gameObject().Name(), "All Audio Sources");
}

TEST_F(DrivingTest, EngineTypeChoosesTheCurveAndAnUnknownTypeDrivesNothing) {
  Car& electric = MakeCar({{"engineType", 1}});
  EXPECT_NE(dynamic_cast<ElectricEngineCurve*>(electric.engineCurve.get()), nullptr);

  // AIController keeps the throttle written below from being zeroed as it would be on a parked
  // player car, so the zero torque at the end comes from the missing curve and not from a released
  // pedal.
  Car& unknown = MakeCar({{"engineType", 7}, {"AIController", true}});
  // An unknown engineType leaves the curve null. Code that reads the curve on each step must
  // therefore accept null and yield zero torque and finite revs.
  EXPECT_EQ(unknown.engineCurve, nullptr);
  Car::SetEngineRunning(unknown, true);
  unknown.gasInput = 1;
  world.StepFrames(5);
  EXPECT_TRUE(std::isfinite(unknown.engineRPM));
  EXPECT_FLOAT_EQ(unknown.GetCurrentTorque(10), 0);
  EXPECT_FLOAT_EQ(unknown.RearLeftWheelCollider->MotorTorque(), 0);
}

// A player car without canControl gets its inputs replaced on each step: gas and brake 0,
// handbrake 1, boost 1, which is the neutral boost value. An AI car with the same values written
// keeps them, because its driver is code that writes these fields directly.
TEST_F(DrivingTest, ParkedCarHoldsTheHandbrakeWhateverTheControlsWrite) {
  Car& parked = MakeCar();
  Car& ai = MakeCar({{"AIController", true}}, false, {10, 0.45f, 0});
  for (Car* c : {&parked, &ai}) {
    c->gasInput = 0.7f;
    c->brakeInput = 0.3f;
    c->handbrakeInput = 0;
    c->boostInput = 2;
  }
  world.Step();
  EXPECT_EQ(parked.gasInput, 0);
  EXPECT_EQ(parked.brakeInput, 0);
  EXPECT_EQ(parked.handbrakeInput, 1);
  EXPECT_EQ(parked.boostInput, 1);
  EXPECT_FLOAT_EQ(ai.gasInput, 0.7f);
  EXPECT_FLOAT_EQ(ai.boostInput, 2);

  parked.canControl = true;
  // permanentGas forces the throttle to 1 with no input from the player, but only while the car
  // reads inputs. After SetUseInputs(false) the step leaves the fields alone, and the 0.2 written
  // from outside survives.
  parked.permanentGas = true;
  world.Step();
  EXPECT_EQ(parked.gasInput, 1);
  parked.gasInput = 0.2f;
  parked.SetUseInputs(false);  // the gas station's pump
  world.Step();
  EXPECT_FLOAT_EQ(parked.gasInput, 0.2f);
}

// One row of the pedal table: the car's state and raw pedals first, then the two effective values
// expected from them. Rows are filled by position, so a new field must be added to every row in
// the same place.
struct PedalCase {
  float fuel;
  bool changing, cut, automatic, semi;
  int direction;
  float gas, brake;
  float effectiveGas, effectiveBrake;
};

// The raw pedals stay as written while _gasInput() and _brakeInput() work out the effective ones
// on call, so no world step is needed. In automatic reverse the pedals trade places: gas 0.8 and
// brake 0.4 give an effective gas of 0.4 and brake of 0.8. Fuel must exceed 0.25 for any gas to
// pass.
TEST_F(DrivingTest, EffectivePedalsFollowFuelGearChangeCutAndDirection) {
  Car& car = MakeCar();
  const PedalCase cases[] = {
      {0.25f, false, false, true, false, 1, 0.8f, 0.4f, 0, 0.4f},     // no fuel: no gas
      {0.26f, false, false, true, false, 1, 0.8f, 0.4f, 0.8f, 0.4f},  // just enough
      {1, true, false, true, false, 1, 0.8f, 0.4f, 0, 0.4f},          // mid gear change
      {1, false, true, true, false, 1, 0.8f, 0.4f, 0, 0},             // rev limiter
      {1, false, false, true, false, -1, 0.8f, 0.4f, 0.4f, 0.8f},     // reversing: pedals swap
      {1, false, false, true, true, -1, 0.8f, 0.4f, 0.8f, 0.4f},      // semi-automatic does not swap
      {1, false, true, false, false, 1, 0.8f, 0.4f, 0, 0.4f},         // manual brake ignores the cut
      {1, false, false, false, false, -1, 1.7f, -2, 1, 0},            // clamped to 0..1
  };
  // Every field of the state is rewritten for each row, so no row depends on the one before it.
  for (const PedalCase& c : cases) {
    car.fuelInput = c.fuel;
    car.changingGear = c.changing;
    car.cutGas = c.cut;
    car.automaticGear = c.automatic;
    car.semiAutomaticGear = c.semi;
    car.direction = c.direction;
    car.gasInput = c.gas;
    car.brakeInput = c.brake;
    EXPECT_FLOAT_EQ(car._gasInput(), c.effectiveGas) << c.fuel << " " << c.direction;
    EXPECT_FLOAT_EQ(car._brakeInput(), c.effectiveBrake) << c.fuel << " " << c.direction;
  }
  // Fuel is still 1 from the last row. Clearing the gear change and the cut leaves the nitrous
  // level as the only thing that differs between the two boost checks: 5.5 passes the boost of 2
  // through, while exactly 5 gives the neutral 1.
  car.changingGear = car.cutGas = false;
  car.direction = 1;
  car.useNOS = true;
  car.boostInput = 2;
  car.gasInput = 0.5f;
  car.NoS = 5.5f;
  EXPECT_FLOAT_EQ(car._boostInput(), 2);
  car.NoS = 5;
  EXPECT_FLOAT_EQ(car._boostInput(), 1);
}

TEST_F(DrivingTest, SteeringAngleShrinksWithSpeedAndTheAdjusterSmoothsIt) {
  Car& car = MakeCar({{"canControl", true}, {"steerAngleSensitivityAdjuster", true}});
  car.steerInput = 1;
  world.Step();
  EXPECT_FLOAT_EQ(car.steerAngle, 40);
  EXPECT_FLOAT_EQ(car._steerInput, 1);  // at a standstill it follows at once
  EXPECT_FLOAT_EQ(car.FrontLeftWheelCollider->SteerAngle(), 40);

  // Resets the smoothed value so that the next step shows a single increment. At 60 km/h that is 3
  // / 60 = 0.05, so the faster the car goes, the more slowly the wheel follows the player.
  car._steerInput = 0;
  SetSpeed(car, 60);
  world.Step();
  EXPECT_NEAR(car.speed, 60, 1e-3f);
  EXPECT_NEAR(car._steerInput, 3.0f / 60, 1e-5f);
  // At 60 km/h the angle has gone 0.4 of the way from 40 to 8: 40 - 32 × 0.4 = 27.2 degrees.
  EXPECT_NEAR(car.steerAngle, 40 + (8 - 40) * 0.4f, 1e-3f);
  car.steerInput = 0;
  world.Step();
  EXPECT_EQ(car._steerInput, 0);  // letting go is immediate

  // At this speed the angle has reached its floor. The steering lock is checked in the same step:
  // it zeroes the smoothed input even though the player holds full left.
  SetSpeed(car, 200);
  car.steerInput = -1;
  car.SetLockSteering(true);
  world.Step();
  EXPECT_FLOAT_EQ(car.steerAngle, Car::MIN_STEER_ANGLE);
  EXPECT_EQ(car._steerInput, 0);
}

// StartEngine and KillEngine only begin a sequence, which advances with world time. A second start
// during the first is refused, and a kill before the engine runs is ignored.
TEST_F(DrivingTest, StartAndStopSequencesWaitForTheirClips) {
  auto clip = engine::AudioClip::Create("start", 44100, 1, 44100);  // one second
  Car& car = MakeCar();
  auto& sound = car.gameObject().AddComponent<ElectricEngineSound>();
  sound.engineStartClip = clip.get();
  sound.engineShuttingDownClip = clip.get();
  // The sound component is added after the car was created, so it has to be assigned by hand for
  // the sequences to find its clips.
  car.engineSound = &sound;
  ASSERT_TRUE(car.StartEngine());
  EXPECT_EQ(car.engineState, Car::EngineState::Starts);
  EXPECT_FALSE(car.StartEngine());
  car.KillEngine();  // not running yet: nothing
  // The engine catches between 0.25 s and 0.35 s, well before the one-second clip ends. Fuel stays
  // 0 until then, so the throttle has no effect while the starter plays.
  world.StepSeconds(0.25f);
  EXPECT_EQ(car.engineState, Car::EngineState::Starts);
  EXPECT_EQ(car.fuelInput, 0);
  world.StepSeconds(0.1f);
  EXPECT_EQ(car.engineState, Car::EngineState::Running);
  EXPECT_EQ(car.fuelInput, 1);
  EXPECT_TRUE(car.engineRunning());

  car.KillOrStartEngine();
  EXPECT_EQ(car.engineState, Car::EngineState::ShuttingDown);
  world.StepSeconds(0.45f);
  EXPECT_EQ(car.engineState, Car::EngineState::ShutDown);
  EXPECT_EQ(car.fuelInput, 0);

  // Disabled mid-start: the sequence no longer runs, so the engine is settled as running.
  ASSERT_TRUE(car.StartEngine());
  car.SetEnabled(false);
  EXPECT_EQ(car.engineState, Car::EngineState::Running);
  EXPECT_EQ(car.fuelInput, 1);
  car.SetEnabled(true);
  // Unlike KillOrStartEngine, SetEngineRunning goes straight to the final state, with no wait and
  // no step of the world.
  Car::SetEngineRunning(car, false);
  EXPECT_EQ(car.engineState, Car::EngineState::ShutDown);
  EXPECT_EQ(car.fuelInput, 0);
}

// A shift is asked for first and takes effect later: changingGear goes up at once, while
// currentGear changes only when the delay is over.
TEST_F(DrivingTest, ChangeGearIsBoundedWaitsTheShiftDelayAndTellsTelemetry) {
  Car& car = MakeCar();
  // The shift message is what this test uses to see accepted requests, and it is tied to telemetry
  // being switched on.
  car.VexaSettings().useTelemetry = true;
  LogCapture log;
  // The bounds are -1 for reverse and 0 to 5 for the forward gears; these values lie just outside
  // on both sides and far above. A refused request must not start a change, since that would cut
  // the gas for nothing.
  for (int refused : {6, -2, 100}) {
    car.ChangeGear(refused);
    EXPECT_FALSE(car.changingGear) << refused;
  }
  car.ChangeGear(2);
  EXPECT_TRUE(car.changingGear);
  EXPECT_EQ(log.Count("Shifted to: 2"), 1);
  car.ChangeGear(4);  // refused during a change
  world.StepSeconds(0.3f);
  // With the default delay of 0.35 s the old gear is still in at 0.3 s and the new one by 0.4 s.
  // Gear 4, asked for in between, is dropped and not queued.
  EXPECT_EQ(car.currentGear, 0);
  world.StepSeconds(0.1f);
  EXPECT_EQ(car.currentGear, 2);
  EXPECT_FALSE(car.changingGear);
  EXPECT_EQ(log.Count("Shifted to: 4"), 0);

  car.ChangeGear(-1);
  world.StepSeconds(0.4f);
  // Reverse is not stored as a gear number: currentGear stays a valid index of 0 and direction
  // carries the sign. Code that needs to know about reverse must read direction.
  EXPECT_EQ(car.currentGear, 0);
  EXPECT_EQ(car.direction, -1);
  car.ChangeGear(5);
  world.StepSeconds(0.4f);
  EXPECT_EQ(car.currentGear, 5);
  EXPECT_EQ(car.direction, 1);
}

TEST_F(DrivingTest, EngineOffDropsRawRevsAtOnceAndAStandingCarRevsDownSlowly) {
  Car& car = MakeCar();
  // The raw and the smoothed revs start equal, so each check below shows how one of them moves by
  // itself: raw drops to 0 in one step while the smoothed value trails behind it.
  car.rawEngineRPM = 3000;
  car.engineRPM = 3000;
  world.Step();  // fuelInput is 0: the engine is off
  EXPECT_EQ(car.rawEngineRPM, 0);
  EXPECT_LT(car.engineRPM, 3000);
  EXPECT_GT(car.engineRPM, 2000);

  Car::SetEngineRunning(car, true);
  car.rawEngineRPM = 5000;
  car.engineRPM = 5000;
  world.Step();
  EXPECT_FLOAT_EQ(car.rawEngineRPM, 4920);  // 80 a step, not engineInertia × 100
  world.Step();
  EXPECT_FLOAT_EQ(car.rawEngineRPM, 4840);
  // RpmDot is the smoothed revs as a share of the 7000 rpm maximum, so it follows engineRPM and
  // not the raw value.
  EXPECT_NEAR(car.RpmDot(), car.engineRPM / 7000, 1e-6f);
}

// With no gears the curve has no ratios to work with, and anything divided by a gear's speed range
// could become NaN and spread through revs and clutch into the physics. Drive must come out as
// zero instead.
TEST_F(DrivingTest, ACarWithoutGearsNeverProducesNaNAndWarnsOnce) {
  // Capturing starts before the car is made, so a warning given during creation is counted too.
  // The total of 1 covers creation and all twenty frames.
  LogCapture log;
  Car& car = MakeCar({{"totalGears", 0}, {"AIController", true}});
  Car::SetEngineRunning(car, true);
  car.gasInput = 1;
  car.canControl = true;
  world.StepFrames(20);
  EXPECT_TRUE(std::isfinite(car.engineRPM));
  EXPECT_TRUE(std::isfinite(car.clutchInput));
  EXPECT_FLOAT_EQ(car.RearLeftWheelCollider->MotorTorque(), 0);
  EXPECT_EQ(log.Count(LogType::Warning, "Petrol engine"), 1);
}

// The petrol limiter has hysteresis. With a maximum of 7000 rpm it cuts above 7350, so 7600 sets
// the cut, 7100 leaves it as it was and 6000 clears it. A single threshold would make the gas
// flutter on and off at the limit.
TEST_F(DrivingTest, RevLimiterCutsPetrolAtFivePercentOverAndElectricOnlyInFastReverse) {
  Car& petrol = MakeCar();
  Car::SetEngineRunning(petrol, true);
  // Both rev values are written before each step; otherwise the smoothed one would lag and the car
  // might not be in the intended band.
  petrol.rawEngineRPM = petrol.engineRPM = 7600;
  world.Step();
  EXPECT_TRUE(petrol.cutGas);
  petrol.rawEngineRPM = petrol.engineRPM = 7100;
  world.Step();
  EXPECT_TRUE(petrol.cutGas);  // between the two it keeps its value
  petrol.rawEngineRPM = petrol.engineRPM = 6000;
  world.Step();
  EXPECT_FALSE(petrol.cutGas);

  Car& electric = MakeCar({{"engineType", 1}}, false, {10, 0.45f, 0});
  electric.direction = -1;
  // Negative speed means moving backwards. The electric limit lies at 60 km/h in reverse, and the
  // two values sit just either side of it.
  SetSpeed(electric, -61);
  world.Step();
  EXPECT_TRUE(electric.cutGas);
  SetSpeed(electric, -59.9f);
  world.Step();
  EXPECT_FALSE(electric.cutGas);
  electric.direction = 1;
  electric.rawEngineRPM = electric.engineRPM = 9000;  // no rev limit going forward
  SetSpeed(electric, 100);
  world.Step();
  EXPECT_FALSE(electric.cutGas);
}

TEST_F(DrivingTest, NitrousStopsAtFiveAndRegeneratesAfterThreeSecondsUpToAHundred) {
  // 8 units leave room for exactly six boosted frames above the floor of 5, since each one burns
  // 25 × 0.02 = 0.5: 6.5 after three frames, 5 after six.
  Car& car = MakeCar({{"AIController", true}, {"useNOS", true}, {"NoS", 8}});
  Car::SetEngineRunning(car, true);
  car.gasInput = 1;
  car.boostInput = 2;
  world.StepFrames(3);
  EXPECT_FLOAT_EQ(car.NoS, 8 - 3 * 25 * 0.02f);
  world.StepFrames(3);  // boosting ends at 5, with the button still held
  EXPECT_FLOAT_EQ(car.NoS, 5);
  EXPECT_NEAR(car.NoSRegenerateTime, 0.0f, 1e-6f);
  world.StepFrames(20);
  EXPECT_FLOAT_EQ(car.NoS, 5);
  // The clock counts time since nitrous was last burnt, not since the button was released: 20
  // frames with the button held already give 0.4 s.
  EXPECT_NEAR(car.NoSRegenerateTime, 0.4f, 1e-4f);

  car.boostInput = 1;
  // 129 frames add 2.58 s to the 0.4 s. Three more frames bring the clock to 3.04 s, past the
  // three-second wait.
  world.StepFrames(129);  // 2.98 s since the last use: not yet
  EXPECT_FLOAT_EQ(car.NoS, 5);
  world.StepFrames(3);
  EXPECT_GT(car.NoS, 5);
  world.StepSeconds(60);
  EXPECT_GE(car.NoS, 100);
  // Refilling stops once the level has reached 100, but the last addition is not trimmed. It may
  // overshoot by one frame's worth, 25 / 1.5 × 0.02, or about 0.33.
  EXPECT_LT(car.NoS, 100 + 25 / 1.5f * 0.02f + 1e-3f);
  const float before = car.NoSRegenerateTime;
  world.StepFrames(10);  // the clock keeps running while full
  EXPECT_NEAR(car.NoSRegenerateTime, before + 0.2f, 1e-3f);
}

TEST_F(DrivingTest, RemoteRpmDotIsClampedOnReceipt) {
  Car& car = MakeCar();
  // Values are kept within 0 to 1.5. NaN needs its own handling because every comparison with it
  // is false, so an ordinary clamp could let it through to whatever uses the revs.
  const std::pair<float, float> cases[] = {{0.7f, 0.7f}, {3, 1.5f}, {-1, 0}, {std::nanf(""), 0}, {INFINITY, 1.5f}};
  for (auto [sent, kept] : cases) {
    car.SetRpmDot(sent);
    EXPECT_FLOAT_EQ(car.RpmDot(), kept) << sent;
  }
}

TEST_F(DrivingTest, IndicatorListenersSeeTheOldValueAndSpawnEventsFollowEnabling) {
  int player = 0, ai = 0;
  // The spawn events are static and outlive this test, while the handlers capture local counters
  // by reference. Both must be unsubscribed before the test returns.
  int p = Car::OnVexaPlayerSpawned.Subscribe([&](Car*) { ++player; });
  int a = Car::OnVexaAISpawned.Subscribe([&](Car*) { ++ai; });
  Car& car = MakeCar();
  Car& bot = MakeCar({{"AIController", true}}, false, {10, 0.45f, 0});
  // A car announces itself twice at first, once when enabled and once when started in its first
  // step. Listeners must therefore accept the same car more than once. Switching it off and on
  // adds one more announcement and puts the gear back to 0.
  EXPECT_EQ(player, 1);  // enabled
  world.Step();
  EXPECT_EQ(player, 2);  // started
  EXPECT_EQ(ai, 2);
  car.currentGear = 3;
  car.gameObject().SetActive(false);
  car.gameObject().SetActive(true);
  EXPECT_EQ(player, 3);
  EXPECT_EQ(car.currentGear, 0);
  Car::OnVexaPlayerSpawned.Unsubscribe(p);
  Car::OnVexaAISpawned.Unsubscribe(a);
  (void)bot;

  std::vector<std::pair<Car::IndicatorsOn, Car::IndicatorsOn>> seen;
  // Records the value passed in beside the one the car reports at that moment. The event fires
  // before the new state is stored, so a listener must use its argument; reading the car gives the
  // previous state.
  car.onIndicatorsChanged.Subscribe([&](Car::IndicatorsOn v) { seen.push_back({v, car.indicatorsOn()}); });
  car.SetIndicatorsOn(Car::IndicatorsOn::Left);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, Car::IndicatorsOn::Left);
  EXPECT_EQ(seen[0].second, Car::IndicatorsOn::Off);
  EXPECT_EQ(car.indicatorsOn(), Car::IndicatorsOn::Left);
}

// The aids and strengths expected for one behaviour type. minAntiRoll is the value after the
// preset has raised the configured 200; Custom sets no minimum, so there the 200 remains.
struct BehaviourCase {
  B type;
  float minAntiRoll;
  bool abs, steeringHelper;
  float shiftDelay, linearHelper, angularHelper;
};

TEST_F(DrivingTest, BehaviourTypesAdjustAidsAntiRollAndShiftDelay) {
  const BehaviourCase cases[] = {
      {B::Simulator, 1000, true, true, 0.35f, 0.1f, 0.1f},  {B::Racing, 10000, true, true, 0.35f, 0.25f, 0.25f},
      {B::SemiArcade, 10000, false, true, 0.1f, 0.5f, 1},   {B::Drift, 2500, false, false, 0.15f, 0.1f, 0.1f},
      {B::Fun, 20000, false, true, 0.1f, 0.5f, 1},          {B::Custom, 200, true, true, 0.35f, 0.1f, 0.1f},
  };
  float x = 0;
  for (const BehaviourCase& c : cases) {
    Car& car = MakeCar({{"behaviorType", static_cast<int>(c.type)},
                        {"antiRollFrontHorizontal", 200},
                        {"antiRollRearHorizontal", 200},
                        {"_wheelTypeChoise", 0}},
                       false, {x += 10, 0.45f, 0});
    // Printed with each failure, because all the rows share the same lines of checks.
    const int t = static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(car.antiRollFrontHorizontal, c.minAntiRoll) << t;
    EXPECT_FLOAT_EQ(car.antiRollRearHorizontal, c.minAntiRoll) << t;
    EXPECT_EQ(car.ABS, c.abs) << t;
    EXPECT_EQ(car.steeringHelper, c.steeringHelper) << t;
    EXPECT_FLOAT_EQ(car.gearShiftingDelay, c.shiftDelay) << t;
    EXPECT_FLOAT_EQ(car.steerHelperLinearVelStrength, c.linearHelper) << t;
    EXPECT_FLOAT_EQ(car.steerHelperAngularVelStrength, c.angularHelper) << t;
    // A front-driven drift car is switched to rear drive by its wheels.
    EXPECT_EQ(car._wheelTypeChoise, c.type == B::Drift ? Car::WheelType::RWD : Car::WheelType::FWD) << t;
  }
}

struct LayoutCase {
  // The bias counts only for BIASED and is the rear axle's percentage: 30 gives each rear wheel
  // 4000 × 0.3 = 1200 and each front wheel 4000 × 0.7 = 2800. The other layouts ignore it.
  Car::WheelType layout;
  float bias;
  float front, rear;  // motor torque per wheel at full gas from standstill (curve factor 2)
};

TEST_F(DrivingTest, DriveLayoutsSplitTheTorqueAndEveryWheelBrakes) {
  const LayoutCase cases[] = {
      {Car::WheelType::FWD, 100, 4000, 0},
      {Car::WheelType::RWD, 100, 0, 4000},
      {Car::WheelType::AWD, 100, 2000, 2000},
      {Car::WheelType::BIASED, 30, 2800, 1200},
  };
  float x = 0;
  for (const LayoutCase& c : cases) {
    Car& car = MakeCar({{"AIController", true}, {"_wheelTypeChoise", static_cast<int>(c.layout)},
                        {"biasedWheelTorque", c.bias}},
                       false, {x += 10, 0.45f, 0});
    Car::SetEngineRunning(car, true);
    car.gasInput = 1;
    // A single step from standstill, so that speed has not yet moved the torque curve away from
    // its starting factor.
    world.Step();
    const int l = static_cast<int>(c.layout);
    EXPECT_FLOAT_EQ(car.FrontLeftWheelCollider->MotorTorque(), c.front) << l;
    EXPECT_FLOAT_EQ(car.FrontRightWheelCollider->wheelCollider->motorTorque, c.front) << l;
    EXPECT_FLOAT_EQ(car.RearLeftWheelCollider->MotorTorque(), c.rear) << l;

    car.gasInput = 0;
    car.brakeInput = 0.5f;
    car.handbrakeInput = 0.5f;
    world.Step();
    // Half pedal gives 1000 at the front, where the handbrake does not act. The rear wheel takes
    // the handbrake's 1500.
    EXPECT_FLOAT_EQ(car.FrontLeftWheelCollider->BrakeTorque(), 1000) << l;
    EXPECT_FLOAT_EQ(car.RearRightWheelCollider->BrakeTorque(), 1500) << l;  // the handbrake wins

    // Over top speed (or with the engine off) the wheels give no drive at all.
    car.gasInput = 1;
    car.brakeInput = car.handbrakeInput = 0;
    SetSpeed(car, 230);
    world.Step();
    for (Vexa_WheelCollider* w : car.allWheelColliders) EXPECT_EQ(w->MotorTorque(), 0) << l;
  }
}

// The one test here with ground under the wheels, so its bounds are loose: it checks that engine,
// gearbox and suspension work together, not exact figures.
TEST_F(DrivingTest, CarDrivesOffOnRealWheelsAndTheAutomaticBoxShiftsUp) {
  Ground();
  Car& car = MakeCar({{"canControl", true}}, true, {0, 0.6f, 0});
  Car::SetEngineRunning(car, true);
  world.StepSeconds(1);  // settle on the suspension
  EXPECT_LT(car.speed, 1);
  car.gasInput = 1;
  world.StepSeconds(8);
  EXPECT_GT(car.speed, 40);
  EXPECT_GT(car.currentGear, 0);
  EXPECT_GT(car.engineRPM, 1000);
  EXPECT_GT(car.transform().Position().z, 10);
  EXPECT_TRUE(car.RearLeftWheelCollider->IsGrounded);
  EXPECT_GT(car.RearLeftWheelCollider->wheelRPMToSpeed, 0);

  // Full brake at a standstill backs the car up once it has stopped.
  car.gasInput = 0;
  car.brakeInput = 1;
  world.StepSeconds(12);
  // Once the automatic box has selected reverse, the pedals swap, so the brake pedal held down
  // becomes the throttle that backs the car up. Velocity is turned into the car's own axes because
  // its heading may have drifted during the drive.
  EXPECT_EQ(car.direction, -1);
  EXPECT_LT(car.transform().InverseTransformDirection(car.rigid->Velocity()).z, 0);
}

}  // namespace
