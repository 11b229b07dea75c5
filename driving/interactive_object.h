#pragma once
// A scene object that does one thing when it is interacted with (a door swings, a gate moves).
// Every interaction runs one sequence as a routine of the object: a sound, the start signal, the
// designers' event, a timed process and the finish signal that listeners (buttons, the car's part
// relay) follow. Sequences may overlap; the buttons lock themselves while one runs.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/event.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class AudioClip;
class HandlerTable;
}  // namespace engine

class InteractiveThumb;

/// true when an interaction starts, false when it finishes.
using InteractionStateDelegate = engine::Event<bool>;

class InteractiveObject : public engine::Behaviour {
 public:
  /// Seconds the interaction takes.
  float time = 1;
  /// Played once at the object at every interaction, when set.
  engine::Ref<engine::AudioClip> clip;
  float volume = 1;
  /// Designers' event, raised once per interaction after the start signal.
  engine::SceneEvent<> onInteract;
  /// The on-screen buttons that act on this object.
  std::vector<engine::Ref<InteractiveThumb>> attachedThumbs;
  /// true at the start of an interaction, false at its finish.
  InteractionStateDelegate onInteractionStateChanged;

  /// Starts the interaction sequence as a routine of this object.
  virtual void Interact();
  /// The same sequence without going through the virtual Interact (the wiper's own cycle).
  void DoInteraction();
  /// The timed part of the sequence; the base one waits one frame.
  virtual engine::Routine InteractionProcess();
  /// Raise the start / finish signal.
  virtual void StartInteraction();
  virtual void FinishInteraction();
  /// Adds the thumb unless present; true when it was added.
  bool AttachThumb(InteractiveThumb* thumb);
  /// True when the thumb was attached and is removed.
  bool DetachThumb(InteractiveThumb* thumb);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

 protected:
  /// Once per object: a reference it needs was missing (names the object and what is missing).
  void WarnMissingOnce(const char* what);

 private:
  engine::Routine Sequence();
  bool warnedMissing_ = false;
};
