#pragma once
// A button that tints a second image of its own with the colour of each state.
#include "engine/object/ref.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

class MultiImageButton : public engine::Button {
 public:
  void Awake() override { myImage = GetComponent<engine::Image>(); }

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  engine::Ref<engine::Image> myImage;
};
