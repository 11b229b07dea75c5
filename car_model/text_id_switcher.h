#pragma once
// Base of the labels that pick their text by the current car's engine type each time they are
// enabled: the localised text of an id of that type's refuelling record.
#include <string>

#include "driving/engine_ui_settings.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"

class TextIdSwitcher : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;

 protected:
  /// The localisation id to show for the record.
  virtual std::string GetID(const EngineUISettings::Data& data) = 0;
};
