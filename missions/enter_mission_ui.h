#pragma once
// The entry dialog of a mission screen: the panel a player accepts a mission from. Its content
// (name, reward, lock text) grows with the mission screens; the screens show and hide it.
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/widgets/canvas.h"

class EnterMissionUI : public engine::Behaviour {
 public:
  /// The dialog's canvas, enabled while it shows.
  engine::Ref<engine::Canvas> root;
  /// The dialog's panel.
  engine::Ref<GUIGroup> rootGroup;

  void Describe(engine::Fields& f) override;

  /// Enables the canvas and shows the panel.
  void Show();
  /// Hides the panel (with its fade) and disables the canvas 0.4 s later.
  void Hide();
  /// Whether the dialog's panel is shown.
  bool IsShown() const;

 private:
  engine::Routine DisableCanvasLater();
};
