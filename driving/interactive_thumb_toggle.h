#pragma once
// The toggle widget of a thumb's screen element: the element's toggle and its image; the toggle's
// check mark is its graphic.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"

class InteractiveThumbToggle : public engine::Behaviour {
 public:
  /// The picture the thumb colours and fades; may be empty.
  engine::Ref<engine::Image> image;
  /// The toggle on the same object, found at creation.
  engine::Ref<engine::Toggle> toggle;

  /// The toggle's check mark as an image, or none.
  engine::Image* CheckMark() const;

  void Awake() override;
  void Describe(engine::Fields& f) override;
};
