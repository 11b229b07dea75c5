/*
 * The toggle is found on the component's own object, while the two graphics are wired through
 * Describe and either may be left empty.
 */
#pragma once
// Cross-fades a checked and an unchecked graphic with its toggle's state.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/toggle.h"

class DropDownToggle : public engine::Behaviour {
 public:
  static constexpr float FADE_TIME = 0.2f;

  engine::Ref<engine::Graphic> checkedGraphics;
  engine::Ref<engine::Graphic> uncheckedGraphics;

  void Describe(engine::Fields& f) override {
    f("checkedGraphics", checkedGraphics);
    f("uncheckedGraphics", uncheckedGraphics);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnValueChanged(bool on);
  // Looked up in Awake; while it is empty neither graphic is faded in.
  engine::Ref<engine::Toggle> toggle;
};
