#pragma once
// The entry dialog of a mission screen: the mission's name, description, character picture,
// icon and reward (with its double-reward mark), and either the start and cancel buttons or,
// while the mission is locked, the time left of its lock. The screens fill it with a config and
// show and hide it.
#include <functional>
#include <optional>

#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "missions/enter_mission_ui_config.h"

class EnterMissionUI : public engine::Behaviour {
 public:
  /// Seconds after a hide before the canvas goes off (the panel's fade).
  static constexpr float CANVAS_OFF_DELAY = 0.4f;

  /// The dialog's canvas, enabled while it shows.
  engine::Ref<engine::Canvas> root;
  /// The dialog's panel.
  engine::Ref<GUIGroup> rootGroup;
  engine::Ref<engine::Text> missionNameText;
  /// The character beside the dialog (optional).
  engine::Ref<engine::Image> girlImage;
  engine::Ref<engine::Image> missionIconImage;
  engine::Ref<engine::Text> missionDescriptionText;
  /// Tinted with the background colour.
  engine::Ref<engine::Image> backgroundUp;
  engine::Ref<engine::Image> backgroundLow;
  /// The double-reward mark.
  engine::Ref<GUIGroup> doubleReward;
  /// The reward line.
  engine::Ref<engine::GameObject> money;
  engine::Ref<engine::Text> reward;
  /// Optional.
  engine::Ref<engine::Text> additionalText;
  engine::Ref<GUIGroup> additionalTextGroup;
  /// Shown while the mission is locked, in place of enterUI.
  engine::Ref<GUIGroup> lockTimerUI;
  /// The panel with the start button.
  engine::Ref<GUIGroup> enterUI;
  engine::Ref<engine::Text> lockTimerText;
  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> cancelButton;

  void Describe(engine::Fields& f) override;

  /// Fills the dialog: texts, pictures and colours of the config, the double-reward mark, the
  /// lock or start panel, the reward, and the two buttons' actions (either may be empty).
  void SetUI(const EnterMissionUIConfig& config, bool isDoubleReward, bool isLocked, std::function<void()> onEnter,
             std::function<void()> onClose);
  /// Makes both buttons usable or not.
  void EnableButtons(bool enable);
  /// The time left of the lock, in seconds ("1:30:00" above an hour, else "59:59").
  void UpdateLockText(float timer);
  /// The lock ended while the dialog was open: back to the start button.
  void ResetEnterDialog();
  /// Enables the canvas and shows the panel (a pending canvas-off is dropped).
  void Show();
  /// Hides the panel (with its fade) and disables the canvas 0.4 s later.
  void Hide();
  void DisableCanvas();
  /// Whether the dialog's panel is shown.
  bool IsShown() const;
  /// The look the dialog had before its first filling; none before then.
  const std::optional<EnterMissionUIConfig>& DefaultConfig() const { return defaultConfig; }

  /// The lock text of a number of seconds.
  static std::string LockText(float timer);

  void OnDisable() override;

 private:
  engine::Routine DisableCanvasLater();
  std::optional<EnterMissionUIConfig> defaultConfig;
};
