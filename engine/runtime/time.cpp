/*
 * Static access to the clocks of whichever world is current, looked up afresh on each call;
 * World::Current asserts that there is one.
 */
#include "engine/runtime/time.h"

#include "engine/runtime/world.h"

namespace engine {
namespace {
TimeState& T() { return World::Current().time(); }
}  // namespace

float Time::time() { return static_cast<float>(T().time); }
float Time::deltaTime() { return T().deltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
  if (step > 0) {
    // Both copies are written: each frame reloads the clock's step from the settings, so a change
    // to the clock alone would be lost. A step of 0 or less is ignored.
    World::Current().settings().fixedDeltaTime = step;
    T().fixedDeltaTime = step;
  }
}
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::timeScale() { return T().timeScale; }
// A negative scale becomes 0: -1 stops game time rather than reversing it.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
// Subtracted as doubles before narrowing, so a short span stays precise late in a long run.
float Time::timeSinceLevelLoad() { return static_cast<float>(T().time - T().levelLoadTime); }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
int Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

}  // namespace engine
