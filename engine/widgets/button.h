#pragma once
// A push button: its click event runs on a tap (or Click from code) while it is interactable.
#include "engine/widgets/scene_event.h"
#include "engine/widgets/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  SceneEvent<> onClick;

  void Describe(Fields& f) override {
    Selectable::Describe(f);
    f("onClick", onClick);
  }

  static void Handlers(HandlerTable& h) {
    Selectable::Handlers(h);
    h("Click", &Button::ClickHandler);
  }

  /// Raises onClick when the button is interactable; returns whether it did.
  bool Click();
  void OnPointerClick(PointerEventData& data) override;

 private:
  void ClickHandler() { Click(); }
};

}  // namespace engine
