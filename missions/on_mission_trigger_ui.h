#pragma once
// The small panel of a start zone: the mission's name and icon and a details button that opens
// the entry dialog. It stays hidden while an entry dialog is open and hides when the player gets
// out of the car.
#include <functional>
#include <vector>

#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/outline.h"
#include "engine/widgets/text.h"
#include "missions/base_mission.h"

class EnterMissionUI;
class EnterMissionUIConfig;
class TextBlinker;
class Vexa_EnterExitCar;

class OnMissionTriggerUI : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> root;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> missionName;
  engine::Ref<engine::Button> detailsButton;
  /// Its target colour follows the icon's.
  engine::Ref<TextBlinker> blinker;
  /// Switched on and off with the panel.
  std::vector<engine::Ref<engine::Outline>> outlines;
  /// Every entry dialog of the scene.
  std::vector<engine::Ref<EnterMissionUI>> allEnterMissionUI;

  void Describe(engine::Fields& f) override;

  /// Fills the panel from an entry config; the details button then calls onClickDetails only.
  void Set(const EnterMissionUIConfig& missionUIConfig, std::function<void()> onClickDetails);
  /// The same from a mission's own settings (name, icon, icon colour).
  void Set(const BaseMission::UIConfig& missionUIConfig, std::function<void()> onClickDetails);
  /// Shows (unless an entry dialog is open) or hides the panel, with its outlines.
  void SetVisible(bool isVisible);
  void SetOutline(bool enabled);
  void Hide();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fill(const std::string& nameID, engine::Sprite* sprite, const engine::Color& color,
            std::function<void()> onClickDetails);
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
};
