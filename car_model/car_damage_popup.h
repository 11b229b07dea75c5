#pragma once
// The one-time notice that asks whether car damage stays on; its two answers set the damage
// setting, the global switch and the answered flag, and run what the caller asked to follow.
#include <functional>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

class GUIGroup;

class CarDamagePopup final : public engine::Behaviour {
 public:
  /// The key-value store's flag: 1 once the notice was answered.
  static constexpr const char* DAMADE_POPUP_TAG = "damage_popup_tag";

  /// The notice's panel.
  engine::Ref<GUIGroup> group;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

  /// Shows the scene's notice (inactive objects included) and keeps the action for its answer;
  /// nothing without a notice or once it was answered.
  static void OpenPopup(std::function<void()> action);
  /// Whether the notice has been answered.
  static bool Answered();
  /// One of the notice's answers.
  void EnableCarDamage(bool enable);

 private:
  std::function<void()> action_;
};
