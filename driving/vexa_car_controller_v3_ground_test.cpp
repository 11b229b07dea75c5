// The test car on the flat test ground: asphalt, a grass pad and a brake zone, all in real physics.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "driving/driving_test_support.h"
#include "driving/electric_engine_sound.h"
#include "driving/petrol_engine_sound.h"
#include "driving/vexa_ai_car_controller_v2.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/register_navigation.h"
#include "engine/object/transform.h"

namespace {

using Car = Vexa_CarControllerV3;
using engine::Mathf;
using engine::Vector3;

class GroundTest : public DrivingTest {
 protected:
  // The navigation types are registered before the scene is loaded. If loading fails, the fatal
  // assertion ends the set-up and the test body is not run.
  void SetUp() override {
    DrivingTest::SetUp();
    engine::RegisterNavigationTypes(engine::TypeRegistry::Global());
    ASSERT_NE(engine::SceneManager::LoadSceneFile(engine::testing::DataPath() / "scenes" / "vehicle_test_ground.json"),
              nullptr);
  }
  /// A running car under control, settled on its wheels at position.
  Car& Drivable(const Vector3& position = {0, 0.6f, 0}, engine::Json controller = engine::Json::object()) {
    // Without canControl, FixedUpdate leaves out the gearbox and the clutch, and the car would not
    // shift.
    controller["canControl"] = true;
    Car& car = MakeCar(controller, true, position);
    // Sets the running state directly, so no test has to wait for the start sequence.
    Car::SetEngineRunning(car, true);
    world.StepSeconds(1);
    return car;
  }
  // Signed forward speed in m/s, negative when rolling back; car.speed is in km/h and has no sign.
  float Forward(Car& car) { return car.transform().InverseTransformDirection(car.rigid->Velocity()).z; }
};

// A car's sounds (wind pitch, tyre squeal, gear-shift clips) draw from the cosmetic stream only,
// so a car gaining or losing a sound never moves a later traffic, police or mission roll.
TEST_F(GroundTest, ACarsSoundsNeverMoveTheGameplayStream) {
  Car& car = Drivable();
  // Both states are taken after Drivable has settled the car, so only what happens while driving
  // is compared.
  const engine::Random::State gameplay = engine::Random::state();
  const engine::Random::State cosmetic = engine::Random::Cosmetic().state();
  car.gasInput = 1;
  for (float t = 0; t < 8 && car.currentGear < 2; t += 0.02f) world.Step();
  // At least one shift must have happened, or the gear-change clip would have had no chance to
  // draw a number.
  EXPECT_GE(car.currentGear, 1);
  EXPECT_EQ(engine::Random::state(), gameplay);
  // The cosmetic stream has to move, otherwise an untouched gameplay stream would prove nothing.
  EXPECT_NE(engine::Random::Cosmetic().state(), cosmetic);
}

TEST_F(GroundTest, FullThrottleShiftsUpThroughTheGearsAndHoldsTopSpeed) {
  Car& car = Drivable();
  ASSERT_TRUE(car.RearLeftWheelCollider->IsGrounded);
  car.gasInput = 1;
  struct Shift {
    int from;
    float speed, rpm;
  };
  std::vector<Shift> shifts;
  bool wasChanging = false;
  float t = 0;
  for (; t < 90 && car.currentGear < car.totalGears - 1; t += 0.02f) {
    world.Step();
    // Only the first step of a shift is recorded. currentGear still holds the old gear then,
    // because ChangeGearRoutine sets the new one after its delay.
    if (car.changingGear && !wasChanging) shifts.push_back({car.currentGear, car.speed, car.engineRPM});
    wasChanging = car.changingGear;
  }
  for (const Shift& s : shifts) std::printf("shift from %d at %.1f km/h %.0f rpm\n", s.from, s.speed, s.rpm);
  // Fatal, since the checks below rely on one entry for each gear but the last, with no shift down
  // and up again in between.
  ASSERT_EQ(static_cast<int>(shifts.size()), car.totalGears - 1);
  for (int i = 0; i < static_cast<int>(shifts.size()); ++i) {
    const Shift& s = shifts[i];
    EXPECT_EQ(s.from, i);
    // Up at the gear's shift speed (one step late at most) ...
    EXPECT_GE(s.speed, car.engineCurve->GetTargetSpeed(i));
    EXPECT_LT(s.speed, car.engineCurve->GetTargetSpeed(i) + 1.5f);
  }
  // ... where the engine turns at the shift rpm: the shift speed's share of the gear's top speed, with the
  // engine reading the wheels' rim speed (rpm x radius / 2.9, about 0.915 of the road speed).
  const float rimPerRoad = (1 / 2.9f) / (2 * Mathf::PI / 60 * 3.6f);
  // For example, 7000 rpm and a threshold of 0.8 give 7000 * 0.8 / 1.1 * 0.915, about 4657 rpm.
  const float shiftRpm = car.maxEngineRPM * car.gearShiftingThreshold / 1.1f * rimPerRoad;
  for (const Shift& s : shifts) EXPECT_NEAR(s.rpm, shiftRpm, shiftRpm * 0.035f) << s.from;

  const float band = car.maxspeed * 0.03f;
  // t runs on from the gear loop, so 150 s limits the whole run and not just this part.
  for (; t < 150 && car.speed < car.maxspeed - band; t += 0.02f) world.Step();
  std::printf("within 3%% of top speed after %.1f s and %.0f m\n", t, car.transform().Position().z);
  // Five seconds let the speed settle before the next 500 steps, 10 s of driving, are sampled.
  world.StepSeconds(5);
  float top = 0, low = 1e9f;
  for (int i = 0; i < 500; ++i) {
    world.Step();
    top = std::max(top, car.speed);
    low = std::min(low, car.speed);
  }
  std::printf("top speed held between %.2f and %.2f km/h (maxspeed %.0f) up to %.0f m\n", low, top, car.maxspeed,
              car.transform().Position().z);
  // Checking the lowest and the highest sample catches a sagging speed as well as an overshoot,
  // which an average could hide.
  EXPECT_NEAR(low, car.maxspeed, band);
  EXPECT_NEAR(top, car.maxspeed, band);
  EXPECT_EQ(car.currentGear, car.totalGears - 1);
}

// Guards the early return in Gearbox for electric cars: at top speed the car also touches its
// shift speed, and a shift there would cut the power.
TEST_F(GroundTest, AnElectricCarReachesTopSpeedInItsOneGear) {
  Car& car = Drivable({0, 0.6f, 0}, {{"engineType", 1}});
  car.gasInput = 1;
  float top = 0, low = 1e9f;
  for (int i = 0; i < 2500; ++i) {
    world.Step();
    EXPECT_EQ(car.currentGear, 0);
    // Fatal, so the first unwanted shift ends the test and reports its step instead of failing on
    // each one after it.
    ASSERT_FALSE(car.changingGear) << i;
    if (i < 2000) continue;  // 40 s: long at top speed
    top = std::max(top, car.speed);
    low = std::min(low, car.speed);
  }
  std::printf("electric top speed held between %.2f and %.2f km/h\n", low, top);
  EXPECT_NEAR(low, car.maxspeed, car.maxspeed * 0.03f);
  EXPECT_NEAR(top, car.maxspeed, car.maxspeed * 0.03f);
}


TEST_F(GroundTest, BrakingFromAHundredStopsTheCar) {
  Car& car = Drivable();
  car.gasInput = 1;
  // The step limit, 60 s of driving, keeps a car that cannot reach 100 from looping for good; the
  // assertion below then reports it.
  for (int i = 0; i < 3000 && car.speed < 100; ++i) world.Step();
  ASSERT_GE(car.speed, 100);
  car.gasInput = 0;
  car.brakeInput = 1;
  const float z0 = car.transform().Position().z;
  float seconds = 0;
  // The signed speed ends the loop even if the car starts to roll backwards, where car.speed would
  // rise again.
  for (; seconds < 20 && Forward(car) > 0.05f; seconds += 0.02f) world.Step();
  const float distance = car.transform().Position().z - z0;
  std::printf("braked from 100 km/h in %.1f m, %.2f s\n", distance, seconds);
  EXPECT_LT(Forward(car), 0.05f);
  // From 100 km/h (27.8 m/s), stopping in 20 m would take about 19 m/s2 and in 80 m about 4.8
  // m/s2, so the bounds reject brakes that are far too strong or too weak.
  EXPECT_GT(distance, 20);
  EXPECT_LT(distance, 80);
  EXPECT_LT(std::fabs(car.transform().Position().x), 0.5f);  // in a straight line
  // A forward z above 0.99 allows the car to have turned by about 8 degrees at most.
  EXPECT_GT(car.transform().Forward().z, 0.99f);
}

TEST_F(GroundTest, HandbrakeLocksTheRearWheelsWhileTheCarStillMoves) {
  Car& car = Drivable();
  car.gasInput = 1;
  for (int i = 0; i < 3000 && car.speed < 60; ++i) world.Step();
  car.gasInput = 0;
  car.handbrakeInput = 1;
  world.StepSeconds(0.5f);
  // The car must still be moving, or rear wheels at 0 rpm would only mean that it had stopped.
  EXPECT_GT(car.speed, 20);
  EXPECT_NEAR(car.RearLeftWheelCollider->wheelCollider->rpm(), 0, 1);
  EXPECT_NEAR(car.RearRightWheelCollider->wheelCollider->rpm(), 0, 1);
  EXPECT_GT(car.FrontLeftWheelCollider->wheelCollider->rpm(), 100);  // the front still rolls
}

TEST_F(GroundTest, OnGrassTheSameSteerRunsAWiderCircleThanOnAsphalt) {
  struct Run {
    float slip = 0, radius = 0, speed = 0, sideways = 0;  // sideways: the cornering acceleration, m/s2
  };
  // Drives the same manoeuvre at a given place, so that only the ground differs: up to 50 km/h,
  // then half gas and full steer.
  auto circle = [&](const Vector3& at) {
    Car& car = Drivable(at);
    // A non-fatal check, because the fatal gtest macros return without a value and cannot be used
    // in a lambda that returns a Run.
    EXPECT_TRUE(car.RearLeftWheelCollider->IsGrounded);
    car.gasInput = 1;
    for (int i = 0; i < 1000 && car.speed < 50; ++i) world.Step();
    car.gasInput = 0.5f;
    car.steerInput = 1;
    // Two seconds let the car settle into its circle before anything is measured.
    world.StepSeconds(2);
    Run r;
    const int n = 50;
    for (int i = 0; i < n; ++i) {
      world.Step();
      // Averages over four wheels and n steps, hence the division by 4n.
      for (Vexa_WheelCollider* w : car.allWheelColliders) r.slip += std::fabs(w->SidewaysSlip()) / (4.0f * n);
      r.speed += car.speed / n;
      const float v = car.rigid->Velocity().magnitude(), yaw = std::fabs(car.rigid->AngularVelocity().y);
      // Radius is speed over yaw rate and cornering acceleration is their product: 12 m/s at 0.6
      // rad/s makes 20 m and 7.2 m/s2. The floor of 1e-3 avoids dividing by zero when the car runs
      // straight.
      r.radius += v / std::max(1e-3f, yaw) / n;
      r.sideways += v * yaw / n;
    }
    // The car is removed and the world stepped once before the next circle is driven.
    engine::Destroy(&car.gameObject());
    world.Step();
    return r;
  };
  const Run asphalt = circle({0, 0.6f, -120});
  const Run grass = circle({-400, 0.6f, -120});
  std::printf("full steer: asphalt circle %.1f m at %.1f km/h (%.1f m/s2, slip %.3f); grass %.1f m at %.1f km/h "
              "(%.1f m/s2, slip %.3f)\n",
              asphalt.radius, asphalt.speed, asphalt.sideways, asphalt.slip, grass.radius, grass.speed, grass.sideways,
              grass.slip);
  // Less grip: the same steer gives a wider circle and the car cannot corner as hard.
  EXPECT_GT(grass.radius, asphalt.radius * 1.2f);
  EXPECT_LT(grass.sideways, asphalt.sideways * 0.95f);
}

TEST_F(GroundTest, PetrolAndElectricEnginesSoundAtTheirKeyRevs) {
  // One second of mono sound at 44100 Hz, shared by all the engine loops; the test reads volume
  // and pitch, not what is heard.
  auto loop = engine::AudioClip::Create("loop", 44100, 1, 44100);
  auto fit = [&](Car& car, EngineSoundBase& s) {
    s.engineClipOn = loop.get();
    // Only the petrol sound has separate off and idle clips, so the cast picks it out and the
    // electric one is left with its single loop.
    if (auto* p = dynamic_cast<PetrolEngineSound*>(&s)) p->engineClipOff = p->engineClipIdle = loop.get();
    car.engineSound = &s;
    car.SoundsInitialize();
  };
  Car& petrol = Drivable({0, 0.6f, 0});
  auto& ps = petrol.gameObject().AddComponent<PetrolEngineSound>();
  fit(petrol, ps);
  // In neutral a petrol engine's revs follow the pedal: rpm = gas x maxEngineRPM.
  struct Case {
    float rpmDot, idleVolume, highVolume, lowVolume, highPitch, lowPitch;
  };
  // Expected values at four shares of the maximum revs. The low pitch climbs from 0.1 at 0.25 to
  // 1.5 at 0.8, so at 0.5 it is 0.1 + 1.4 * 0.25 / 0.55, about 0.736. The high volume at 0.8 adds
  // up to 0.464, of which 0.144 depends on the gas.
  const Case cases[] = {
      {0.25f, 0.2f, 0.05f, 0.05f, 1, 0.1f},
      {0.5f, 0.1f, 0.05f, 0.3f, 1, 0.1f + 1.4f * 0.25f / 0.55f},
      {0.8f, 0.1f, 0.05f + 0.6f * 0.45f + 0.6f * 0.3f * 0.8f, 0.05f, 1.3f, 1.5f},
      {1, 0.1f, 0.5f + 0.3f, 0.05f, 1.5f, 1.5f},
  };
  // NGear makes Clutch hold clutchInput at 1, which removes the wheels' part from the revs and
  // passes the pedal on in full.
  petrol.NGear = true;
  for (const Case& c : cases) {
    petrol.gasInput = c.rpmDot;
    world.StepSeconds(4);
    // Fatal, because each volume and pitch below is only right at these revs.
    ASSERT_NEAR(petrol.RpmDot(), c.rpmDot, 0.005f);
    EXPECT_NEAR(ps.engineSoundIdle()->volume, c.idleVolume, 0.01f) << c.rpmDot;
    EXPECT_NEAR(ps.EngineSoundOn()->volume, c.highVolume, 0.01f) << c.rpmDot;
    EXPECT_NEAR(ps.engineSoundOff()->volume, c.lowVolume, 0.01f) << c.rpmDot;
    EXPECT_NEAR(ps.EngineSoundOn()->pitch, c.highPitch, 0.01f) << c.rpmDot;
    EXPECT_NEAR(ps.engineSoundOff()->pitch, c.lowPitch, 0.01f) << c.rpmDot;
  }

  // An electric engine has no neutral: its revs follow the wheels, so it is heard while driving off.
  Car& electric = Drivable({20, 0.6f, 0}, {{"engineType", 1}});
  auto& es = electric.gameObject().AddComponent<ElectricEngineSound>();
  fit(electric, es);
  electric.gasInput = 1;
  int heard = 0;
  const float keys[] = {0.25f, 0.5f, 0.8f};
  for (int i = 0; i < 4000 && heard < 3; ++i) {
    world.Step();
    const float dot = electric.RpmDot();
    // Each key is checked once, on the first step that reaches it; the tolerance below also
    // demands that the revs rise in small steps.
    if (dot < keys[heard]) continue;
    EXPECT_NEAR(dot, keys[heard], 0.01f);
    // At half revs with full gas this expects 0.275 + 0.3 = 0.575, and the pitch below 1.25.
    EXPECT_NEAR(es.EngineSoundOn()->volume, Mathf::Lerp(0.05f, 0.5f, dot) + 0.3f * electric._gasInput(), 1e-4f) << dot;
    EXPECT_NEAR(es.EngineSoundOn()->pitch, Mathf::Lerp(1, 1.5f, dot), 1e-4f) << dot;
    ++heard;
  }
  // Without this count, a car that did not reach a key would pass with its checks left out.
  EXPECT_EQ(heard, 3);
}

TEST_F(GroundTest, ACarOnItsRoofIsPutBackOnItsWheels) {
  Car& car = MakeCar({}, true, {0, 1.5f, 30});  // parked: the handbrake holds it once it is back
  car.transform().SetRotation(engine::Quaternion::Euler(0, 0, 180));
  // Two seconds are enough to land on the roof but less than the three the car waits before it
  // resets itself.
  world.StepSeconds(2);
  ASSERT_LT(car.transform().Up().y, -0.9f);  // lying on its roof
  const Vector3 at = car.transform().Position();
  // Covers the rest of that wait, the drop from the lifted position and the time to come to rest.
  world.StepSeconds(5);
  EXPECT_GT(car.transform().Up().y, 0.99f);
  for (Vexa_WheelCollider* w : car.allWheelColliders) EXPECT_TRUE(w->IsGrounded);
  EXPECT_LT(car.speed, 1);
  // Where it lay, give or take the small random push that frees it.
  EXPECT_LT(Vector3::Distance({at.x, 0, at.z}, {car.transform().Position().x, 0, car.transform().Position().z}), 5);
}

TEST_F(GroundTest, AIDrivesTheLoopSlowsInTheBrakeZoneAndBacksOutWhenBlocked) {
  engine::NavMeshBuildSettings settings;
  settings.tileSize = 32;
  // Two triangles make a flat square of 400 by 400 units round the origin for the AI to find its
  // way on.
  ASSERT_TRUE(engine::NavMesh::Bake({{-200, 0, -200}, {-200, 0, 200}, {200, 0, 200}, {200, 0, -200}}, {0, 1, 2, 0, 2, 3},
                                    settings));
  Car& car = Drivable();
  auto& ai = car.gameObject().AddComponent<Vexa_AICarControllerV2>();
  ASSERT_NE(ai.waypointsContainer, nullptr);  // the ground's own path
  float entry = -1, exit = -1, slowest = 1e9f;
  bool was = false;
  for (int i = 0; i < 6000 && ai.lap < 1; ++i) {
    world.Step();
    // Entry and exit are caught where inBrakeZone differs from the step before, so was must be
    // updated last.
    if (ai.inBrakeZone && !was) entry = car.speed;
    if (ai.inBrakeZone) slowest = std::min(slowest, car.speed);
    if (!ai.inBrakeZone && was) exit = car.speed;
    was = ai.inBrakeZone;
  }
  std::printf("lap %d after %d waypoints; brake zone entered at %.1f, slowest %.1f, left at %.1f km/h\n", ai.lap,
              ai.totalWaypointPassed, entry, slowest, exit);
  EXPECT_EQ(ai.lap, 1);
  ASSERT_GT(entry, 0);
  // The car has to arrive well above the zone's 30 km/h, or slowing down would not be shown.
  EXPECT_GT(entry, 45);
  EXPECT_NEAR(slowest, 30, 3);  // the zone's target speed
  EXPECT_NEAR(exit, 30, 3);

  // A wall across the road: the car stops against it, backs up and then finds its way on.
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  // The wall stands 10 units ahead and takes the car's rotation, so it lies square across its
  // path.
  wall->transform().SetPosition(car.transform().Position() + car.transform().Forward() * 10 + Vector3::up);
  wall->transform().SetRotation(car.transform().Rotation());
  wall->AddComponent<engine::BoxCollider>().size = {8, 2, 1};
  const int passed = ai.totalWaypointPassed;
  bool backed = false;
  float t = 0;
  for (; t < 40 && ai.totalWaypointPassed == passed; t += 0.02f) {
    world.Step();
    // Remembered once seen, because the car drives forward again before the loop ends.
    backed = backed || car.direction == -1;
  }
  std::printf("blocked: backed up %d, next waypoint after %.1f s at %.1f %.1f\n", backed, t,
              car.transform().Position().x, car.transform().Position().z);
  // Passing the next waypoint alone is not enough: a car that slipped round the wall without
  // reversing must fail.
  EXPECT_TRUE(backed);
  EXPECT_GT(ai.totalWaypointPassed, passed);
}

}  // namespace
