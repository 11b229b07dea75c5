#pragma once
// A scene relay for hold buttons: raises onPointerDown when its object is pressed and onPointerUp
// when the press ends, so a scene binds both (the in-car display's look-back button and drag area
// hold the car camera's flags through it).
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/pointer_event_data.h"
#include "engine/widgets/scene_event.h"

class PointerPressRelay final : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
 public:
  engine::SceneEvent<> onPointerDown;
  engine::SceneEvent<> onPointerUp;

  void Describe(engine::Fields& f) override {
    f("onPointerDown", onPointerDown);
    f("onPointerUp", onPointerUp);
  }
  void OnPointerDown(engine::PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(engine::PointerEventData&) override { onPointerUp.Invoke(); }
};
