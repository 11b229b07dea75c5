#pragma once
// A car part that opens and closes by itself when its conditions say so, checked on every 20th
// frame. It carries no depended thumbs.
#include "driving/interactive_car_part.h"

class AutomaticCarPart : public InteractiveCarPart {
 public:
  void Update() override;
  /// Whether a closed part should open; the base one never does.
  virtual bool OpenCondition() const { return false; }
  /// Whether an open part should close; the base one always does.
  virtual bool CloseCondition() const { return true; }

  bool AttachDependedThumb(DependedInteractiveThumb* thumb) override;
  bool DetachDependedThumb(DependedInteractiveThumb* thumb) override;
};
