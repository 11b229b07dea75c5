#pragma once
// One category button of the decal editor's category menu.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

class DecalCategoryButton final : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  /// Shows the category's icon.
  engine::Ref<engine::Image> image;

  void Describe(engine::Fields& f) override {
    f("button", button);
    f("image", image);
  }
};
