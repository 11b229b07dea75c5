#pragma once
// One stage of a tutorial, placed among the tutorial's children: activating and completing it
// fire its scene events, and completing tells the tutorial to move on.
#include <functional>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "ui/stage_events.h"

class TutorialBehaviour;

class TutorialStage : public engine::Behaviour {
 public:
  using VoidDelegate = std::function<void()>;

  StageEvents events;
  /// Kept for the scene.
  bool stopCar = false;
  bool stopPlayer = false;
  /// The nearest tutorial among the parents, found at creation.
  engine::Ref<TutorialBehaviour> tutorial;
  /// Set by the running tutorial while this stage is its current one.
  VoidDelegate onComplete;
  VoidDelegate onActivate;

  bool IsActive() const { return isActive_; }

  virtual void Activate();
  /// Fires complete, then tells the tutorial (which moves on).
  virtual void Complete();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;

 private:
  bool isActive_ = false;
};
