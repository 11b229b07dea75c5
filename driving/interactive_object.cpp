#include "driving/interactive_object.h"

void InteractiveObject::StartInteraction() { onInteractionStateChanged.Raise(true); }

void InteractiveObject::FinishInteraction() { onInteractionStateChanged.Raise(false); }

void InteractiveObject::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("time", time);
  f("volume", volume);
}
