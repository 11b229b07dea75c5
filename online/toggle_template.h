#pragma once
// A labelled toggle of the online screens (the label is scene content).
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class ToggleTemplate final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  /// The toggle on the same object.
  engine::Toggle* toggle() const;
  void Describe(engine::Fields& f) override;
};
