#pragma once
// One picture button of the decal editor's picture menu.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/raw_image.h"

class BrushButton final : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  /// Shows the picture.
  engine::Ref<engine::RawImage> image;

  void Describe(engine::Fields& f) override {
    f("button", button);
    f("image", image);
  }
};
