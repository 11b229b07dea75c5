#pragma once
// One item of a service grid: its button and icon, the four price marks, the lock overlay.
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

class ServiceButton final : public engine::Behaviour {
 public:
  /// One mark: its object and its price text.
  struct PriceConfig {
    engine::Ref<engine::GameObject> ui;
    engine::Ref<engine::Text> text;
    void Describe(engine::Fields& f) {
      f("ui", ui);
      f("text", text);
    }
    void SetActive(bool active) const {
      if (ui) ui->SetActive(active);
    }
  };

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;
  PriceConfig money, blueprints, free, ad;
  engine::Ref<GUIGroup> locked;
  engine::Ref<engine::Text> lockedText;

  void Describe(engine::Fields& f) override;
  /// Take the blueprint mark's text (child "blueprints") and object (child "Blueprint").
  void AddTextBlue();
  void AddBlue();
};
