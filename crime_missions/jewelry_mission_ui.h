#pragma once
// The robbery's mission screen: the common one with the running loot value, shown from the
// smashed main glass on. Attached to a mission of another kind it shows no loot.
#include "core/gui_group.h"
#include "missions/mission_ui.h"

namespace engine {
class Text;
}
class JewelryStoreRobbery;

class JewelryMissionUI : public MissionUI {
 public:
  engine::Ref<GUIGroup> currentRewardUI;
  engine::Ref<engine::Text> currentRewardText;
  /// The attached mission as a robbery, or none.
  engine::Ref<JewelryStoreRobbery> mission;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// The base step, then the loot panel hidden.
  void OnStartMission() override;
  void OnAttachedMissionChanged(Mission* newAttachedMission) override;
  /// The loot taken so far, in coins.
  void UpdateUI() override;
  /// Shows the loot panel.
  void OnGlassBroken();
  static void Handlers(engine::HandlerTable& h);

 private:
  void HideReward();
};
