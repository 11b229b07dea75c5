#pragma once
// Colours its image by a gradient over the image's fill amount (the fuel gauge derives from it).
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"

class ImageFillGradient : public engine::Behaviour {
 public:
  engine::Gradient gradient;

  void Describe(engine::Fields& f) override { f("gradient", gradient); }

  void Awake() override { image = GetComponent<engine::Image>(); }
  /// The interface step; derived gauges that override it call this.
  void LateUpdate() override {
    if (image) image->color = gradient.Evaluate(image->FillAmount());
  }

 protected:
  engine::Ref<engine::Image> image;
};
