/*
 * Leaves the waiting to a routine started on each enable, then makes the object inactive rather
 * than destroying it, so it can be enabled again.
 */
#include "core/timed_object_disabler.h"

#include "engine/reflect/fields.h"

void TimedObjectDisabler::Describe(engine::Fields& f) { f("time", time); }

void TimedObjectDisabler::OnEnable() { StartRoutine(Run()); }

engine::Routine TimedObjectDisabler::Run() {
  co_await engine::Wait::Seconds(time);
  gameObject().SetActive(false);
}
