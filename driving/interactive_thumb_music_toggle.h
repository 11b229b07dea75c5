#pragma once
// The radio's toggle widget: beside the toggle, a panel with the next and previous buttons that
// shows exactly while the toggle is on.
#include "core/gui_group.h"
#include "driving/interactive_thumb_toggle.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/event.h"

class InteractiveThumbMusicToggle : public InteractiveThumbToggle {
 public:
  /// The panel holding the next and previous buttons.
  engine::Ref<GUIGroup> buttons;
  engine::Event<> onNextButtonClick;
  engine::Event<> onPreviousButtonClick;

  /// Bound to the panel's buttons in the template.
  void OnNextButtonClick() { onNextButtonClick.Raise(); }
  void OnPreviousButtonClick() { onPreviousButtonClick.Raise(); }
  /// Shows the panel exactly while the toggle is on.
  void ApplyState();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

 private:
  int listener_ = 0;
};
