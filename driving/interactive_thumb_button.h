#pragma once
// The button widget of a thumb's screen element: the element's button and its image.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

class InteractiveThumbButton : public engine::Behaviour {
 public:
  /// The picture the thumb colours and fades; may be empty.
  engine::Ref<engine::Image> image;
  /// The button on the same object, found at creation.
  engine::Ref<engine::Button> button;

  void Awake() override;
  void Describe(engine::Fields& f) override;
};
