#pragma once
// An interactive object that other on-screen buttons follow: they show only while it is open.
#include <vector>

#include "driving/interactive_object.h"

class DependedInteractiveThumb;

class DependableInteractiveObject : public InteractiveObject {
 public:
  /// The thumbs whose visibility follows this object.
  std::vector<engine::Ref<DependedInteractiveThumb>> dependedObjects;

  /// Adds the thumb unless present; true when it was already present.
  virtual bool AttachDependedThumb(DependedInteractiveThumb* thumb);
  /// True when the thumb was present and is removed.
  virtual bool DetachDependedThumb(DependedInteractiveThumb* thumb);
};
