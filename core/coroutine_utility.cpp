/*
 * Wraps plain callbacks in routines and starts them on the behaviour given as root, returning the
 * handle to the caller. Do and DoRepeating wait in game time, so a time scale of 0 holds them.
 * UnscaledTimeUpdate paces itself with WaitForRealTime instead and so keeps running then.
 */
#include "core/coroutine_utility.h"

#include "engine/runtime/time.h"

namespace {

engine::Routine Delayed(std::function<void()> action, float delay) {
  co_await engine::Wait::Seconds(delay);
  if (action) action();
}

engine::Routine Repeating(float repeatTime, CoroutineUtility::BoolDelegate whileArg, std::function<void()> action) {
  co_await engine::Wait::NextFrame();
  // The condition is asked before each call, so one that fails the first time means no call at
  // all.
  while (whileArg && whileArg()) {
    if (action) action();
    co_await engine::Wait::Seconds(repeatTime);
  }
}

}  // namespace

engine::RoutineHandle CoroutineUtility::Do(engine::Behaviour& root, std::function<void()> action, float delay) {
  return root.StartRoutine(Delayed(std::move(action), delay));
}

engine::RoutineHandle CoroutineUtility::DoRepeating(engine::Behaviour& root, float repeatTime, BoolDelegate whileArg,
                                                    std::function<void()> action) {
  return root.StartRoutine(Repeating(repeatTime, std::move(whileArg), std::move(action)));
}

engine::Routine CoroutineUtility::WaitForRealTime(float delay) {
  // The end is fixed once, so uneven frames do not add up to an error; a delay of 0 or less ends
  // without waiting.
  double end = engine::Time::realtimeSinceStartupAsDouble() + delay;
  while (engine::Time::realtimeSinceStartupAsDouble() < end) co_await engine::Wait::NextFrame();
}

engine::Routine CoroutineUtility::UnscaledTimeUpdate(engine::Ref<engine::GameObject> target, float updateTime) {
  co_await engine::Wait::NextFrame();
  while (target && engine::Time::timeScale() < 0.1f) {
    // Only the handlers that exist run; no receiver is required.
    for (const char* handler : {"Update", "LateUpdate", "FixedUpdate", "OnGUI"}) {
      // A handler that just ran may have destroyed the target, so it is tested again before each
      // broadcast.
      if (!target) co_return;
      target->BroadcastMessage(handler);
    }
    co_await WaitForRealTime(updateTime);
  }
}

engine::RoutineHandle CoroutineUtility::StartUnscaledTimeUpdate(engine::Behaviour& root, engine::GameObject& target,
                                                                float updateTime) {
  return root.StartRoutine(UnscaledTimeUpdate(engine::Ref<engine::GameObject>(&target), updateTime));
}
