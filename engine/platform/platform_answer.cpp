#include "engine/platform/platform_answer.h"

#include <memory>

#include "engine/runtime/main_thread.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

double RealNow() { return World::TryCurrent() ? Time::realtimeSinceStartupAsDouble() : 0.0; }

// Looks once a frame; Drain runs only what was posted before it, so a re-post waits a frame.
void PostWhenDue(double due, std::shared_ptr<std::function<void()>> answer) {
  MainThread::Post([due, answer] {
    if (RealNow() + 1e-9 < due) {
      PostWhenDue(due, answer);
      return;
    }
    (*answer)();
  });
}

}  // namespace

void PostPlatformAnswer(float delaySeconds, std::function<void()> answer) {
  if (delaySeconds <= 0) {
    MainThread::Post(std::move(answer));
    return;
  }
  PostWhenDue(RealNow() + delaySeconds, std::make_shared<std::function<void()>>(std::move(answer)));
}

}  // namespace engine
