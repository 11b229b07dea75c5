#pragma once
// A stored toggle outside the settings window (on by default): the scene wires what it shows or
// hides, and the toggle replays its stored state each time it is enabled and once at start.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Toggle;
}

class VisibleToggle : public engine::Behaviour {
 public:
  std::string prefsTag = "interactive_ui_toggle";
  engine::Ref<engine::Toggle> toggle;

  /// The stored state (on when the stored int is 1, on when unset).
  bool Enabled() const;
  void SetEnabled(bool enabled);
  /// Stores the toggle's new state.
  virtual void OnValueChanged(bool enabled);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Replay();
};
