#pragma once
// A small networking panel; closing it ends the online stay (free ride listens to onClosed).
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world_event.h"

class GUIGroup;

class NetworkUI final : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> ui;
  /// Raised when the panel is closed.
  static inline engine::WorldEvent<> onClosed;

  /// Hides the panel, through its animation with `animate`, else at once.
  void Hide(bool animate);
  void Show();
  /// Hides the panel (animated) and raises onClosed.
  void Cancel();
  /// Bound in the scene; the same as Cancel.
  void OnRemainingLimitReached() { Cancel(); }

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void OnEnable() override;
};
