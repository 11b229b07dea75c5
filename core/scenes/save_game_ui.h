#pragma once
// A text dump of the saved-game record: "Save ({0}):\n{1}" with the length of its JSON text in
// UTF-16 code units and the text, on enable and on every cloud state change.
#include "engine/object/behaviour.h"

class SaveGameUI final : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  /// Writes the dump into the text element on this object.
  void Refresh();

 private:
  int token = 0;
};
