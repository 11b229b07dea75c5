#pragma once
// Shows the popups listed for a mission when that mission is completed for the first time, one
// after another `delay` seconds apart, and the bonus popup when the twenty-minute bonus is
// ready. A layout group, when set, arranges them while they come up.
#include <vector>

#include "core/timed_popup.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/layout_group.h"

class Mission;

class MissionPopupController : public engine::Behaviour {
 public:
  /// A popup and the missions whose first completion shows it.
  struct Popup {
    engine::Ref<TimedPopup> popup;
    std::vector<engine::Ref<Mission>> missions;
    void Describe(engine::Fields& f) {
      f("popup", popup);
      f("missions", missions);
    }
  };

  /// Seconds between popups shown together.
  float delay = 0.2f;
  /// Optional.
  engine::Ref<engine::LayoutGroup> layout;
  /// Not read.
  float layoutShowDelay = 10;
  std::vector<Popup> popups;
  Popup bonusPopup;

  void Describe(engine::Fields& f) override;

  /// As if the scene's first-launch mission had just been completed.
  void ShowAll();
  /// A mission was completed for the first time.
  void OnMissionComplete(Mission* mission);
  /// The twenty-minute bonus is ready.
  void OnBonusTimerFinished();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLater(engine::Ref<TimedPopup> popup, float seconds);
  void LayoutFor(float seconds);
};
