#pragma once
// The car-sharing screen: the mission screen with the rental's running price beside the timer
// and the price paid on the finish panel.
#include "engine/object/ref.h"
#include "engine/widgets/text.h"
#include "missions/mission_ui.h"

class CarsharingMission;

class CarsharingMissionUI : public MissionUI {
 public:
  engine::Ref<engine::Text> totalPriceText;
  engine::Ref<engine::Text> failPriceText;

  void Describe(engine::Fields& f) override;
  void OnUpdateTimer(float current, float max) override;
  void OnAttachedMissionFinished(Mission* mission) override;

 private:
  /// The active mission when it is a rental, else none.
  CarsharingMission* Rental() const;
};
