#pragma once
// Relays the click of the button on the same object to its own scene event, bound once.
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/scene_event.h"

class ButtonEvent final : public engine::Behaviour {
 public:
  engine::SceneEvent<> onClick;

  void Describe(engine::Fields& f) override { f("onClick", onClick); }
  void OnEnable() override;
  void OnClick() { onClick.Invoke(); }

 private:
  int token_ = 0;
};
