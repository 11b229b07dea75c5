#pragma once
// Keeps its rectangle on another one: the same world position and size every frame.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/rect_transform.h"

class RectTransformCopy : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> fromTransform;

  void Describe(engine::Fields& f) override { f("fromTransform", fromTransform); }

  void Awake() override { self = GetComponent<engine::RectTransform>(); }
  void Update() override {
    if (!fromTransform) return;
    transform().SetPosition(fromTransform->transform().Position());
    if (self) self->sizeDelta = fromTransform->sizeDelta;
  }

 private:
  engine::Ref<engine::RectTransform> self;
};
