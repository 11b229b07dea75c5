#pragma once
// One picture slot of the patch notes: a caption and a picture.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

class PatchNoteUIElement : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> image;

  void Describe(engine::Fields& f) override {
    f("text", text);
    f("image", image);
  }
};
