#pragma once
// Base of the widgets that pick their image's picture each time they are enabled.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"

class ImageSwitcher : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;

  void Describe(engine::Fields& f) override { f("image", image); }

  void OnEnable() override {
    if (image) image->sprite = GetSprite();
  }

 protected:
  /// The picture to show now.
  virtual engine::Sprite* GetSprite() = 0;
};
