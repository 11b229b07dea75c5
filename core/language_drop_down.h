#pragma once
// The language choice of the settings: one option per offered language; choosing one makes it
// the game's language at once.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Dropdown;
}

namespace LocalizationWizard {

class LanguageDropDown final : public engine::Behaviour {
 public:
  /// The drop-down on this object (taken when created).
  engine::Ref<engine::Dropdown> dropdown;

  void Awake() override;
  void OnEnable() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void OnValueChanged(int index);
  engine::Routine ReopenNextFrame();
};

}  // namespace LocalizationWizard
