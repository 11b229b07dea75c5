#pragma once
// A performance category's button and the mark shown when the category's top tier is fitted.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

class PerformanceButtonHolder final : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> unlockedImage;

  void Describe(engine::Fields& f) override {
    f("button", button);
    f("unlockedImage", unlockedImage);
  }
};
