#pragma once
// One row of the list of players registered in an online race: the nickname and the ready flag.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

class PlayerReadyUIHolder final : public engine::Behaviour {
 public:
  /// The player's ready flag, for display.
  engine::Ref<engine::Toggle> readyToggle;
  engine::Ref<engine::Text> nameText;

  void Describe(engine::Fields& f) override {
    f("readyToggle", readyToggle);
    f("nameText", nameText);
  }
};
