#pragma once
// The base component that turns the phone's back key and the application's pause and focus
// changes into virtual operations. A subclass that overrides Update calls MobileBehaviour::Update.
#include "engine/object/behaviour.h"

class MobileBehaviour : public engine::Behaviour {
 public:
  /// The application was paused (true) or resumed (false).
  void OnApplicationPause(bool /*pause*/) override {}
  /// The application lost (false) or gained (true) focus.
  void OnApplicationFocus(bool /*focused*/) override {}
  /// The back key was released this frame.
  virtual void OnBackPressed() {}
  void Update() override;
};
