#pragma once
// A panel's apply button with its coin, video and blueprint marks; its click applies the
// previewed item on the service screen above it.
#include <functional>
#include <utility>

#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

class CarServiceUI;

class ServiceApplyButton final : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> price;
  engine::Ref<engine::Text> textCoin;
  engine::Ref<GUIGroup> ad;
  engine::Ref<GUIGroup> blueprints;
  engine::Ref<engine::Text> textBlueprint;

  void Describe(engine::Fields& f) override;
  /// Binds the button to the screen above, when there is one.
  void Awake() override;
  /// The button on the same object, looked up at the first use.
  engine::Button* button();
  /// What a click runs instead of the screen's apply (the paint panel's editor applies first);
  /// it holds whether the panel is shown yet or not.
  void SetAction(std::function<void()> action) { action_ = std::move(action); }

 private:
  engine::Ref<engine::Button> button_;
  std::function<void()> action_;
};
