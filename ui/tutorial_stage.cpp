/*
 * Drives one stage from start to end. Both steps fire the scene event first, log if the parent
 * tutorial asks for it, then update the active flag and call the hook the tutorial installed.
 * Without a parent tutorial they still work and only skip the log.
 */
#include "ui/tutorial_stage.h"

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "ui/tutorial_behaviour.h"

void TutorialStage::Describe(engine::Fields& f) {
  f("events", events);
  f("stopCar", stopCar);
  f("stopPlayer", stopPlayer);
}

void TutorialStage::Handlers(engine::HandlerTable& h) {
  h("Activate", &TutorialStage::Activate);
  h("Complete", &TutorialStage::Complete);
}

void TutorialStage::Awake() {
  tutorial.Reset(GetComponentInParent<TutorialBehaviour>(true));
  events.init.Invoke();
}

void TutorialStage::Activate() {
  events.activate.Invoke();
  if (tutorial && tutorial->logStates) engine::Debug::Log("Activate stage {0}", gameObject().Name());
  if (onActivate) onActivate();
  isActive_ = true;
}

void TutorialStage::Complete() {
  events.complete.Invoke();
  if (tutorial && tutorial->logStates) engine::Debug::Log("Complete stage {0}", gameObject().Name());
  // Cleared before the hook runs, so whatever the hook starts already sees this stage as inactive.
  isActive_ = false;
  if (onComplete) {
    VoidDelegate next = onComplete;  // the tutorial clears it while moving on
    next();
  }
}
