#pragma once
// A scene object that does one thing when it is interacted with (a door swings, a gate moves).
// Every interaction is bracketed by a start and a finish signal that listeners (buttons, the car's
// part relay) follow.
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/event.h"

/// true when an interaction starts, false when it finishes.
using InteractionStateDelegate = engine::Event<bool>;

class InteractiveObject : public engine::Behaviour {
 public:
  /// Seconds the interaction takes.
  float time = 1;
  float volume = 1;

  InteractionStateDelegate onInteractionStateChanged;

  virtual void StartInteraction();
  virtual void FinishInteraction();

  void Describe(engine::Fields& f) override;
};
