/*
 * Drives the motor through its public fields and checks where the simulated player ends up. One
 * test reads the speed formula directly; the others place a player on ground, boxes or a platform,
 * set the input, step a world and compare positions, feet height or the jump flag. Tables of cases
 * run in worlds of their own, so that bodies left by one case do not meet the next.
 */
#include "driving/character_motor.h"

#include <gtest/gtest.h>

#include "driving/player_test_support.h"

namespace {

using engine::Json;
using engine::Vector3;

class CharacterMotorTest : public PlayerTest {
 protected:
  /// The player with its body and input controllers switched off, so a test drives the motor.
  CharacterMotor& MakeMotor(const Json& motor = Json::object(), const Vector3& feet = {0, 0, 0}) {
    engine::GameObject& player = MakePlayer(feet, {{"CharacterMotor", motor}});
    // Both components are switched off before the first step, so that the input fields keep what
    // the test writes to them.
    player.GetComponent<FPSController>()->SetEnabled(false);
    player.GetComponent<FPSInputController>()->SetEnabled(false);
    return *player.GetComponent<CharacterMotor>();
  }
};

// Sprinting straight ahead gives 5 * 1.4 * 1.4 * 1.4 = 13.72, and backwards 3 * 2.744 = 8.232. For
// the diagonal, (1, 0, 1) becomes (1, 0, 0.8), normalises to about (0.781, 0, 0.625) and stretches
// back to 0.781 on both axes; that length of 1.104 times 4 is 4.417.
TEST_F(CharacterMotorTest, TheGreatestSpeedFollowsTheEllipseAndTheSprintActsCubed) {
  struct Case {
    const char* name;
    float sideways, boost;
    Vector3 direction;
    float speed;
  } cases[] = {
      {"straight ahead", 4, 1, {0, 0, 1}, 5},
      {"straight ahead sprinting", 4, 1.4f, {0, 0, 1}, 13.72f},
      {"a short input counts as its direction", 4, 1.4f, {0, 0, 0.25f}, 13.72f},
      {"sideways", 4, 1, {1, 0, 0}, 4},
      {"backwards", 4, 1, {0, 0, -1}, 3},
      {"diagonal, on the ellipse", 4, 1, {1, 0, 1}, 4.417261f},
      {"no direction", 4, 1.4f, {0, 0, 0}, 0},
      {"no sideways speed: straight only", 0, 1, {0, 0, 1}, 5},
      {"no sideways speed: sideways is nothing", 0, 1, {1, 0, 0}, 0},
      {"negative sideways speed", -2, 1.4f, {0, 0, -1}, 8.232f},
  };
  Ground();
  CharacterMotor& motor = MakeMotor({{"maxForwardSpeed", 5}, {"maxBackwardsSpeed", 3}});
  for (const Case& c : cases) {
    // The fields are changed between calls on one motor, as the speed is worked out afresh from
    // them at each call.
    motor.maxSidewaysSpeed = c.sideways;
    motor.boostMults = c.boost;
    EXPECT_NEAR(motor.MaxSpeedInDirection(c.direction), c.speed, 1e-4f) << c.name;
  }
}

TEST_F(CharacterMotorTest, WalkingOnTheGroundReachesTheGreatestSpeed) {
  struct Case {
    const char* name;
    float sideways, boost;
    Vector3 input;
    Vector3 velocity;  // metres per second once settled
  } cases[] = {
      {"straight ahead sprinting", 4, 1.4f, {0, 0, 1}, {0, 0, 13.72f}},
      {"straight ahead walking", 4, 1, {0, 0, 1}, {0, 0, 5}},
      {"sideways", 4, 1, {-1, 0, 0}, {-4, 0, 0}},
      {"no sideways speed drops the sideways part", 0, 1, {0.6f, 0, 0.8f}, {0, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World w;
    // With frames as long as physics steps, fifty frames cover exactly one second, and the
    // distance moved reads directly as metres per second.
    w.settings().frameTime = w.settings().fixedDeltaTime;
    Ground();
    CharacterMotor& motor = MakeMotor({{"maxForwardSpeed", 5}, {"maxSidewaysSpeed", c.sideways}});
    motor.boostMults = c.boost;
    motor.inputMoveDirection = c.input;
    // Time to settle: at an acceleration of 30, even 13.72 m/s takes less than half a second to
    // reach.
    w.StepSeconds(1.5f);
    ASSERT_TRUE(motor.IsGrounded());
    const Vector3 from = motor.transform().Position();
    w.StepFrames(50);  // one second
    const Vector3 moved = motor.transform().Position() - from;
    EXPECT_NEAR(moved.x, c.velocity.x, 0.02f);
    EXPECT_NEAR(moved.y, 0, 0.01f);
    EXPECT_NEAR(moved.z, c.velocity.z, 0.02f);
  }
}

// The wall's near face stands at z = 2.9 and the ledge's at z = 1, so a stopped player ends a
// little short of each. Nothing in the way would let it come close to 10 m in two seconds at 5
// m/s.
TEST_F(CharacterMotorTest, RampsAndLowStepsAreClimbedAndWallsStop) {
  struct Case {
    const char* name;
    Vector3 position, size, euler;
    float minZ, maxZ;  // where the player ends after 2 s toward +z
    float minFeet, maxFeet;
  } cases[] = {
      // A 20° ramp rising from z = 1.3 to z = 10.7 (top 3.4 m).
      {"ramp", {0, 1.61f, 6}, {4, 0.2f, 10}, {-20, 0, 0}, 5, 10.7f, 1.2f, 3.5f},
      {"0.3 m step", {0, 0.15f, 11}, {4, 0.3f, 20}, {}, 5, 10.5f, 0.29f, 0.31f},
      {"wall", {0, 1.5f, 3}, {4, 3, 0.2f}, {}, 2.4f, 2.6f, -0.01f, 0.02f},
      {"a 0.6 m ledge is a wall", {0, 0.3f, 4}, {4, 0.6f, 6}, {}, 0.4f, 0.7f, -0.01f, 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World w;
    w.settings().frameTime = w.settings().fixedDeltaTime;
    Ground();
    MakeBox(c.name, c.position, c.size, c.euler);
    CharacterMotor& motor = MakeMotor({{"maxForwardSpeed", 5}});
    motor.inputMoveDirection = Vector3::forward;
    w.StepSeconds(2);
    const Vector3 at = motor.transform().Position();
    EXPECT_GT(at.z, c.minZ);
    EXPECT_LT(at.z, c.maxZ);
    EXPECT_GT(Feet(motor.gameObject()), c.minFeet);
    EXPECT_LT(Feet(motor.gameObject()), c.maxFeet);
    // The obstacles lie square to the path, so any sideways drift would come from the motor
    // itself.
    EXPECT_NEAR(at.x, 0, 0.01f);
  }
}

TEST_F(CharacterMotorTest, AJumpNeedsAHeightAndAGravity) {
  struct Case {
    const char* name;
    Json motor;
    float minPeak, maxPeak;
  } cases[] = {
      // The air pulls twice as hard as the take-off assumes: a tap rises half the base height.
      {"a tap", {{"jumping", {{"baseHeight", 1}, {"extraHeight", 0}}}}, 0.45f, 0.55f},
      {"held, it goes higher", {{"jumping", {{"baseHeight", 1}, {"extraHeight", 1}}}}, 0.7f, 2},
      {"no base height", {{"jumping", {{"baseHeight", 0}}}}, -0.01f, 0.01f},
      {"no gravity", {{"gravity", 0}}, -0.01f, 0.01f},
      {"negative gravity", {{"gravity", -5}}, -0.01f, 0.01f},
      {"jumping off", {{"jumping", {{"enabled", false}}}}, -0.01f, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World w;
    w.settings().frameTime = w.settings().fixedDeltaTime;
    Ground();
    CharacterMotor& motor = MakeMotor(c.motor);
    w.StepSeconds(0.2f);
    // Only the case with an extra height of 0 counts as a tap; a missing value is read as 1, so
    // the remaining cases hold the button throughout.
    const bool tap = c.motor.contains("jumping") && c.motor["jumping"].value("extraHeight", 1.0f) == 0;
    motor.inputJump = true;
    float peak = 0;
    // These 150 steps last three seconds, enough to rise and land again before the final height
    // check.
    for (int i = 0; i < 150; ++i) {
      if (tap && i == 2) motor.inputJump = false;
      w.Step();
      peak = std::max(peak, Feet(motor.gameObject()));
      // A zero height or gravity gives a take-off speed of zero, and dividing the hold time by it
      // would spoil the position.
      EXPECT_TRUE(std::isfinite(motor.transform().Position().y));
    }
    EXPECT_GT(peak, c.minPeak);
    EXPECT_LT(peak, c.maxPeak);
    EXPECT_LT(Feet(motor.gameObject()), 0.05f);  // back on the ground (or never left it)
  }

  // A held button jumps once, even a hop shorter than the press memory; only a new press
  // jumps again.
  Ground();
  // A height of 0.05 takes off at 1 m/s, and under the doubled pull lands after about 0.1 s. That
  // is inside the 0.2 s press memory, so a press not forgotten at take-off would jump again.
  CharacterMotor& motor = MakeMotor({{"jumping", {{"baseHeight", 0.05f}, {"extraHeight", 0}}}});
  world.StepSeconds(0.2f);
  motor.inputJump = true;
  int jumps = 0;
  bool wasJumping = false;
  for (int i = 0; i < 150; ++i) {
    world.Step();
    // Counts the changes from not jumping to jumping, not the steps spent in the air.
    jumps += motor.IsJumping() && !wasJumping;
    wasJumping = motor.IsJumping();
  }
  EXPECT_EQ(jumps, 1);
  motor.inputJump = false;
  // The motor must see one step with the button up; setting it off and on between steps would look
  // like a hold.
  world.Step();
  motor.inputJump = true;
  world.StepFrames(3);
  EXPECT_TRUE(motor.IsJumping());
}

TEST_F(CharacterMotorTest, WithoutControlTheInputIsDropped) {
  Ground();
  CharacterMotor& motor = MakeMotor();
  motor.canControl = false;
  motor.inputMoveDirection = Vector3::forward;
  motor.inputJump = true;
  world.StepSeconds(1);
  // The motor clears the field itself, so the test reads zero although it wrote forward.
  EXPECT_EQ(motor.inputMoveDirection, Vector3::zero);
  EXPECT_NEAR(motor.transform().Position().z, 0, 1e-4f);
  EXPECT_LT(Feet(motor.gameObject()), 0.05f);
}

}  // namespace

namespace {

// Riding moves the player by the platform's displacement; with riding off the platform slides away
// under standing feet.
TEST_F(CharacterMotorTest, AMovingPlatformCarriesThePlayerUnlessRidingIsOff) {
  struct Case {
    const char* name;
    bool enabled;
    float carried;  // metres along x after the platform moved 1 m
  } cases[] = {{"riding", true, 1}, {"riding off", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World w;
    w.settings().frameTime = w.settings().fixedDeltaTime;
    // The top lies at height 0, level with the player's feet.
    engine::GameObject& platform = MakeBox("Platform", {0, -0.1f, 0}, {6, 0.2f, 6});
    CharacterMotor& motor = MakeMotor({{"movingPlatform", {{"enabled", c.enabled}}}});
    // Lets the player settle and the motor take in the platform, since the first step after
    // finding one carries nothing.
    w.StepSeconds(0.3f);
    ASSERT_TRUE(motor.IsGrounded());
    const float from = motor.transform().Position().x;
    for (int i = 0; i < 50; ++i) {
      // The platform moves before each step, 50 times 0.02 m, making 1 m in all.
      platform.transform().SetPosition(platform.transform().Position() + Vector3(0.02f, 0, 0));
      w.Step();
    }
    w.StepFrames(2);
    EXPECT_NEAR(motor.transform().Position().x - from, c.carried, 0.05f);
    EXPECT_TRUE(motor.IsGrounded());
  }
}

}  // namespace
