#include "driving/vexa_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/game_pause.h"
#include "core/global_events.h"
#include "driving/camera_test_support.h"
#include "driving/vexa_cinematic_camera.h"
#include "driving/vexa_fixed_camera.h"
#include "driving/vexa_hood_camera.h"
#include "driving/vexa_settings.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "ui/audio_manager.h"
#include "ui/game_settings.h"
#include "ui/sentsivity_settings.h"
#include "engine/store/key_value_store.h"

namespace {

using engine::Vector3;
using Car = Vexa_CarControllerV3;
using M = CameraMode;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

engine::Json AllFlags(bool tps, bool fps, bool wheel, bool fixed, bool cinematic, bool top, bool orbit) {
  return {{"useTPSCameraMode", tps},         {"useHoodCameraMode", fps}, {"useWheelCameraMode", wheel},
          {"useFixedCameraMode", fixed},     {"useCinematicCameraMode", cinematic},
          {"useTopCameraMode", top},         {"useOrbitCameraMode", orbit}};
}

// The camera button steps through the views that are on and have their rig; when none has, TPS.
TEST_F(CameraTest, NextCameraModeVisitsTheEnabledViewsThatHaveTheirRig) {
  struct Case {
    const char* name;
    engine::Json flags;
    bool hood;
    M start;
    std::vector<M> expected;
  };
  const Case cases[] = {
      {"TPS and FPS alternate", AllFlags(true, true, false, false, false, false, false), true, M::TPS,
       {M::FPS, M::TPS, M::FPS, M::TPS}},
      {"no hood camera skips FPS", AllFlags(true, true, false, false, false, false, false), false, M::TPS,
       {M::TPS, M::TPS}},
      {"every flag off gives TPS", AllFlags(false, false, false, false, false, false, false), true, M::TOP,
       {M::TPS, M::TPS}},
      {"only WHEEL without its rig gives TPS", AllFlags(false, false, true, false, false, false, false), true, M::TPS,
       {M::TPS, M::TPS}},
      {"only FPS without a hood camera gives TPS", AllFlags(false, true, false, false, false, false, false), false,
       M::TPS, {M::TPS}},
      {"top and orbit need no rig", AllFlags(true, false, false, false, false, true, true), false, M::TPS,
       {M::TOP, M::ORBIT, M::TPS}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Car& car = c.hood ? MakeCarWithHood() : MakeCar();
    engine::Json fields = c.flags;
    fields["cameraMode"] = static_cast<int>(c.start);
    Vexa_Camera& camera = MakeRig(fields);
    camera.SetPlayerCar(&car.gameObject());
    world.Step();
    announced.clear();
    for (M want : c.expected) {
      camera.NextCameraMode();
      EXPECT_EQ(camera.cameraMode, want);
      EXPECT_EQ(camera.cameraModeIndex, static_cast<int>(want));
      EXPECT_EQ(GameData::GetString("camera_mode"), CameraModeName(want));
      world.Step();
    }
    EXPECT_EQ(announced, c.expected);  // one announcement per change
    engine::Destroy(&car.gameObject());
    engine::Destroy(&camera.gameObject());
    world.Step();
  }
}

// The stored view wins over the scene's; an empty or unknown one gives the scene's, stored.
TEST_F(CameraTest, TheStartingViewComesFromTheSavedGame) {
  struct Case {
    const char* stored;
    int scene;
    M expected;
    const char* storedAfter;
    int warnings;
  };
  const int top = static_cast<int>(M::TOP);
  const Case cases[] = {
      {"", top, M::TOP, "TOP", 0},
      {"tps", top, M::TPS, "tps", 0},
      {"Orbit", top, M::ORBIT, "Orbit", 0},
      {"Hover", top, M::TOP, "TOP", 1},
      // A scene view out of range falls back to TPS as well.
      {"Hover", 9, M::TPS, "TPS", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / " + std::to_string(c.scene));
    GameData::SetString("camera_mode", c.stored);
    engine::LogCapture log;
    Vexa_Camera& camera = MakeRig({{"cameraMode", c.scene}});
    EXPECT_EQ(camera.cameraMode, c.expected);
    EXPECT_EQ(GameData::GetString("camera_mode"), c.storedAfter);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Hover"), c.warnings);
    engine::Destroy(&camera.gameObject());
    world.Step();
  }
}

// Getting in asks for the cabin view; a car without a hood camera gets the chase view instead.
TEST_F(CameraTest, AViewWithoutItsRigBecomesTPSStoredAndAnnouncedOnce) {
  Car& bare = MakeCar();
  Vexa_Camera& camera = MakeRig();
  camera.SetPlayerCar(&bare.gameObject());
  announced.clear();
  {
    engine::LogCapture log;
    camera.ChangeCameraMode(M::FPS);
    EXPECT_EQ(camera.cameraMode, M::TPS);
    EXPECT_EQ(GameData::GetString("camera_mode"), "TPS");
    EXPECT_EQ(announced, std::vector<M>{M::TPS});
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(camera.transform().Parent(), &bare.transform());
  }
  // A stored cabin view meets a car without a hood camera when the car is set.
  GameData::SetString("camera_mode", "FPS");
  Vexa_Camera& second = MakeRig();
  EXPECT_EQ(second.cameraMode, M::FPS);
  announced.clear();
  engine::LogCapture log;
  second.SetPlayerCar(&bare.gameObject());
  EXPECT_EQ(second.cameraMode, M::TPS);
  EXPECT_EQ(GameData::GetString("camera_mode"), "TPS");
  EXPECT_EQ(announced, std::vector<M>{M::TPS});
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);

  // With a hood camera the cabin view sits on it, and the mount rides on the car's body.
  Car& equipped = MakeCarWithHood({{"chassis", "Body"}}, false, {20, 0.45f, 0});
  engine::GameObject& hood = equipped.GetComponentInChildren<Vexa_HoodCamera>()->gameObject();
  second.SetPlayerCar(&equipped.gameObject());
  second.ChangeCameraMode(M::FPS);
  EXPECT_EQ(second.cameraMode, M::FPS);
  EXPECT_EQ(second.hoodCam.Get(), hood.GetComponent<Vexa_HoodCamera>());
  EXPECT_EQ(second.transform().Parent(), &hood.transform());
  EXPECT_EQ(hood.transform().Parent(), equipped.transform().Find("Body"));
  EXPECT_EQ(second.transform().LocalPosition(), Vector3::zero);
  EXPECT_FLOAT_EQ(second.cam->fieldOfView, 65);
  EXPECT_TRUE(second.IsFirstPerson());
}

// Each view puts the rig on its mount with its field of view; the scene rigs are told the car.
TEST_F(CameraTest, EachViewSitsOnItsMount) {
  Car& car = MakeCarWithHood();
  engine::GameObject* wheel = engine::GameObject::Create("WheelRig");
  wheel->transform().SetParent(&car.transform(), false);
  auto& fixed = engine::GameObject::Create("FixedRig")->AddComponent<Vexa_FixedCamera>();
  fixed.transform().SetParent(&car.transform(), false);
  auto& cinematic = engine::GameObject::Create("CinematicRig")->AddComponent<Vexa_CinematicCamera>();
  engine::GameObject* cinematicPivot = engine::GameObject::Create("CinematicPivot");
  cinematicPivot->transform().SetParent(&cinematic.transform(), false);
  cinematicPivot->transform().SetLocalPosition({0, 2, -8});
  cinematic.pivot = &cinematicPivot->transform();
  cinematic.targetFOV = 25;
  Vexa_Camera& camera = MakeRig({{"useCinematicCameraMode", true}, {"useOrbitCameraMode", true}});
  camera.wheelCam = &wheel->transform();
  camera.fixedCam = &fixed;
  camera.cinematicCam = &cinematic;
  camera.SetPlayerCar(&car.gameObject());

  const struct {
    M mode;
    engine::Transform* mount;
    float fov;
  } cases[] = {{M::TPS, &car.transform(), 55},  // at rest
               {M::FPS, &car.GetComponentInChildren<Vexa_HoodCamera>()->transform(), 65},
               {M::WHEEL, &wheel->transform(), 60},
               {M::FIXED, &fixed.transform(), 60},
               {M::CINEMATIC, &cinematicPivot->transform(), 25},
               {M::ORBIT, &car.transform(), 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(CameraModeName(c.mode));
    camera.ChangeCameraMode(c.mode);
    EXPECT_EQ(camera.cameraMode, c.mode);
    EXPECT_EQ(camera.transform().Parent(), c.mount);
    EXPECT_EQ(fixed.canTrackNow, c.mode == M::FIXED);
    world.StepSeconds(2);
    EXPECT_NEAR(camera.cam->fieldOfView, c.fov, 0.1f);
    EXPECT_EQ(camera.transform().LocalScale(), Vector3::one);
  }
  // The fixed and cinematic rigs stand on their own once used, watching the car.
  EXPECT_EQ(fixed.transform().Parent(), nullptr);
  EXPECT_EQ(fixed.player.Get(), &car.transform());
  EXPECT_EQ(cinematic.transform().Parent(), nullptr);
  EXPECT_EQ(cinematic.player.Get(), &car.transform());
  // Orbit: the rig circles the car at the chase distance as dragged.
  engine::PointerEventData drag;
  drag.delta = {100, -50};
  camera.OnDrag(drag);
  world.Step();
  EXPECT_NEAR(engine::Vector3::Distance(camera.transform().Position(), car.transform().Position()), 6, 1e-3f);
  EXPECT_NEAR(camera.transform().EulerAngles().y, 20, 1e-3f);
  EXPECT_NEAR(camera.transform().EulerAngles().x, 10, 1e-3f);
}

// The chase view widens with speed: 55 degrees at rest, 65 from 150 km/h.
TEST_F(CameraTest, TheChaseViewWidensWithSpeed) {
  const struct {
    float kmh, fov;
  } cases[] = {{0, 55}, {75, 60}, {150, 65}, {220, 65}, {-150, 65}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kmh);
    Car& car = MakeCar();
    Vexa_Camera& camera = MakeRig();
    camera.SetPlayerCar(&car.gameObject());
    for (int i = 0; i < 300; ++i) {
      SetSpeed(car, c.kmh);
      world.Step();
    }
    EXPECT_NEAR(camera.targetFieldOfView, c.fov, 0.05f);
    EXPECT_NEAR(camera.cam->fieldOfView, c.fov, 0.1f);
    engine::Destroy(&car.gameObject());
    engine::Destroy(&camera.gameObject());
    world.Step();
  }
}

// Sideways speed rolls the chase view (none below 1 m/s, at most 10 degrees); looking back turns it
// to face the other way.
TEST_F(CameraTest, TheChaseViewTiltsWithSidewaysSpeedAndLooksBack) {
  const struct {
    float sideways, tilt, roll;
  } cases[] = {{0.5f, 0, 0}, {-0.9f, 0, 0}, {10, -3, -3}, {-10, 3, 3}, {50, -15, -10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sideways);
    Car& car = MakeCar();
    Vexa_Camera& camera = MakeRig();
    camera.SetPlayerCar(&car.gameObject());
    car.rigid->SetVelocity(car.transform().Right() * c.sideways);
    world.Step();
    EXPECT_NEAR(camera.tiltAngle, c.tilt, 1e-3f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, camera.transform().EulerAngles().z), c.roll, 1e-2f);
    engine::Destroy(&car.gameObject());
    engine::Destroy(&camera.gameObject());
    world.Step();
  }
  Car& car = MakeCar();
  car.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  Vexa_Camera& camera = MakeRig();
  camera.SetPlayerCar(&car.gameObject());
  world.StepSeconds(3);
  EXPECT_NEAR(camera.currentRotationAngle, 90, 0.5f);
  camera.LookingBack = true;
  world.StepSeconds(3);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(camera.currentRotationAngle, 180), 0, 0.5f);
  EXPECT_GT(camera.transform().Position().z, car.transform().Position().z + 5);  // north of the car, facing south
}

// An obstacle pulls the chase camera in only beyond half the chase distance.
TEST_F(CameraTest, AnObstacleBeyondHalfTheChaseDistanceMovesThePivot) {
  const struct {
    float wallDistance;
    bool pulledIn;
  } cases[] = {{2, false}, {4, true}, {8, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wallDistance);
    Car& car = MakeCar();
    Vexa_Camera& camera = MakeRig();
    camera.SetPlayerCar(&car.gameObject());
    world.StepSeconds(3);  // settled behind the car
    const Vector3 follow = car.COM->Position();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform().SetPosition({0, 1, follow.z - c.wallDistance - 0.05f});
    wall->AddComponent<engine::BoxCollider>().size = {20, 20, 0.1f};
    world.StepFrames(2);
    const Vector3 pivot = camera.pivot->Position();
    if (c.pulledIn) {
      EXPECT_NEAR(follow.z - pivot.z, c.wallDistance, 0.01f);
      EXPECT_GT(engine::Vector3::Distance(pivot, follow), 3);
    } else {
      EXPECT_EQ(camera.pivot->LocalPosition(), Vector3::zero);
      EXPECT_NEAR(engine::Vector3::Distance(pivot, follow), 6.2f, 0.1f);  // 6 back, 1.5 up
    }
    engine::Destroy(&car.gameObject());
    engine::Destroy(&camera.gameObject());
    engine::Destroy(wall);
    world.Step();
  }
}

// The top view zooms out and looks ahead with speed, and a pause never throws it to infinity.
TEST_F(CameraTest, TheTopViewFollowsSpeedAndStaysFiniteWhilePaused) {
  Car& car = MakeCar();
  Vexa_Camera& camera = MakeRig({{"useTopCameraMode", true}});
  camera.SetPlayerCar(&car.gameObject());
  camera.ChangeCameraMode(M::TOP);
  EXPECT_EQ(camera.transform().Parent(), nullptr);
  for (int i = 0; i < 300; ++i) {
    SetSpeed(car, 100);
    world.Step();
  }
  EXPECT_TRUE(camera.cam->orthographic);
  EXPECT_NEAR(camera.cam->orthographicSize, 20, 0.01f);
  EXPECT_NEAR(camera.distanceOffset, 10, 0.01f);
  EXPECT_EQ(camera.pivot->LocalPosition(), Vector3(0, 0, -100));
  // The rig trails the look-ahead point by the approach's lag, but keeps up with the car.
  EXPECT_LT(engine::Vector3::Distance(camera.transform().Position(), camera.targetPosition), 5);

  engine::GameObject* pauseObject = engine::GameObject::Create("Pause");
  GamePause& pause = pauseObject->AddComponent<GamePause>();
  world.Step();
  pause.SetPause(true);
  const Vector3 before = camera.transform().Position();
  world.StepFrames(10);
  EXPECT_TRUE(Finite(camera.transform().Position()));
  EXPECT_EQ(camera.transform().Position(), before);
}

TEST_F(CameraTest, SmoothApproachKeepsTheRigWhereItIsWhenTheStepIsNotUsable) {
  Car& car = MakeCar();
  Vexa_Camera& camera = MakeRig();
  camera.SetPlayerCar(&car.gameObject());
  world.Step();  // a frame of 0.02 s
  const Vector3 here = camera.transform().Position();
  const Vector3 p{1, 0, 1}, q{1, 0, 2}, r{1, 0, 3};
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    Vector3 p, q, r;
    float k;
  } kept[] = {{"rate not finite", p, q, r, inf},          {"rate NaN", p, q, r, std::nanf("")},
              {"past position zero", Vector3::zero, q, r, 1}, {"past target zero", p, Vector3::zero, r, 1},
              {"target zero", p, q, Vector3::zero, 1},      {"rate zero", p, q, r, 0},
              {"rate negative", p, q, r, -5},                {"overflowing", p, q, {1, 0, 3e38f}, 1e-30f}};
  for (const auto& c : kept) EXPECT_EQ(camera.SmoothApproach(c.p, c.q, c.r, c.k), here) << c.name;
  // An ordinary step: r - v + (p - q + v) e^-t with t = 0.02 * 50 = 1 and v = (r - q) / t.
  const Vector3 got = camera.SmoothApproach(p, q, r, 50);
  const Vector3 v = r - q;
  const Vector3 want = r - v + (p - q + v) * std::exp(-1.0f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
  EXPECT_NEAR(got.x, 1, 1e-5f);
}

// Dragging looks around in the views that allow it, within their limits, and the offsets return
// to zero some seconds after the last drag.
TEST_F(CameraTest, DraggingTurnsTheViewsThatAllowIt) {
  SentsivitySettings::SetValue(1);  // first-person drag 1.3
  const struct {
    const char* name;
    M mode;
    bool rotation;
    Vector3 delta;
    float orbitX, orbitY;
  } cases[] = {
      {"TPS with rotation", M::TPS, true, {10, 5, 0}, -1, 2},
      {"TPS without rotation", M::TPS, false, {10, 5, 0}, 0, 0},
      {"FPS with rotation", M::FPS, true, {10, -5, 0}, 0.65f, 1.3f},
      {"FPS clamped", M::FPS, true, {1000, 1000, 0}, -20, 80},
      {"FPS without rotation", M::FPS, false, {10, 5, 0}, 0, 0},
      {"ORBIT clamped", M::ORBIT, false, {10, -1000, 0}, 80, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Car& car = MakeCarWithHood();
    Vexa_Camera& camera = MakeRig({{"useRotationInTPSMode", c.rotation},
                                   {"useRotationInFPSMode", c.rotation},
                                   {"useOrbitCameraMode", true}});
    EXPECT_FLOAT_EQ(camera.FpsSentsivity, 1.3f);
    camera.SetPlayerCar(&car.gameObject());
    camera.ChangeCameraMode(c.mode);
    world.StepSeconds(1);
    engine::PointerEventData drag;
    drag.delta = {c.delta.x, c.delta.y};
    camera.OnDrag(drag);
    EXPECT_NEAR(camera.orbitX, c.orbitX, 1e-4f);
    EXPECT_NEAR(camera.orbitY, c.orbitY, 1e-4f);
    EXPECT_FLOAT_EQ(camera.timeWhileNotDrag, 0);
    world.StepSeconds(3.5f);
    if (c.mode != M::ORBIT) {
      EXPECT_FLOAT_EQ(camera.orbitX, 0);
      EXPECT_FLOAT_EQ(camera.orbitY, 0);
    }
    engine::Destroy(&car.gameObject());
    engine::Destroy(&camera.gameObject());
    world.Step();
  }
}

TEST_F(CameraTest, TheDragSensitivityIsReadAgainWhenTheSettingsClose) {
  Vexa_Camera& camera = MakeRig();
  EXPECT_FLOAT_EQ(camera.FpsSentsivity, 0.8f);  // the slider's default 0.5
  engine::KeyValueStore::Instance().SetFloat(SentsivitySettings::KEY, 0);
  EXPECT_FLOAT_EQ(camera.FpsSentsivity, 0.8f);
  GameSettings::onSettingsClosed.Raise();
  EXPECT_FLOAT_EQ(camera.FpsSentsivity, 0.3f);
}

// Slow motion while its key is held; it never lifts a pause, and an unbound key does nothing.
TEST_F(CameraTest, SlowMotionFollowsItsKeyAndLeavesAPauseAlone) {
  Car& car = MakeCar();
  Vexa_Camera& camera = MakeRig();
  camera.SetPlayerCar(&car.gameObject());
  auto& feed = engine::Input::Feed();
  feed.PressKey(engine::KeyCode::L);
  world.Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);  // unbound by default

  Vexa_Settings::Instance().slowMotionKey = engine::KeyCode::L;
  world.Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
  feed.ReleaseKey(engine::KeyCode::L);
  world.Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  GamePause& pause = engine::GameObject::Create("Pause")->AddComponent<GamePause>();
  world.Step();
  feed.PressKey(engine::KeyCode::L);
  world.Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
  pause.SetPause(true);
  world.Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  feed.ReleaseKey(engine::KeyCode::L);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  feed.PressKey(engine::KeyCode::L);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(CameraTest, TheCameraKeyStepsToTheNextView) {
  Car& car = MakeCarWithHood();
  Vexa_Camera& camera = MakeRig();
  camera.SetPlayerCar(&car.gameObject());
  world.Step();
  engine::Input::Feed().TapKey(engine::KeyCode::C);
  world.Step();
  EXPECT_EQ(camera.cameraMode, M::TPS);  // unbound by default
  Vexa_Settings::Instance().changeCameraKey = engine::KeyCode::C;
  engine::Input::Feed().TapKey(engine::KeyCode::C);
  world.Step();
  EXPECT_EQ(camera.cameraMode, M::FPS);
}

// A player's car that collides learns the scene's camera; disabled, it leaves the rig behind.
TEST_F(CameraTest, ACollisionGivesThePlayersCarItsCameraAndDisablingDropsTheRig) {
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->transform().SetPosition({0, 1, 5});
  wall->AddComponent<engine::BoxCollider>().size = {40, 2, 1};
  Car& player = MakeCar({{"canControl", true}});
  Car& ai = MakeCar({{"AIController", true}}, false, {10, 0.45f, 0});
  Vexa_Camera& camera = MakeRig();
  world.Step();
  EXPECT_FALSE(player.carCamera);
  for (int i = 0; i < 100; ++i) {  // both drive into the wall
    if (i < 20) SetSpeed(player, 30), SetSpeed(ai, 30);
    world.Step();
  }
  EXPECT_EQ(player.carCamera.Get(), &camera);
  EXPECT_FALSE(ai.carCamera);

  camera.SetPlayerCar(&player.gameObject());
  ASSERT_EQ(camera.transform().Parent(), &player.transform());
  player.SetEnabled(false);
  EXPECT_EQ(camera.transform().Parent(), nullptr);
  player.SetEnabled(true);
  camera.SetPlayerCar(&player.gameObject());
  player.gameObject().SetActive(false);  // a car put away keeps no camera inside
  EXPECT_EQ(camera.transform().Parent(), nullptr);
  EXPECT_TRUE(camera.gameObject().ActiveInHierarchy());
  // An AI car, or a player's car out of control, never moves the rig.
  player.gameObject().SetActive(true);
  player.canControl = false;
  camera.SetPlayerCar(&player.gameObject());
  player.SetEnabled(false);
  EXPECT_EQ(camera.transform().Parent(), &player.transform());
}

// The rig's audio manager tells the scene whether the camera looks from inside the car.
TEST_F(CameraTest, TheAudioManagerReportsTheCabinView) {
  Car& car = MakeCarWithHood();
  GameData::SetString("camera_mode", "FPS");
  Vexa_Camera& camera = MakeRig();
  auto* manager = camera.GetComponent<AudioManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->carCamera(), static_cast<ICarCamera*>(&camera));
  std::vector<bool> heard;
  manager->onPlayerInCar.AddListener([&heard](bool inside) { heard.push_back(inside); });
  camera.SetPlayerCar(&car.gameObject());
  world.Step();
  EXPECT_EQ(heard, std::vector<bool>{true});  // before the first frame
  camera.ChangeCameraMode(M::TPS);
  camera.ChangeCameraMode(M::FPS);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
  GlobalEvents::OnPlayerInCarStateChanged(false, nullptr);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, true}));
  manager->SetEnabled(false);
  camera.ChangeCameraMode(M::TPS);
  EXPECT_EQ(heard.size(), 4u);
}

// An audio manager on an object without a camera adopts the first camera that reports.
TEST_F(CameraTest, AnAudioManagerWithoutACameraAdoptsTheFirstThatReports) {
  auto& manager = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  std::vector<bool> heard;
  manager.onPlayerInCar.AddListener([&heard](bool inside) { heard.push_back(inside); });
  world.Step();
  GlobalEvents::OnPlayerInCarStateChanged(true, nullptr);
  EXPECT_TRUE(heard.empty());  // no camera known, nothing to tell
  Car& car = MakeCar();
  Vexa_Camera& camera = MakeRig();
  camera.SetPlayerCar(&car.gameObject());
  camera.ChangeCameraMode(M::TPS);
  EXPECT_EQ(manager.carCamera(), static_cast<ICarCamera*>(&camera));
  GlobalEvents::OnPlayerInCarStateChanged(true, nullptr);
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

}  // namespace
