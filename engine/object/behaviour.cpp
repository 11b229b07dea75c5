/*
 * Holds only the enabled flag's logic; routines and delayed calls are handed to the object's
 * world, which keeps them. The behaviour must therefore be attached before these calls.
 */
#include "engine/object/behaviour.h"

#include "engine/runtime/world.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag changes before the world is told, so code that runs from the notification already
  // sees the new state. Setting the same value again notifies nobody.
  enabled_ = enabled;
  gameObject().world().OnEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && gameObject().ActiveInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return gameObject().world().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopRoutine(RoutineHandle handle) {
  if (handle) gameObject().world().StopRoutine(*this, handle);
}
void Behaviour::StopAllRoutines() { gameObject().world().StopAllRoutines(*this); }

void Behaviour::Invoke(std::string_view handler, float delay) {
  gameObject().world().AddInvoke(*this, handler, delay, 0, false);
}
void Behaviour::InvokeRepeating(std::string_view handler, float delay, float repeatRate) {
  gameObject().world().AddInvoke(*this, handler, delay, repeatRate, true);
}
void Behaviour::CancelInvoke() { gameObject().world().CancelInvoke(*this, {}); }
// An empty name is what the overload above passes to mean every handler, so it is ignored here
// rather than cancelling them all.
void Behaviour::CancelInvoke(std::string_view handler) {
  if (!handler.empty()) gameObject().world().CancelInvoke(*this, handler);
}
bool Behaviour::IsInvoking() const { return gameObject().world().IsInvoking(*this, {}); }
bool Behaviour::IsInvoking(std::string_view handler) const {
  return !handler.empty() && gameObject().world().IsInvoking(*this, handler);
}

}  // namespace engine
