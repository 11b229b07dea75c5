#pragma once
// The shooting range's screen: its own countdown panel (3, 2, 1 and a closing popup), then the
// running panel with the hits out of the needed ones and the coins earned so far.
#include "engine/object/ref.h"
#include "missions/i_count_down_callback.h"
#include "missions/mission_ui.h"

namespace engine {
class Text;
}
class GUIGroup;

class ShootingGalleryMissionUI : public MissionUI, public ICountDownCallback {
 public:
  engine::Ref<GUIGroup> countdownUI;
  engine::Ref<engine::Text> countdownText;
  engine::Ref<GUIGroup> countdownFinishPopup;
  /// The panel of the running range.
  engine::Ref<GUIGroup> shootingGalleryUI;
  engine::Ref<engine::Text> shootedCountText;
  engine::Ref<engine::Text> currentRewardText;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// Refreshes the two texts once a frame while a range is the active mission.
  void LateUpdate() override;
  void OnAttachedMissionStarted(Mission* mission) override;

  void OnCountdownStarted() override;
  void OnCountdownUpdate(int time) override;
  void OnCountdownCompleted() override;
  void OnCountdownCancelled() override {}
};
