#pragma once
// A thumb whose visibility another object drives: a car part shows it only in one of its states.
#include "driving/dependable_interactive_object.h"
#include "driving/interactive_thumb.h"

class DependedInteractiveThumb : public InteractiveThumb {
 public:
  /// The object this thumb follows; may be empty.
  engine::Ref<DependableInteractiveObject> dependedObject;

  void Awake() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override;
};
