#pragma once
// One entry of the first-car list: its toggle, icon, name and price marker.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

class CarSelectionToggleTemplate final : public engine::Behaviour {
 public:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> nameText;
  /// Shown for a car that costs coins or blueprints.
  engine::Ref<engine::GameObject> moneyPrice;

  void Describe(engine::Fields& f) override {
    f("toggle", toggle);
    f("image", image);
    f("nameText", nameText);
    f("moneyPrice", moneyPrice);
  }
};
