#pragma once
// Marks a button that completes the running tutorial stage.
#include "engine/object/behaviour.h"
#include "engine/widgets/button.h"

class TutorialButton final : public engine::Behaviour {
 public:
  /// The button on the same object.
  engine::Button* button() const { return GetComponent<engine::Button>(); }
};
