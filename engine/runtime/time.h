#pragma once
// The clocks of the current world. Game time is scaled and stands still at time scale 0;
// unscaled and real time are not. Inside FixedUpdate and contact callbacks, deltaTime is the
// fixed step and time is the fixed-step time.
namespace engine {

class Time {
 public:
  static float time();
  static float deltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float timeSinceLevelLoad();
  static float maximumDeltaTime();
  static int frameCount();
  static bool inFixedTimeStep();
};

/// The state behind Time; one per world.
struct TimeState {
  double time = 0;
  double fixedTime = 0;
  double unscaledTime = 0;
  double realtime = 0;
  double levelLoadTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 0.3333333f;
  int frameCount = 0;
  bool inFixedStep = false;
  double accumulator = 0;
};

}  // namespace engine
