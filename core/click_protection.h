#pragma once
// Locks a control (a button or a toggle) for some seconds of game time after each use, so that a
// burst of taps counts once. The derived types name the control, the event they watch and the
// field that sets the seconds.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/selectable.h"

class ClickProtection : public engine::Behaviour {
 public:
  static void Handlers(engine::HandlerTable& h) { h("ClickProtectionEnd", &ClickProtection::ClickProtectionEnd); }

  /// Clears the lock: the control is interactable again.
  void ClickProtectionEnd();
  bool IsLockPending() const { return pending; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  /// typeName and controlName word the warning when the object has no such control.
  ClickProtection(const char* typeName, const char* controlName) : typeName_(typeName), controlName_(controlName) {}

  /// Finds the control on this object and starts listening to it; null when there is none.
  virtual engine::Selectable* Attach() = 0;
  /// Stops listening to the control found by Attach.
  virtual void Detach() = 0;
  /// How long a lock lasts.
  virtual float LockSeconds() const = 0;
  /// Called by the derived type when its control was used.
  void Lock();

 private:
  const char* typeName_;
  const char* controlName_;
  engine::Ref<engine::Selectable> control_;
  bool pending = false;
};
