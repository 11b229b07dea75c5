/*
 * Checks the player's body, motor and input controller together on the shipped player: stick to
 * motor input, walking speed, sprint, look limits, sensitivity and footsteps. Most tests give
 * input through OnMove or Aim, step the world and compare the result with figures worked out from
 * the frame time. Tests that run several timed cases build a new world for each, so no speed,
 * boost or timer carries over.
 */
#include "driving/fps_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driving/player_test_support.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/store/key_value_store.h"
#include "ui/sentsivity_settings.h"

namespace {

using engine::Json;
using engine::Vector2;
using engine::Vector3;

class FPSControllerTest : public PlayerTest {
 protected:
  struct Player {
    engine::GameObject* go;
    FPSController* body;
    FPSInputController* input;
    CharacterMotor* motor;
  };
  // The overrides replace stored fields by component and field name before the player is made.
  Player Make(const Json& overrides = Json::object()) {
    engine::GameObject& go = MakePlayer({0, 0, 0}, overrides);
    return {&go, go.GetComponent<FPSController>(), go.GetComponent<FPSInputController>(), go.GetComponent<CharacterMotor>()};
  }
  static void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_LT((a - b).magnitude(), tolerance) << a.x << ", " << a.y << ", " << a.z;
  }
};

TEST_F(FPSControllerTest, TheShippedPlayerLoadsCleanAndFindsItsParts) {
  Ground();
  engine::LogCapture log;
  Player p = Make();
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
  ASSERT_NE(p.body->FPSCamera, nullptr);
  // The camera hangs under the head, so turning FPSmain is what turns the view.
  EXPECT_EQ(p.body->FPSCamera->transform().Parent(), p.body->FPSmain.Get());
  EXPECT_EQ(p.body->motor.Get(), p.motor);
  EXPECT_EQ(p.input->FPSmotor.Get(), p.body);
  EXPECT_EQ(p.body->stepAudio.size(), 3u);
  const auto* scan = p.go->GetComponent<PlayerBehaviour>();
  for (int layer : {0, p.go->Layer(), 12}) EXPECT_FALSE(scan->interactiveLayer.Contains(layer)) << layer;
  EXPECT_TRUE(scan->interactiveLayer.Contains(3));

  // Back on foot after a drive: placed, at rest, whatever it was doing before.
  p.input->OnMove({0, 1, 0});
  world.StepSeconds(1);
  // Height is left out of the checks below. Leftover walking speed would show in z: at 5 units a
  // second, three frames would move the player by 0.3.
  p.go->SetActive(false);
  p.go->transform().SetPosition({10, 0.91f, 10});
  p.go->SetActive(true);
  world.StepFrames(3);
  EXPECT_NEAR(p.go->transform().Position().x, 10, 1e-3f);
  EXPECT_NEAR(p.go->transform().Position().z, 10, 1e-3f);
}

TEST_F(FPSControllerTest, TheStickIsSquaredAndTurnedByTheHeadsYaw) {
  // The stick's y and z both count as forward, which the row with a z value covers.
  struct Case {
    const char* name;
    Vector3 stick;
    float headYaw;
    Vector3 input;  // the motor's world input
  } cases[] = {
      {"half ahead is a quarter", {0, 0.5f, 0}, 0, {0, 0, 0.25f}},
      {"full ahead", {0, 1, 0}, 0, {0, 0, 1}},
      {"half to the side", {0.5f, 0, 0}, 0, {0.25f, 0, 0}},
      {"a forward axis given as z", {0, 0, 0.5f}, 0, {0, 0, 0.25f}},
      {"beyond full is full", {0, 2, 0}, 0, {0, 0, 1}},
      {"full diagonal keeps its direction", {0.6f, 0.8f, 0}, 0, {0.6f, 0, 0.8f}},
      {"nothing", {0, 0, 0}, 0, {0, 0, 0}},
      {"the head turned right", {0, 1, 0}, 90, {1, 0, 0}},
      {"the head turned back", {0, 0.5f, 0}, 180, {0, 0, -0.25f}},
  };
  Ground();
  Player p = Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.body->FPSmain->SetLocalRotation(engine::Quaternion::Euler(0, c.headYaw, 0));
    // The look target and smoothed yaw are set along with the head itself; otherwise the step
    // would start turning the head back toward the old target.
    p.body->cameraState.mouseDirection = Vector2(c.headYaw, 0);
    p.body->cameraState.rotationX = c.headYaw;
    p.input->OnMove(c.stick);
    world.Step();
    ExpectNear(p.motor->inputMoveDirection, c.input);
    EXPECT_EQ(p.body->GetCameraState().direction, p.input->moveDirection);
  }
}

TEST_F(FPSControllerTest, HalfTheStickWalksAtAQuarterOfTheSpeed) {
  struct Case {
    Vector3 stick;
    float speed;
  } cases[] = {{{0, 1, 0}, 5}, {{0, 0.5f, 0}, 1.25f}, {{0, -1, 0}, -3}, {{0, -0.5f, 0}, -0.75f}};
  // Full speed is 5 ahead and 3 back. Half the stick gives a quarter of the input, hence 1.25 and
  // 0.75.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stick.y);
    engine::World w;
    // One frame then equals one physics step, so a frame count translates directly into simulated
    // time.
    w.settings().frameTime = w.settings().fixedDeltaTime;
    Ground();
    // A sprint delay of 100 s keeps the boost out of a measurement that holds the stick for two
    // seconds.
    Player p = Make({{"FPSInputController", {{"timeToAutosprint", 100}}}});
    p.input->OnMove(c.stick);
    // The first second lets the player reach a steady speed before the distance is measured.
    w.StepSeconds(1);
    const float from = p.go->transform().Position().z;
    w.StepFrames(50);  // one second
    EXPECT_NEAR(p.go->transform().Position().z - from, c.speed, 0.02f);
  }
}

TEST_F(FPSControllerTest, HoldingTheStickAheadSprintsAndTheSprintFades) {
  // The rows lie on either side of each condition: 0.2 sideways is accepted and 0.6 is not, 0.8
  // ahead is accepted and 0.5 is not.
  struct Case {
    const char* name;
    Vector3 stick;
    float seconds;
    float boost;  // at the end of the hold
  } cases[] = {
      {"not yet at 0.9 s", {0.2f, 0.8f, 0}, 0.9f, 1},
      {"sprinting after 1 s", {0.2f, 0.8f, 0}, 1.2f, 1.4f},
      {"too far sideways", {0.6f, 0.8f, 0}, 3, 1},
      {"too little ahead", {0.2f, 0.5f, 0}, 3, 1},
      {"backwards", {0, -1, 0}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World w;
    w.settings().frameTime = w.settings().fixedDeltaTime;
    Ground();
    Player p = Make();
    p.input->OnMove(c.stick);
    // Rounding matters because 0.9 / 0.02 in floats may fall just under 45, and a plain cast would
    // lose a frame.
    w.StepFrames(static_cast<int>(std::lround(c.seconds / w.settings().fixedDeltaTime)));
    // The frame's fade pulls a renewed sprint a little below 1.4.
    EXPECT_NEAR(p.motor->boostMults, c.boost, 0.005f);
  }

  // Once the stick lets go the sprint fades by frame time × 0.5 each frame: 1 + 0.4 × 0.99^50 after 1 s.
  Ground();
  Player p = Make();
  p.input->OnMove({0.2f, 0.8f, 0});
  world.StepSeconds(1.5f);
  p.input->OnMove(Vector3::zero);
  // One step lets the release reach the body, so the starting value is taken when the boost is
  // already fading.
  world.Step();
  const float start = p.motor->boostMults;
  world.StepFrames(50);
  EXPECT_NEAR(p.motor->boostMults, 1 + (start - 1) * std::pow(0.99f, 50.0f), 1e-3f);
  // 0.99 to the power 50 is about 0.605, so a boost near 1.4 is still about 1.24 after a second.
  EXPECT_GT(p.motor->boostMults, 1.2f);
  // The hold time is cleared on release, so the next sprint needs a full hold again.
  EXPECT_EQ(p.input->timer, 0);

  // Switching the input off stops the walk and the sprint at once.
  p.input->OnMove({0, 1, 0});
  world.StepSeconds(1.5f);
  p.input->SetEnabled(false);
  // No step is run in between, so disabling must itself clear the motor's values.
  EXPECT_EQ(p.motor->boostMults, 1);
  EXPECT_EQ(p.input->moveDirection, Vector3::zero);
  EXPECT_EQ(p.motor->inputMoveDirection, Vector3::zero);
}

TEST_F(FPSControllerTest, PitchStopsAtEightyAndTurningNeverOverflowsTheYaw) {
  Ground();
  Player p = Make();
  struct Pitch {
    // Drags add to the current target. The third row starts from -80, reaches 1950 and is held at
    // 80 until the target is set to 30.
    float drag, pitch;
  } pitches[] = {{1000, 80}, {-3000, -80}, {2000 + 30, 30}};
  for (const Pitch& c : pitches) {
    p.body->Aim({0, c.drag});
    world.StepSeconds(3);
    p.body->cameraState.mouseDirection.y = c.pitch;  // the target keeps the drag; look from the limit back
    world.StepSeconds(3);
    EXPECT_NEAR(p.body->GetCameraState().rotationY, c.pitch, 0.01f);
    const Vector3 look = p.body->FPSmain->Forward();
    // The sine of the pitch is the height of the forward vector, so this checks the head's real
    // orientation and not just the stored angle.
    EXPECT_NEAR(std::asin(look.y) * engine::Mathf::Rad2Deg, c.pitch, 0.1f);
  }

  for (float turn : {360.0f, -360.0f}) {
    SCOPED_TRACE(turn);
    // The yaw trails the target, and the lag grows toward 1440 degrees. Each frame covers a fifth
    // of the gap, under one full turn, so a single wrap per frame keeps the value in range.
    for (int i = 0; i < 100; ++i) {
      p.body->Aim({turn, 0});
      world.Step();
      ASSERT_LE(std::abs(p.body->GetCameraState().rotationX), 360);
    }
    // With no further drags the lag shrinks by a fifth each frame, still wrapping until it has
    // settled.
    for (int i = 0; i < 500; ++i) {
      world.Step();
      ASSERT_LE(std::abs(p.body->GetCameraState().rotationX), 360);
    }
    const FPSController::CameraState s = p.body->GetCameraState();
    // The drags add up to 36000 degrees; the target stays small only because it is shifted
    // together with the value.
    EXPECT_LE(std::abs(s.mouseDirection.x), 720);
    EXPECT_NEAR(s.rotationX, s.mouseDirection.x, 1e-2f);
    // The head faces the settled yaw.
    const float yaw = std::atan2(p.body->FPSmain->Forward().x, p.body->FPSmain->Forward().z) * engine::Mathf::Rad2Deg;
    // atan2 returns -180 to 180 while rotationX may reach 360, so the two are compared modulo a
    // full turn: -10 and 350 count as equal.
    EXPECT_NEAR(std::remainder(yaw - s.rotationX, 360.0f), 0, 0.1f);
  }
}

TEST_F(FPSControllerTest, TheSettingsSensitivityScalesTheAim) {
  Ground();
  Player p = Make();
  p.body->Aim({10, 0});
  EXPECT_FLOAT_EQ(p.body->cameraState.mouseDirection.x, 10);  // 1 until the settings apply
  // The expected drag is 10 × (0.3 + stored), so a stored 0 still leaves some movement.
  struct Case {
    float stored, drag;
  } cases[] = {{0, 3}, {0.5f, 8}, {1, 13}};
  for (const Case& c : cases) {
    engine::KeyValueStore::Instance().SetFloat(SentsivitySettings::KEY, c.stored);
    SentsivitySettings::Apply();
    // Aim accumulates, so the target is cleared to measure this one drag alone.
    p.body->cameraState.mouseDirection = Vector2::zero;
    p.body->Aim({10, 0});
    EXPECT_FLOAT_EQ(p.body->cameraState.mouseDirection.x, c.drag) << c.stored;
  }
  // Enabling the body again starts from a level look.
  p.go->SetActive(false);
  p.go->SetActive(true);
  EXPECT_EQ(p.body->cameraState.mouseDirection, Vector2::zero);
  EXPECT_EQ(p.body->cameraState.rotationX, 0);
}

TEST_F(FPSControllerTest, FootstepsSoundEveryStepTimeOfWalkingAndNeverStanding) {
  struct Case {
    const char* name;
    Vector3 stick;
    bool clips;
    // A step falls due every 23 frames, so the 115 frames below hold exactly five. The slow walk
    // has the same count because the timer ignores stick strength above 0.1, and a stick at
    // exactly 0.1 does not count as walking.
    int steps;  // heard in 2.3 s
  } cases[] = {
      {"walking", {0, 1, 0}, true, 5},
      {"a slow walk steps as often", {0, 0.2f, 0}, true, 5},
      {"standing", {0, 0, 0}, true, 0},
      {"a stick barely moved", {0, 0.1f, 0}, true, 0},
      {"no clips", {0, 1, 0}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World w;
    w.settings().frameTime = w.settings().fixedDeltaTime;
    Ground();
    // A sprint would raise the boost and shorten the gaps, so it is delayed beyond the run.
    Json overrides = {{"FPSInputController", {{"timeToAutosprint", 100}}}};
    if (!c.clips) overrides["FPSController"] = {{"stepAudio", Json::array()}};
    Player p = Make(overrides);
    ASSERT_NE(p.body->stepPoint, nullptr);
    EXPECT_EQ(p.body->stepPoint->gameObject().Name(), "Step point");
    EXPECT_FLOAT_EQ(p.body->stepPoint->LocalPosition().y, -1.8f);
    p.input->OnMove(c.stick);
    std::vector<float> heard;
    int sounding = 0;
    for (int i = 0; i < 115; ++i) {
      w.Step();
      const int now = StepsSounding(*p.go);
      // A rise in the number of sounding steps marks a new one; a fall only means that a clip has
      // ended.
      if (now > sounding) heard.push_back(engine::Time::time());
      sounding = now;
    }
    ASSERT_EQ(static_cast<int>(heard.size()), c.steps);
    for (size_t i = 1; i < heard.size(); ++i) {
      const float gap = heard[i] - heard[i - 1];
      EXPECT_GE(gap, FPSController::STEP_TIME - 1e-4f);
      // The timer is checked once a frame, so a step can be late by up to one frame but never
      // early.
      EXPECT_LE(gap, FPSController::STEP_TIME + w.settings().fixedDeltaTime + 1e-4f);
    }
  }
}

}  // namespace
