#pragma once
// The service station's repair panel: its button repairs the serviced car's dents for REPAIR_PRICE
// coins, or opens the shop on its coins page when the balance is short.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

class ICarServiceUI;
namespace engine {
class Button;
}  // namespace engine

class RepairServiceUI final : public engine::Behaviour {
 public:
  static constexpr int REPAIR_PRICE = 1000;

  engine::Ref<engine::Button> applyButton;

  void Describe(engine::Fields& f) override;

  /// Finds the service screen above it and binds the button.
  void Awake() override;
  /// The panel is shown again: the button can be pressed again.
  void OnEnable() override;
  /// The button: charges and starts the flowing repair when there is something to repair.
  void OnApply();

 private:
  ICarServiceUI* service_ = nullptr;
  engine::Ref<engine::Component> serviceComponent_;
};
