#pragma once
// The number plate: its update event is wired in the template to whatever shows the text.
#include <string>

#include "engine/object/component.h"
#include "engine/widgets/scene_event.h"

class CarNumber final : public engine::Component {
 public:
  engine::SceneEvent<std::string> onNumberUpdate;

  void Describe(engine::Fields& f) override {
    engine::Component::Describe(f);
    f("onNumberUpdate", onNumberUpdate);
  }
  void UpdateNumber(const std::string& text) { onNumberUpdate.Invoke(text); }
};
