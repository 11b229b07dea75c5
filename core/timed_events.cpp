/*
 * Runs one routine per enable; the wait between the two events is the whole timer, so the object
 * stores no elapsed time.
 */
#include "core/timed_events.h"

#include "engine/reflect/fields.h"

void TimedEvents::Describe(engine::Fields& f) {
  f("duration", duration);
  f("onStart", onStart);
  f("onFinish", onFinish);
}

void TimedEvents::OnEnable() { StartRoutine(Run()); }

engine::Routine TimedEvents::Run() {
  onStart.Invoke();
  // Read after onStart has run, so a listener that changes duration there changes this wait.
  co_await engine::Wait::Seconds(duration);
  onFinish.Invoke();
}
