#pragma once
// The device's back key clicks the most recently enabled back button (and only that one).
#include <vector>

#include "core/mobile_behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/button.h"

class BackButton : public MobileBehaviour {
 public:
  /// Reads and assigns like a bool; the flag it stands for is the current world's.
  struct Switch {
    operator bool() const;
    Switch& operator=(bool on);
    Switch& operator=(const Switch&) = delete;
  };
  /// While false the back key does nothing (tutorials switch it off).
  static Switch IsActive;
  /// The current world's enabled back buttons in order of enabling, no duplicates.
  static std::vector<BackButton*>& backButtons();

  static void Handlers(engine::HandlerTable& h) { h("ClickProtection", &BackButton::ClickProtection); }

  /// Makes the button non-interactable for 1 second of game time (bound in scenes). The wait
  /// runs on the global routine host, so it ends even when the button's panel closes meanwhile.
  void ClickProtection();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBackPressed() override;

 private:
  engine::Ref<engine::Button> button;
};
