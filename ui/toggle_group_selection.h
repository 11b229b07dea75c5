#pragma once
// Remembers which of its child toggles was chosen, in the saved game under prefsTag.
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/toggle.h"

class ToggleGroupSelection : public engine::Behaviour {
 public:
  std::string prefsTag;

  void Describe(engine::Fields& f) override { f("prefsTag", prefsTag); }

  /// The stored index, clamped to the toggles.
  int SelectedToggle() const;
  void SetSelectedToggle(int index);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Clamp(int index) const;
  std::vector<engine::Ref<engine::Toggle>> toggles;
};
